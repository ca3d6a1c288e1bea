// The supplier payment screens offscreen: the payment screen's keyboard flow up to an advice
// closed by paying the supplier's last document (IRS question and dialogs, bank movement), its
// line limit, a close whose posting fails (nothing written, no success message, then annulled);
// the IRS and observation dialogs' bounds; the IRS map refusing a reversed selection and
// printing a good one; the deletion screen's grant, question and deletion.
#include <QAction>
#include <QVariantMap>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "common/tables/screens/reference_table_forms.h"
#include "fixture.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "tests/support/key_burst.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/screens/advices/advice_deletion.h"
#include "treasury/accounts/screens/advices/advice_irs.h"
#include "treasury/accounts/screens/advices/advice_observations.h"
#include "treasury/accounts/screens/advices/irs_map.h"
#include "treasury/accounts/screens/advices/irs_map_print.h"
#include "treasury/accounts/screens/advices/supplier_advices.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace fx;
using test::enter;
using test::focused;
using test::settle;

namespace {

// The rights on a program of the supplier accounts' chapter.
void grant(const QString &program, const QString &flags)
{
    test::grant(QStringLiteral("RerAre C/C - Fornecedores"), program, flags);
}

bool shown(const QString &text)
{
    for (const auto &m : ui::Messages::script()->shown)
        if (m.text == text)
            return true;
    return false;
}

// The payment screen's fields, grid and "Valor Liquidado" as the user sees them.
QLineEdit *adviceField(SupplierAdvicesScreen &s, const char *name)
{
    return test::child<QLineEdit>(&s, name);
}
QTableView *adviceGrid(SupplierAdvicesScreen &s)
{
    return test::child<QTableView>(&s, "DBGrid1");
}
QString adviceTotal(SupplierAdvicesScreen &s)
{
    return test::child<QLabel>(&s, "LabelValLiquidado")->text();
}

// From the date to the grid of supplier `f`: number proposed, cheque "CH1" on bank 1.
void enterUpToTheGrid(SupplierAdvicesScreen &s, int f)
{
    QCOMPARE(focused(), adviceField(s, "Edit_DatAviso"));
    enter(QStringLiteral("15/06/2024"));
    QCOMPARE(focused(), adviceField(s, "Edit_AvisoPag"));
    enter();
    QCOMPARE(focused(), s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro")));
    enter(QString::number(f));
    QCOMPARE(focused(), adviceField(s, "Edit_TipDoc"));
    enter(QStringLiteral("1"));
    enter(QStringLiteral("CH1"));
    enter();
    enter();
    QCOMPARE(focused(), adviceField(s, "Edit_BncNro"));
    enter(QStringLiteral("1"));
    QCOMPARE(focused(), static_cast<QWidget *>(adviceGrid(s)));
}

// Pays the grid's first document at the proposal: Insert, then Enter on value and discount.
void payFirst(SupplierAdvicesScreen &s)
{
    adviceGrid(s)->setFocus();
    adviceGrid(s)->selectRow(0);
    QTest::keyClick(adviceGrid(s), Qt::Key_Insert);
    settle();
    QCOMPARE(focused(), s.findChild<QLineEdit *>(QStringLiteral("Edit_ValDoc")));
    enter();
    enter();
}

} // namespace

class TstAdvicesScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kToday);
    }
    void init()
    {
        reset();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
        SupplierAdvicesScreen::dialogAnswer = [](QDialog &d) { d.accept(); };
    }
    void cleanup()
    {
        msgs.reset();
        SupplierAdvicesScreen::dialogAnswer = nullptr;
        irsMapPreviewAnswer = nullptr;
        tables::refLookupAnswer = nullptr;
    }

    // Invoice 100 and credit note 30: "Valor Liquidado" 70; paying the last document closes the
    // advice: IRS asked (tax number 123...), 25 withheld, the observations typed, 45 posted.
    void adviceClosedByTheLastDocument()
    {
        document(1, 1, 1, 100);
        document(1, 2, 2, 30);
        QStringList dialogs;
        SupplierAdvicesScreen::dialogAnswer = [&](QDialog &d) {
            dialogs << d.objectName();
            if (auto *irs = qobject_cast<AdviceIrsScreen *>(&d)) {
                irs->amountField()->setText(QStringLiteral("70,01"));
                QVERIFY(!irs->finish());   // above the total: refused, stays open
                irs->amountField()->setText(QStringLiteral("25"));
                QVERIFY(irs->finish());
            } else if (auto *obs = qobject_cast<AdviceObservationsScreen *>(&d)) {
                auto *first = test::child<QLineEdit>(obs, "Edit_Observ1");
                first->setText(QString(60, QLatin1Char('x')));
                QCOMPARE(first->text().size(), 50);
                QCOMPARE(obs->findChild<QLabel *>(QStringLiteral("LabelTam1"))->text(), QStringLiteral("50"));
                test::child<QLineEdit>(obs, "Edit_Observ2")->setText(QStringLiteral("Segunda"));
                d.accept();
            }
        };
        SupplierAdvicesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(adviceField(s, "Edit_AvisoPag")->text(), QStringLiteral("20240001"));
        enterUpToTheGrid(s, 1);
        QCOMPARE(s.mode(), SupplierAdvicesScreen::Mode::Header);
        QCOMPARE(adviceGrid(s)->model()->rowCount(), 2);
        QVERIFY2(test::columnsOutOfSight(adviceGrid(s)).isEmpty(), qPrintable(test::columnsOutOfSight(adviceGrid(s)).join(QStringLiteral(", "))));
        payFirst(s);   // the invoice ("C") before the credit note ("D") in grid order
        QCOMPARE(adviceTotal(s), QStringLiteral("100,00"));
        QCOMPARE(adviceGrid(s)->model()->rowCount(), 1);
        msgs->script.answers = {true};   // IRS question
        payFirst(s);
        QVERIFY(shown(QStringLiteral("C/Corrente Totalmente Liquidada ...")));
        QCOMPARE(dialogs, (QStringList{QStringLiteral("TGTSF051A"), QStringLiteral("TGTSF051B")}));
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(advice(20240001, "VALTOT").toDouble(), 45.0);
        QCOMPARE(advice(20240001, "RETENSAO_IRS").toDouble(), 25.0);
        QCOMPARE(advice(20240001, "VALMER").toDouble(), 70.0);
        QCOMPARE(advice(20240001, "OBSERV1"), QString(50, QLatin1Char('x')));
        QCOMPARE(advice(20240001, "OBSERV2"), QStringLiteral("Segunda"));
        QCOMPARE(advice(20240001, "NROCHQ"), QStringLiteral("CH1"));
        QCOMPARE(val("SELECT VALDEB FROM TESMOVIM").toDouble(), 45.0);
        QCOMPARE(s.mode(), SupplierAdvicesScreen::Mode::Idle);
        QCOMPARE(adviceField(s, "Edit_AvisoPag")->text(), QStringLiteral("20240002"));
        // "Próximo Cheque" gives back the number typed for the previous advice, unchanged.
        QVERIFY(s.findChild<QLineEdit *>(QStringLiteral("Edit_DocLiq"))->text().isEmpty());
        s.findChild<QLineEdit *>(QStringLiteral("Edit_DocLiq"))->findChild<QAction *>(QStringLiteral("PrximoCheque1"))->trigger();
        QCOMPARE(s.findChild<QLineEdit *>(QStringLiteral("Edit_DocLiq"))->text(), QStringLiteral("CH1"));
    }

    // Line limit of 1: the second document is refused; "Fechar" closes the advice of one.
    void lineLimitAndFechar()
    {
        setLineLimit(1);
        document(3, 1, 1, 10);
        document(3, 1, 2, 20);
        SupplierAdvicesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enterUpToTheGrid(s, 3);
        payFirst(s);
        QCOMPARE(adviceTotal(s), QStringLiteral("10,00"));
        adviceGrid(s)->selectRow(0);
        QVERIFY(!s.pickDocument(0));
        QCOMPARE(msgs->script.last(), QStringLiteral("Não pode fazer mais pagamentos, excedeu o nº de documentos por Av.Pagamento ..."));
        QTest::mouseClick(s.findChild<QPushButton *>(QStringLiteral("BotNovoAviso")), Qt::LeftButton);   // supplier 3: no IRS question
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(advice(20240001, "VALTOT").toDouble(), 10.0);
        QCOMPARE(count("FRNCOBDET"), 1);
    }

    // "Fechar" by its key at the end of a burst (a document paid by Insert and its Enters, then
    // Alt+F): the observations open empty, their window never takes the key's letter, and the
    // advice is stored without one.
    void fecharByItsKeyLeavesTheObservationsEmpty()
    {
        for (int n = 1; n <= 3; ++n)
            document(3, 1, n, 10 * n);
        SupplierAdvicesScreen s;
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        enterUpToTheGrid(s, 3);
        payFirst(s);
        QCOMPARE(adviceTotal(s), QStringLiteral("10,00"));
        SupplierAdvicesScreen::dialogAnswer = nullptr;
        QStringList notes;
        test::RealBoxes boxes([&](QWidget *box) {
            if (auto *obs = qobject_cast<AdviceObservationsScreen *>(box)) {
                notes << test::child<QLineEdit>(obs, "Edit_Observ1")->text() << test::child<QLineEdit>(obs, "Edit_Observ2")->text();
                obs->accept();
            }
        });
        adviceGrid(s)->setFocus();
        adviceGrid(s)->selectRow(0);
        settle();
        test::typeAhead(QStringLiteral("{Ins}\r\r{Alt+F}"));
        settle();
        QTRY_COMPARE(notes, (QStringList{QString(), QString()}));
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(advice(20240001, "VALMER").toDouble(), 30.0);
        QVERIFY(advice(20240001, "OBSERV1").isEmpty());
    }

    // The whole advice in one burst, its boxes real: paying the supplier's last document by Enter
    // closes the advice, and the Alt+F typed ahead for "Fechar" meets "Registo de Observações",
    // which has no Alt+F: the clerk hears a beep, nothing is typed there, and "Terminar" (Alt+T)
    // stores the advice without an observation.
    void altLetterTypedAheadIntoTheObservationsBeeps()
    {
        document(3, 1, 1, 40);
        msgs.reset();   // the screen's real boxes
        SupplierAdvicesScreen::dialogAnswer = nullptr;
        SupplierAdvicesScreen s;
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        const int raised = ui::Messages::raised();
        test::KeyBurst burst;
        // Date and number as proposed, supplier 3, cheque "CH1" of type 1 on bank 1, the document
        // paid (Insert, value, discount), the box's Enter, then Alt+F; Alt+T and the last box's Enter.
        QVERIFY2(burst.type(QStringLiteral("\r\r3\r1\rCH1\r\r\r1\r{Ins}\r\r\r{Alt+F}{Alt+T}\r")), qPrintable(burst.trailText()));
        settle();
        QStringList boxes;
        for (const QString &t : burst.trail)
            if (t.startsWith(QLatin1String("box: ")))
                boxes << t.mid(5);
        QVERIFY2(boxes == (QStringList{QStringLiteral("C/Corrente Totalmente Liquidada ..."), QStringLiteral("Liquidação Efectuada !!")})
                     && burst.stuck == 0,
                 qPrintable(burst.trailText()));
        const QString altF = QStringLiteral("Alt+F -> %1/Edit_Observ1").arg(QLatin1String(AdviceObservationsScreen::formCode));
        QVERIFY2(burst.trail.join(QLatin1Char('\n')).contains(altF), qPrintable(burst.trailText()));
        QCOMPARE(advice(20240001, "VALMER").toDouble(), 40.0);
        QCOMPARE(advice(20240001, "OBSERV1"), QString());
        QCOMPARE(ui::Messages::raised() - raised, int(boxes.size()) + 1);   // the two boxes and the beep
    }

    // The posting fails inside the close: an error, never "Liquidação Efectuada !!", nothing
    // written but the reserved number; "Anular" then gives the number back.
    void failedPostingLeavesNothing()
    {
        document(3, 1, 1, 40);
        const QString before = snapshot();
        SupplierAdvicesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enterUpToTheGrid(s, 3);
        {
            const test::RefusedRows refused(QStringLiteral("TESMOVIM"), test::RefusedRows::Inserts);
            payFirst(s);
        }
        QVERIFY(!shown(QStringLiteral("Liquidação Efectuada !!")));
        QCOMPARE(msgs->script.shown.last().kind, ui::Messages::Kind::Error);
        QCOMPARE(s.mode(), SupplierAdvicesScreen::Mode::Paying);
        QCOMPARE(count("FRNCOBDET"), 0);
        QCOMPARE(count("TESMOVIM"), 0);
        QVERIFY(val("SELECT TIPDOCLIQ FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").isNull());   // reserved, not closed
        QTest::mouseClick(s.findChild<QPushButton *>(QStringLiteral("BotDelete")), Qt::LeftButton);
        settle();
        QCOMPARE(s.mode(), SupplierAdvicesScreen::Mode::Idle);
        QCOMPARE(snapshot(), before);
    }

    // With banks in use the bank is asked before any document is paid; an unknown bank and a
    // number already used are refused where they are typed.
    void headerRefusals()
    {
        document(1, 1, 1, 10);
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TIPDOCLIQ, TIPOAVISO) VALUES (20240005, 1, :D, 1, 1, 'N')",
            {{":D", kToday.addDays(-1)}});
        SupplierAdvicesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(adviceField(s, "Edit_AvisoPag")->text(), QStringLiteral("20240006"));
        enter(QStringLiteral("15/06/2024"));
        enter(QStringLiteral("20240005"));
        QCOMPARE(msgs->script.last(), QStringLiteral("O Aviso de Pagamento nº 20240005 Já existe !!!"));
        QCOMPARE(adviceField(s, "Edit_AvisoPag")->text(), QStringLiteral("20240006"));
        enter();
        enter(QStringLiteral("99"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Fornecedor Inexistente ... "));
        // The alphabetical lookup fills the code and runs the check: on to the settlement type.
        tables::refLookupAnswer = [](const QString &) { return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), 1}}); };
        s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro"))->findChild<QAction *>(QStringLiteral("ProcuraAlfabetica"))->trigger();
        settle();
        QCOMPARE(s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro"))->text(), QStringLiteral("1"));
        QCOMPARE(focused(), adviceField(s, "Edit_TipDoc"));
        enter(QStringLiteral("1"));
        enter();
        enter();
        enter();
        QCOMPARE(focused(), adviceField(s, "Edit_BncNro"));
        enter(QStringLiteral(" "));
        adviceField(s, "Edit_BncNro")->clear();
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("Não Digitou o Banco, o movimento não vai ser executado .."));
        enter(QStringLiteral("7"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Banco Inexistente ... <Enter> "));
        run("DELETE FROM BANCOSSALDOS");
        enter(QStringLiteral("1"));
        QCOMPARE(msgs->script.last(), QStringLiteral("O Movimento não vai ser executado, Conta Inexistente"));
        QCOMPARE(focused(), adviceField(s, "Edit_BncNro"));
        QTest::mouseClick(test::child<QPushButton>(&s, "BotCancelar"), Qt::LeftButton);
        settle();
        QCOMPARE(s.mode(), SupplierAdvicesScreen::Mode::Idle);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNAVISOPAG WHERE AVISOPAG = 20240006").toInt(), 0);
    }

    // The supplier field's keys: Insert copies the code by number (checked when the field is
    // left), Ctrl+Insert by name and checks it at once (on to the settlement type).
    void supplierSearchKeys()
    {
        document(2, 1, 1, 10);
        SupplierAdvicesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("15/06/2024"));
        enter();
        QCOMPARE(focused(), s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro")));
        QStringList reads;
        tables::refLookupAnswer = [&](const QString &sql) {
            reads << sql;
            return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), 2}});
        };
        QTest::keyClick(s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro")), Qt::Key_Insert);
        settle();
        QCOMPARE(s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro"))->text(), QStringLiteral("2"));
        QCOMPARE(focused(), s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro")));
        QVERIFY(reads.last().contains(QLatin1String("ORDER BY CODIGO")));
        s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro"))->clear();
        QTest::keyClick(s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro")), Qt::Key_Insert, Qt::ControlModifier);
        settle();
        QVERIFY(reads.last().contains(QLatin1String("TELEFONE")));
        QCOMPARE(s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro"))->text(), QStringLiteral("2"));
        QCOMPARE(focused(), adviceField(s, "Edit_TipDoc"));
        QCOMPARE(adviceGrid(s)->model()->rowCount(), 1);
    }

    // The proposed number is selected when the date hands it the focus: what is typed replaces it.
    void proposedNumberTypedOver()
    {
        document(2, 1, 1, 10);
        SupplierAdvicesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QLineEdit *number = adviceField(s, "Edit_AvisoPag");
        // The number that Enter from the date goes into looks like a field from the start.
        QVERIFY(number->isEnabled() && !number->isReadOnly());
        enter(QStringLiteral("15/06/2024"));
        QCOMPARE(focused(), number);
        QVERIFY(!number->text().isEmpty());
        QCOMPARE(number->selectedText(), number->text());
        QTest::keyClicks(number, QStringLiteral("20240003"));
        QCOMPARE(number->text(), QStringLiteral("20240003"));
        QTest::keyClick(number, Qt::Key_Return);
        settle();
        QCOMPARE(focused(), s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro")));
        s.reject();
    }

    // The map: a reversed supplier range or dates refuse and never print; a good selection
    // prints the advices that withheld IRS with the totals.
    void irsMapPrintsOnlyGoodSelections()
    {
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, VALDESC, RETENSAO_IRS, TIPOAVISO) VALUES (20240001, 1, :D, 75, 0, 25, 'N')",
            {{":D", kToday}});
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, VALDESC, RETENSAO_IRS, TIPOAVISO) VALUES (20240002, 2, :D, 150, 0, 50, 'N')",
            {{":D", kToday}});
        grant(QStringLiteral("Mapa Retensao IRS"), QStringLiteral("SSSSSSSSS"));
        rights::loadGrants(QStringLiteral("RUDEZO"));
        int printed = 0;
        QStringList texts;
        irsMapPreviewAnswer = [&](report::Report &r) {
            ++printed;
            texts = r.layout().texts(0);
        };
        IrsMapScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QVERIFY(s.printButton()->isVisible());
        QCOMPARE(s.grid()->model()->rowCount(), 2);
        s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro1"))->setText(QStringLiteral("5"));
        s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro2"))->setText(QStringLiteral("1"));
        QVERIFY(!s.printMap());
        QCOMPARE(msgs->script.last(), QStringLiteral("Selecção Inválida"));
        s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro1"))->setText(QStringLiteral("1"));
        s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro2"))->setText(QStringLiteral("9"));
        test::child<QLineEdit>(&s, "Edit_DatEmi1")->setText(QStringLiteral("16/06/2024"));
        QVERIFY(!s.printMap());
        QCOMPARE(msgs->script.last(), QStringLiteral("Erro na introdução de Datas ..."));
        QCOMPARE(printed, 0);
        test::child<QLineEdit>(&s, "Edit_DatEmi1")->setText(QStringLiteral("01/06/2024"));
        QVERIFY(s.printMap());
        QCOMPARE(printed, 1);
        QVERIFY(texts.contains(QStringLiteral("225,00")));
        QVERIFY(texts.contains(QStringLiteral("75,00")));
        QVERIFY(texts.contains(QStringLiteral("Fornecedor 2")));
    }

    // Deletion: the button follows the grant; No keeps the advice, Yes deletes it.
    void deletionScreen()
    {
        document(3, 1, 1, 40);
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TIPDOCLIQ, TIPOAVISO, ACTCNT, TESDOCNRO) VALUES (20240001, 3, :D, 0, 1, 'N', 'N', 0)",
            {{":D", kToday}});
        {
            grant(QStringLiteral("Eliminacao Pagamentos"), QStringLiteral("SSSNSSSSS"));
            rights::loadGrants(QStringLiteral("RUDEZO"));
            AdviceDeletionScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            settle();
            QVERIFY(!s.deleteButton()->isEnabled());
        }
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        rights::clearGrants();
        grant(QStringLiteral("Eliminacao Pagamentos"), QStringLiteral("SSSSSSSSS"));
        rights::loadGrants(QStringLiteral("RUDEZO"));
        AdviceDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.current(), 20240001);
        msgs->script.answers = {false};
        QVERIFY(!s.deleteCurrent());
        QCOMPARE(count("FRNAVISOPAG"), 1);
        msgs->script.answers = {true};
        QVERIFY(s.deleteCurrent());
        QCOMPARE(count("FRNAVISOPAG"), 0);
        QCOMPARE(s.grid()->model()->rowCount(), 0);
    }
};

RZ_TEST_MAIN(tst_advices_screens, TstAdvicesScreens)
#include "tst_advices_screens.moc"
