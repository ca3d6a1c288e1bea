// The supplier advance screen offscreen: the keyboard flow from the date to the save question,
// the bank required by payment kind, the advance written on Yes with "Liquidação Efectuada !!",
// and "Cancelar" giving an unsaved number back.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "treasury/advances/screens/supplier_advances.h"

using namespace rz;
using test::child;
using test::enter;
using test::focused;
using test::settle;
using namespace rz::treasury::advances;
using namespace fx;

class TstSupplierAdvanceScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        reset();
        run("DELETE FROM IVA");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void keyboardFlowAndSave()
    {
        SupplierAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatAviso"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_AvisoPag")->text(), QStringLiteral("20240001"));
        enter();   // date
        enter();   // number
        QVERIFY(s.open());
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_FrnNro"));
        enter(QStringLiteral("9"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Fornecedor Inexistente ..."));
        enter(QStringLiteral("3"));
        QCOMPARE(child<QLabel>(&s, "Label_Fornecedor")->text(), QStringLiteral("Fornecedor 3"));
        enter(QStringLiteral("2"));   // transfer
        enter(QStringLiteral("TR-1"));
        enter();
        enter();
        enter(QStringLiteral("300"));
        enter();   // no VAT
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_BncNro"));
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("Tem de inserir o Banco de onde vai fazer a transferência ..."));
        enter(QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_Banco")->text(), QStringLiteral("Banco Um"));
        enter(QStringLiteral("Sinal"));
        msgs->script.answers = {true};
        enter();
        settle();
        QVERIFY(!s.open());
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(advice(20240001, "TIPOAVISO"), QStringLiteral("A"));
        QCOMPARE(advice(20240001, "NROCHQ"), QStringLiteral("TR-1"));
        QCOMPARE(val("SELECT VALDEB FROM TESMOVIM").toDouble(), 300.0);
        QCOMPARE(child<QLineEdit>(&s, "Edit_AvisoPag")->text(), QStringLiteral("20240002"));
    }

    // The number taken by Enter shuts at once and the focus is on the supplier before anything
    // else runs: keys typed straight after the Enter go to the supplier, never into the number.
    void numberShutsAtOnce()
    {
        SupplierAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *number = child<QLineEdit>(&s, "Edit_AvisoPag");
        enter();   // date
        QCOMPARE(focused(), number);
        QTest::keyClick(number, Qt::Key_Return);
        QTest::keyClicks(focused(), "3");   // typed ahead, before any queued work runs
        QVERIFY(s.open());
        QVERIFY(!number->isEnabled());
        QCOMPARE(number->text(), QStringLiteral("20240001"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_FrnNro")->text(), QStringLiteral("3"));
        settle();
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_FrnNro"));
    }

    // Enter on the last line answered "No" to the save question (its default, as an extra Enter
    // gives): the advance stays open as typed on that line, and the next Enter asks again.
    void noToTheSaveQuestionKeepsTheAdvance()
    {
        SupplierAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter();
        enter();
        enter(QStringLiteral("3"));
        enter(QStringLiteral("1"));   // cheque
        enter(QStringLiteral("CH-9"));
        enter();
        enter();
        enter(QStringLiteral("300"));
        enter();
        enter(QStringLiteral("1"));
        enter();
        auto *line2 = child<QLineEdit>(&s, "Edit_Observ2");
        QCOMPARE(focused(), line2);
        msgs->script.answers = {false};
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("Deseja Gravar ? "));
        QVERIFY(s.open());
        QCOMPARE(focused(), line2);
        QCOMPARE(child<QLineEdit>(&s, "Edit_ValLiq")->text(), QStringLiteral("300,00"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_FrnNro")->text(), QStringLiteral("3"));
        msgs->script.answers = {true};
        enter();
        QVERIFY(!s.open());
        QCOMPARE(advice(20240001, "VALTOT").toDouble(), 300.0);
        QCOMPARE(advice(20240001, "FORNECEDOR").toInt(), 3);
    }

    void cancelGivesTheNumberBack()
    {
        SupplierAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter();
        enter();
        QCOMPARE(count("FRNAVISOPAG"), 1);
        QTest::mouseClick(child<QPushButton>(&s, "BotCancelar"), Qt::LeftButton);
        settle();
        QCOMPARE(count("FRNAVISOPAG"), 0);
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatAviso"));
    }

    // A document date or due date typed wrong is refused where it is typed and keeps the focus:
    // the advice never goes with a date left empty.
    void paymentDatesAreChecked()
    {
        SupplierAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter();   // date
        enter();   // number
        enter(QStringLiteral("3"));
        enter(QStringLiteral("2"));   // transfer
        enter(QStringLiteral("TR-1"));
        for (const char *name : {"Edit_DatDocLiq", "Edit_DatVencLiq"}) {
            auto *field = child<QLineEdit>(&s, name);
            QCOMPARE(focused(), field);
            msgs->script.clear();
            typeOver(field, QStringLiteral("12300026"));
            QCOMPARE(msgs->script.last(), ui::DateField::invalidMessage());
            QCOMPARE(focused(), field);
            typeOver(field, QByteArray(name) == "Edit_DatDocLiq" ? QStringLiteral("10062024") : QStringLiteral("10072024"));
        }
        enter(QStringLiteral("300"));
        enter();   // no VAT
        enter(QStringLiteral("1"));
        enter();
        msgs->script.answers = {true};
        enter();
        QVERIFY(!s.open());
        QCOMPARE(QDate::fromString(advice(20240001, "LIQDOCDAT").left(10), Qt::ISODate), QDate(2024, 6, 10));
        QCOMPARE(QDate::fromString(advice(20240001, "DATVENCLIQ").left(10), Qt::ISODate), QDate(2024, 7, 10));
    }

private:
    // Types over the focused field as the user does (its digits over the blanked mask) and Enter.
    static void typeOver(QLineEdit *e, const QString &keys)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, keys);
        QTest::keyClick(e, Qt::Key_Return);
        settle();
    }
};

RZ_TEST_MAIN(tst_supplier_advance_screen, TstSupplierAdvanceScreen)
#include "tst_supplier_advance_screen.moc"
