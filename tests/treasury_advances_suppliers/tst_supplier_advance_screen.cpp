// The supplier advance screen offscreen: the keyboard flow from the date to the save question,
// the bank required by payment kind, the advance written on Yes with "Liquidação Efectuada !!",
// and "Cancelar" giving an unsaved number back.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/messages.h"
#include "tests/support/keys.h"
#include "tests/support/testdb.h"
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
        TGTSF060 s;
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

    void cancelGivesTheNumberBack()
    {
        TGTSF060 s;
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
};

QTEST_MAIN(TstSupplierAdvanceScreen)
#include "tst_supplier_advance_screen.moc"
