// The account consultation, statements, totals and rebuild screens offscreen: their flows,
// messages and grants, and the print forms' pages read through the page model.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "fixture.h"
#include "members/accounts/screens/ageing/account_totals.h"
#include "members/accounts/screens/ageing/ageing_rebuild.h"
#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/accounts/screens/reports/account_consultation.h"
#include "members/accounts/screens/reports/account_view.h"
#include "members/accounts/screens/reports/member_statement_forms.h"
#include "members/accounts/screens/reports/member_statements.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace fixture;

namespace {

// Fixed working date of every test here, so expected texts can be literal: with one year each way
// the due window is 15/06/2023 to 15/06/2025, and a document due 45 days earlier falls on
// 01/05/2024.
const QDate kScreenToday(2024, 6, 15);

using rz::test::child;

// Each flag is picked by its position, so "SSN" would give access and insert but no print;
// ELIMINAR is 'N' in every row. The row counts only for the user and application set in
// initTestCase. Rights already read are not refreshed here: call rights::clearGrants() after the
// rows change.
void grant(const QString &programa, const QString &flags)   // ACEDER INSERIR IMPRIMIR as "SSS"
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', 'C/Correntes', :P, 'ANA', :A, :I, 'N', :R)"),
             {{":P", programa}, {":A", flags.mid(0, 1)}, {":I", flags.mid(1, 1)}, {":R", flags.mid(2, 1)}});
}

// Hands back a screen already shown, active and through its first events, since the tests depend
// on visible buttons and on focus moving between fields. The caller owns it, and it goes at the
// end of the caller's scope.
template <class S>
std::unique_ptr<S> open()
{
    auto s = std::make_unique<S>();
    s->show();
    s->activateWindow();
    // QVERIFY returns without a value and can't be used in a function that returns one, so a
    // screen that never shows ends the whole run.
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("screen not exposed");
    QCoreApplication::processEvents();
    return s;
}

// RZ_GRAB_DIR set: screens and print forms are written there to look at.
void keep(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("RZ_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Exports the report and reads it back with the pdftotext program, which must be on the PATH. A
// failed export returns its error text and a missing program gives an empty string, so in both
// cases a caller looking for a phrase fails, and can print what came back.
QString pdfText(report::Report &r, const QString &name)
{
    const QString dir = qEnvironmentVariable("RZ_GRAB_DIR");
    const QString path = QDir(dir.isEmpty() ? QDir::tempPath() : dir).filePath(name + QStringLiteral(".pdf"));
    QString err;
    if (!r.exportPdf(path, &err))
        return err;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the display text, so amounts and dates compare as formatted on screen ("10,00", not 10).
// The column is the model's index, not its place after any reordering of the header.
QStringList gridColumn(QTableView *g, int col)
{
    QStringList out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << g->model()->index(r, col).data().toString();
    return out;
}

// Ana owes two documents and paid a third by receipt 20240001; Bruno has no documents.
void smallClub()
{
    member(1, QStringLiteral("Ana Silva"), QStringLiteral("1000-001"));
    member(2, QStringLiteral("Bruno Costa"));
    run(QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'Lisboa')"));
    settlementType(1, QStringLiteral("Numerário"));
    // After the amount come debit or credit, the paid flag and the open amount, where -1 leaves
    // the whole amount open and 0 none. Ana's open documents are thus 10 less 4, a balance of 6.
    doc({1, "Quota", 202400001, QDate(2024, 1, 2), kScreenToday.addDays(-45), 10, "D", "N", -1, 0, "Quota 2024 - 1/4"});
    doc({1, "N/Crédito", 202400002, QDate(2024, 2, 2), kScreenToday, 4, "C", "N", -1, 0, "Estorno"});
    doc({1, "Quota", 202400003, QDate(2024, 1, 2), QDate(2024, 1, 31), 25, "D", "S", 0, 0, "Quota 2024 - 0/4"});
    // The payment line and the receipt must carry the same number, member, date and amount: the
    // consultation's history reads the line, the accounting statement the receipt.
    line(1, "Quota", 202400003, 1, 25, QDate(2024, 2, 10), 20240001);
    receipt(20240001, 1, QDate(2024, 2, 10), 25);
    ageingRow(1, -4, 0);
    // Ana's row is kept in step with her open documents: 10 at 45 days in DEB3060 and the -4
    // credit total 6, the same as their running balance. The update needs the row inserted just
    // before it.
    run(QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB3060 = 10 WHERE CODIGO = 1"));
}

} // namespace

// Drives the real screens against test databases that live for the whole class. Before each test
// init() rebuilds the same small club, grants and language, so a test may revoke a grant or add
// members without touching the next. Messages are caught by a ScriptedMessages declared ahead of
// the screen, so that it outlives it.
class TstAccountReportsScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        // User and application must equal the 'ANA' and 'RUDEZO' that grant() writes, or the rows
        // would belong to someone else and the screens would open without rights.
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::NomeEmpresa = QStringLiteral("Clube Recreativo");
        // The print tests look for text on laid out pages. Failing here keeps Qt Test from running
        // any test function, instead of leaving each one to fail on its own.
        QVERIFY(report::reportFontAvailable());
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        clear();
        session::setDataTrabalho(kScreenToday);
        // Grants sit in the general database and some tests turn them to 'N' with an UPDATE, so
        // they are deleted and written afresh each time.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        for (const char *p : {"Consulta C/Corrente de Socios", "Extracto de C/Corrente de Socios", "Consulta C/Correntes, todos os Socios",
                              "Actualizacao Saldos por Idades"})
            grant(QString::fromUtf8(p), QStringLiteral("SSS"));
        // Comes after the new rows, so the next screen reads these grants and not those remembered
        // from the test before.
        rights::clearGrants();
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
        // NULL parameters count as one year each way, which gives the due dates the screens are
        // expected to propose.
        accountYears({}, {});
        smallClub();
    }
    void cleanup()
    {
        // These hooks are global and outlast a test. The preview answer set in statementScreen
        // refers to a local variable of that test, so it must be gone before another test prints.
        // Qt Test calls cleanup() after a failed test too.
        tables::refLookupAnswer = nullptr;
        statementPreviewAnswer = nullptr;
    }

    // The consultation lists, computes days and running balance for the screen and writes nothing.
    void consultationListsWithoutWriting()
    {
        test::ScriptedMessages msgs;
        auto s = open<MemberAccountConsultationScreen>();
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_DatVenc1")->text(), QStringLiteral("15/06/2023"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_DatVenc2")->text(), QStringLiteral("15/06/2025"));
        auto *socio = child<QLineEdit>(s.get(), "Edit_SocioNro");
        socio->setText(QStringLiteral("1"));
        s->consult();
        QCOMPARE(msgs.script.shown.size(), 0);
        QTableView *docs = s->view()->documentsGrid();
        QCOMPARE(gridColumn(docs, 0), (QStringList{"Quota 2024 - 1/4", "Estorno"}));
        // Days run from the working date: due 01/05/2024 gives 45, due on the day itself gives 0.
        // The balance below goes 10, then 10 - 4 = 6; the paid 25 is not listed.
        QCOMPARE(gridColumn(docs, 3), (QStringList{"45", "0"}));
        QCOMPARE(gridColumn(docs, 6), (QStringList{"10,00", "6,00"}));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Nome")->text(), QStringLiteral("Ana Silva"));
        // Index 2 is the DEB3060 bucket, holding 10; index 7 comes after the seven buckets and is
        // the total, 10 - 4 = 6.
        QCOMPARE(s->view()->ageingPanel()->amountText(2), QStringLiteral("10,00"));
        QCOMPARE(s->view()->ageingPanel()->amountText(7), QStringLiteral("6,00"));

        // History: the paid document joins with its payment line.
        child<QCheckBox>(s.get(), "RadHistor")->click();
        // Rows go by due date, so the paid document of 31/01/2024 comes first. Its open amount is
        // 0, so the balance starts at 0,00 and the later rows keep the figures they had without
        // history.
        QCOMPARE(gridColumn(docs, 0), (QStringList{"Quota 2024 - 0/4", "Quota 2024 - 1/4", "Estorno"}));
        QCOMPARE(gridColumn(docs, 6), (QStringList{"0,00", "10,00", "6,00"}));
        s->view()->documents()->setCurrent(0);
        // Moving to the paid document changes the payment grid; QTRY_COMPARE keeps running events
        // until the single payment line is there.
        QTRY_COMPARE(s->view()->findChild<QTableView *>(QStringLiteral("DBGrid3"))->model()->rowCount(), 1);
        QCOMPARE(gridColumn(s->view()->findChild<QTableView *>(QStringLiteral("DBGrid3")), 1), QStringList{"Numerário"});
        keep(s.get(), QStringLiteral("account_consultation"));
        // The fixture's documents are stored with 777 days and a balance of 555. A count of 0
        // shows that the figures on screen were never saved over them.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE NRDIAS <> 777 OR SALDO <> 555")).toInt(), 0);
    }

    // Covers the ways a consultation ends with nothing to show: unknown member, member without
    // documents, inverted window, and no access at all. The script is cleared between cases so
    // that each count starts from zero.
    void consultationRefusals()
    {
        test::ScriptedMessages msgs;
        auto s = open<MemberAccountConsultationScreen>();
        auto *socio = child<QLineEdit>(s.get(), "Edit_SocioNro");
        socio->setText(QStringLiteral("77"));
        s->consult();
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(msgs.script.last(), QStringLiteral("Sócio Inexistente ..."));
        QVERIFY(s->view()->documents()->rowCount() == 0);

        msgs.script.clear();
        // Bruno exists but has neither documents nor an ageing row, so he gets a different message
        // from the unknown number 77 and the panel reads as zeros.
        socio->setText(QStringLiteral("2"));
        s->consult();
        QCOMPARE(msgs.script.last(), QStringLiteral("Não tem C/Corrente ..."));
        QCOMPARE(s->view()->ageingPanel()->amountText(7), QStringLiteral("0,00"));

        // Inverted window: a beep, no message, nothing listed.
        msgs.script.clear();
        socio->setText(QStringLiteral("1"));
        child<QLineEdit>(s.get(), "Edit_DatVenc2")->setText(QStringLiteral("01/01/2020"));
        s->consult();
        QCOMPARE(msgs.script.beeps, 1);
        QCOMPARE(msgs.script.shown.size(), 0);
        // The cursor goes back to the first date. This can be checked only because open() made the
        // window active.
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(s.get(), "Edit_DatVenc1"));

        // Without the grant the button is not offered.
        db::exec(db::general(), QStringLiteral("UPDATE APLICACAODET SET ACEDER = 'N'"));
        rights::clearGrants();
        auto s2 = open<MemberAccountConsultationScreen>();
        // The new screen is shown before the check; a button on a screen not yet shown would also
        // report itself as not visible.
        QVERIFY(!child<QPushButton>(s2.get(), "BotBegin")->isVisible());
    }

    // The statement screen: defaults once, the member checks and the two forms.
    void statementScreen()
    {
        test::ScriptedMessages msgs;
        auto s = open<MemberStatementsScreen>();
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_DatEmi1")->text(), QStringLiteral("17/03/2023"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_DatEmi2")->text(), QStringLiteral("15/06/2024"));
        // Only Ana is listed: Bruno has no ageing row, and the open documents statement leaves
        // such members out.
        QCOMPARE(s->members()->rowCount(), 1);
        auto *s1 = child<QLineEdit>(s.get(), "Edit_SocioNro1");
        auto *s2 = child<QLineEdit>(s.get(), "Edit_SocioNro2");
        s1->setFocus();
        s1->setText(QStringLiteral("0"));
        // setText alone doesn't trigger the check; it is leaving the field that does, so focus is
        // moved and the events are run before the message is read.
        s2->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(msgs.script.last(), QStringLiteral("Digite de [1...999999999]"));
        s1->setText(QStringLiteral("5"));
        s2->setFocus();
        s2->setText(QStringLiteral("3"));
        s1->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(msgs.script.last(), QStringLiteral("Selecção Inválida"));
        s1->setText(QStringLiteral("1"));
        s2->setText(QStringLiteral("999"));

        // Normal, open documents.
        std::unique_ptr<report::Document> doc;
        // Stands in for the preview: the report is laid out into doc, whose pages can then be
        // searched. Each print replaces the document before, so the checks that follow read the
        // latest one.
        statementPreviewAnswer = [&doc](report::Report &r) { doc = std::make_unique<report::Document>(r.layout()); };
        s->print();
        QVERIFY(doc);
        QCOMPARE(doc->pageCount(), 1);
        QVERIFY(doc->hasText(0, QStringLiteral("Extracto de C/Corrente (Sócios)")));
        QVERIFY(doc->hasText(0, QStringLiteral("C/ Emissão de : 17/03/2023 a : 15/06/2024     C/ Vencimento de : 15/06/2023 a : 15/06/2025")));
        QVERIFY(doc->hasText(0, QStringLiteral("Ana Silva")));
        QVERIFY(doc->hasText(0, QStringLiteral("1000-001 Lisboa")));
        QVERIFY(doc->hasText(0, QStringLiteral("6,00")));
        QVERIFY(!doc->hasText(0, QStringLiteral("Quota 2024 - 0/4")));
        QVERIFY(doc->hasText(0, QStringLiteral("Resp. Total")));

        // History: the paid document and its payment line.
        child<QCheckBox>(s.get(), "RadHistor")->click();
        s->print();
        QVERIFY(doc->hasText(0, QStringLiteral("Quota 2024 - 0/4")));
        QVERIFY(doc->hasText(0, QStringLiteral("Documento de Liquidação")));
        QVERIFY(doc->hasText(0, QStringLiteral("20240001")));

        // Accounting: debits, credits, the receipt and the totals.
        child<QRadioButton>(s.get(), "RadContab")->setChecked(true);
        s->print();
        // The receipt of 10/02/2024 falls in the period and is listed as a credit beside the paid
        // document's debit. Totals of 35 and 29 differ by 6, the balance the open documents
        // statement ends with.
        QVERIFY(doc->hasText(0, QStringLiteral("Saldo anterior ....")));
        QVERIFY(doc->hasText(0, QStringLiteral("Recibo nº 20240001")));
        QVERIFY(doc->hasText(0, QStringLiteral("Total ....  ")));
        QVERIFY(doc->hasText(0, QStringLiteral("35,00")));   // total debit 10 + 25
        QVERIFY(doc->hasText(0, QStringLiteral("29,00")));   // total credit 4 + 25
        keep(s.get(), QStringLiteral("member_statements"));

        // "Parar" on the gauge of the reads, for either statement: nothing printed, no message, the
        // screen free for the next run.
        for (const char *kind : {"RadNormal", "RadContab"}) {
            child<QRadioButton>(s.get(), kind)->setChecked(true);
            // Cleared first, or the pages of an earlier print would hide whether the stopped run
            // printed anything.
            doc.reset();
            msgs.script.clear();
            {
                // The gauge exists only inside this block, so the second print below runs to its
                // end.
                test::GaugeUnderTest gauge;
                // The batch goes by the screen's object name, the same key Batch::running() is
                // asked for afterwards.
                gauge.pressStopAtFirstTurn(s->objectName());
                s->print();
                QVERIFY2(gauge.pressed, kind);
            }
            QVERIFY2(!doc, kind);
            QCOMPARE(msgs.script.shown.size(), 0);
            QVERIFY(!ui::Batch::running(s->objectName()));
            s->print();
            QVERIFY2(doc && doc->hasText(0, QStringLiteral("Ana Silva")), kind);
        }

        // Inverted issue window: a beep and nothing printed.
        doc.reset();
        msgs.script.clear();
        child<QLineEdit>(s.get(), "Edit_DatEmi2")->setText(QStringLiteral("01/01/2020"));
        s->print();
        QVERIFY(!doc);
        QCOMPARE(msgs.script.beeps, 1);
    }

    // The print forms as PDF: readable text with the Portuguese date forms.
    void statementFormsToPdf()
    {
        // Rows and form get the same selection, because the form's heading prints the selection's
        // windows and must agree with the rows listed.
        StatementSelection sel = statementDefaults(club(), kScreenToday);
        sel.history = true;
        auto a = documentStatementForm(documentStatementRows(club(), sel, kScreenToday), sel);
        const QString t1 = pdfText(*a, QStringLiteral("statement_normal"));
        QVERIFY2(t1.contains(QStringLiteral("Extracto de C/Corrente (Sócios)")), qPrintable(t1));
        QVERIFY(t1.contains(QStringLiteral("02/01/2024")));
        auto b = accountingStatementForm(accountingStatementRows(club(), sel, kScreenToday), sel);
        const QString t2 = pdfText(*b, QStringLiteral("statement_accounting"));
        QVERIFY2(t2.contains(QStringLiteral("Saldo anterior")), qPrintable(t2));
        // The member file's statement sets no issue dates; the true passed to the rows and to the
        // form selects by due date only. The 25 due on 31/01/2024 falls one day before this
        // window.
        StatementSelection due;
        due.socioFrom = due.socioTo = 1;
        due.vencFirst = QDate(2024, 2, 1);
        due.vencLast = QDate(2024, 12, 31);
        auto c = accountingStatementForm(accountingStatementRows(club(), due, kScreenToday, true), due, true);
        const report::Document d = c->layout();
        QVERIFY(d.hasText(0, QStringLiteral("C/ Vencimento de : 01/02/2024 a : 31/12/2024")));
        QVERIFY(!d.hasText(0, QStringLiteral("C/ Emissão"), true));
        QVERIFY(d.hasText(0, QStringLiteral("25,00")));   // the document due before the window brought forward
        // The returned text is not looked at; the call is made for the PDF it writes.
        pdfText(*c, QStringLiteral("statement_member_file"));
    }

    // Totals per member: the list, its totals and orders, the member shown beside it.
    void totalsScreen()
    {
        test::ScriptedMessages msgs;
        member(3, QStringLiteral("Carla Dias"));
        // Due ten days after the actual day of the run, not the fixed working date. Carla has no
        // ageing row, so she is listed on the strength of this document.
        doc({3, "Quota", 7, kScreenToday, QDate::currentDate().addDays(10), 30});
        auto s = open<MemberAccountTotalsScreen>();
        auto *listGrid = test::child<QTableView>(s.get(), "DBGrid7");
        // Ana leads with 6 overdue against Carla's nothing, and only Ana's row carries the "#". By
        // total responsibility the order turns round, 30 against 6, and the two together make the
        // 36,00.
        QCOMPARE(gridColumn(listGrid, 1), (QStringList{"Ana Silva", "Carla Dias"}));   // by overdue value
        QCOMPARE(gridColumn(listGrid, 0), (QStringList{"#", ""}));
        QCOMPARE(test::child<QLabel>(s.get(), "LabelTotValTot")->text(), QStringLiteral("36,00"));
        QCOMPARE(test::child<QLabel>(s.get(), "LabelTotValAtraso")->text(), QStringLiteral("6,00"));
        QCOMPARE(s->view()->socio(), 1);
        QCOMPARE(s->view()->documents()->rowCount(), 2);
        s->findChild<QRadioButton *>(QStringLiteral("RadRespTot"))->setChecked(true);
        QCOMPARE(gridColumn(listGrid, 1), (QStringList{"Carla Dias", "Ana Silva"}));
        // Changing the order moves the current row to the new first one, and the member shown
        // beside the list must follow it.
        QCOMPARE(s->view()->socio(), 3);
        s->list()->setCurrent(1);
        QCOMPARE(s->view()->socio(), 1);
        keep(s.get(), QStringLiteral("account_totals"));
        QCOMPARE(msgs.script.shown.size(), 0);
    }

    // The rebuild needs the grant to insert; it rebuilds every member's row.
    void rebuildScreen()
    {
        test::ScriptedMessages msgs;
        {
            auto s = open<MemberAgeingRebuildScreen>();
            QVERIFY(test::child<QPushButton>(s.get(), "BotBegin")->isEnabled());
            QVERIFY(s->start());
            keep(s.get(), QStringLiteral("ageing_rebuild"));
        }
        // Bruno had no row before: the rebuild creates one for every member, documents or not, so
        // there are two.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLIVALCOB")).toInt(), 2);
        // The rebuild works these out from the documents and gets what smallClub() had set by
        // hand: 10 at 45 days here, and -4 for the credit due on the working date.
        QCOMPARE(val(QStringLiteral("SELECT DEB3060 FROM CLB_CLIVALCOB WHERE CODIGO = 1")).toDouble(), 10.0);
        // A credit note that settled no document stays open: a credit on the account.
        QCOMPARE(val(QStringLiteral("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 1")).toDouble(), -4.0);
        QCOMPARE(msgs.script.shown.size(), 0);
        db::exec(db::general(), QStringLiteral("UPDATE APLICACAODET SET INSERIR = 'N'"));
        rights::clearGrants();
        auto s = open<MemberAgeingRebuildScreen>();
        // Without the insert grant the button stays in place but disabled, unlike the
        // consultation, where it is not shown.
        QVERIFY(!test::child<QPushButton>(s.get(), "BotBegin")->isEnabled());
    }
};

// These tests need widgets, so they don't use the guiless main of the rules tests. The moc output
// is included after it because the Q_OBJECT class is declared in a .cpp.
RZ_TEST_MAIN(tst_account_reports_screens, TstAccountReportsScreens)
#include "tst_account_reports_screens.moc"
