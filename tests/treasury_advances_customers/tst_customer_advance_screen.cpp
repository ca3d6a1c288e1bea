// The advance screen offscreen: the keyboard flow from the date to the save question (number
// reserved at once, customer without documents accepted, VAT shown, cash without deposit slip),
// the advance written on Yes, and "Cancelar" giving an unsaved number back.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/core/dates.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "tests/support/key_burst.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_receipts/fixture.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/screens/customer_advance_deletion.h"
#include "treasury/advances/screens/customer_advances.h"
#include <QTableWidget>

using namespace rz;
using test::child;
using test::enter;
using test::focused;
using test::settle;
using namespace rz::treasury::advances;
using namespace rfx;

class TstCustomerAdvanceScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        setUp();
        run("DELETE FROM IVA");
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23)");
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void refusedWithoutParameters()
    {
        run("DELETE FROM GTSPARGER");
        CustomerAdvancesScreen s;
        s.show();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!"));
        QTRY_VERIFY(!s.isVisible());
    }

    void keyboardFlowAndSave()
    {
        CustomerAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *date = child<QLineEdit>(&s, "Edit_DatRec");
        auto *number = child<QLineEdit>(&s, "Edit_RecNro");
        QCOMPARE(focused(), date);
        QCOMPARE(number->text(), QStringLiteral("20260001"));
        enter(QStringLiteral("  /  /    "), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("DIGITE A DATA DO RECIBO !!!"));
        enter(QStringLiteral("14/12/2026"));
        QCOMPARE(focused(), number);
        enter();
        QVERIFY(s.open());
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260001 AND TIPDOCLIQ IS NULL"), 1);   // reserved at once
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_CliNro"));

        enter(QStringLiteral("0"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Cliente Inválido ..."));
        enter(QStringLiteral("2"));   // no open document: an advance needs none
        QCOMPARE(child<QLabel>(&s, "Label_Cliente")->text(), QStringLiteral("PADARIA NOVA"));
        enter(QStringLiteral("55"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Tipo de Liquidação Inexistente ..."));
        enter(QStringLiteral("2"));   // cash
        enter(QStringLiteral("REC-7"));
        enter();   // document date
        enter();   // due date
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValLiq"));
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("Indique o Valor do Adiantamento ..."));
        enter(QStringLiteral("123"));
        enter(QStringLiteral("9"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Código de Iva Inexistente ..."));
        enter(QStringLiteral("2"));
        QVERIFY(child<QLabel>(&s, "Label_Iva")->text().contains(QStringLiteral("23,00")));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_BncNro"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_BncNro")->text(), QStringLiteral("900"));   // proposed for cash
        enter(QString(), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("Indique o Banco da Operação ..."));
        enter(QStringLiteral("900"));   // the cash box takes no deposit slip
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_Observ1"));
        enter(QStringLiteral("Sinal"));
        QCOMPARE(child<QLabel>(&s, "Label_Count1")->text(), QStringLiteral("5"));
        msgs->script.answers = {false};
        enter();   // leaving the second line asks; No keeps the advance open
        QCOMPARE(msgs->script.last(), QStringLiteral("Deseja Gravar ? "));
        QVERIFY(s.open());
        QCOMPARE(count("CLICOBMAS"), 0);
        msgs->script.answers = {true};
        child<QLineEdit>(&s, "Edit_Observ2")->setFocus();
        settle();
        enter();
        QVERIFY(!s.open());
        QCOMPARE(val("SELECT TIPOREC FROM CLICOBREC WHERE RECIBO = 20260001").toString(), QStringLiteral("A"));
        QCOMPARE(val("SELECT NROCHQ FROM CLICOBREC WHERE RECIBO = 20260001").toString(), QStringLiteral("REC-7"));
        QCOMPARE(val("SELECT VALDOC FROM CLICOBMAS WHERE CLIENTE = 2 AND DOCNRO = 20260001").toDouble(), 123.0);
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 2").toDouble(), -123.0);
        // Ready for the next one.
        QCOMPARE(focused(), date);
        QCOMPARE(number->text(), QStringLiteral("20260002"));
    }

    // A cheque on a bank goes on a deposit slip: the slip's rows open after the bank, in the
    // keyboard order, and the advance lands on the slip typed.
    void chequeOnADepositSlip()
    {
        CustomerAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *depNro = child<QLineEdit>(&s, "Edit_DepNro");
        QVERIFY(!depNro->isEnabled());
        enter(QStringLiteral("14/12/2026"));
        enter();   // number
        QVERIFY(depNro->isEnabled());
        enter(QStringLiteral("2"));
        enter(QStringLiteral("1"));   // cheque
        enter(QStringLiteral("CH-9"));
        enter();
        enter();
        enter(QStringLiteral("50"));
        enter();   // no VAT
        enter(QStringLiteral("3"));
        QCOMPARE(focused(), depNro);
        enter(QStringLiteral("5"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatDeposito"));
        enter();
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_Observ1"));
        enter();
        msgs->script.answers = {true};
        enter();
        settle();
        QVERIFY(!s.open());
        QCOMPARE(val("SELECT NRODEPOSITO FROM CLICOBREC WHERE RECIBO = 20260001").toInt(), 5);
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSDET WHERE BANCO = 3 AND DEPNRO = 5 AND RECIBO = 20260001").toDouble(), 50.0);
        QVERIFY(!depNro->isEnabled());
        QVERIFY(depNro->text().isEmpty());
    }

    void deletionScreen()
    {
        for (int n : {20260001, 20260002}) {
            CustomerAdvance a;
            a.receipt.recibo = n;
            a.receipt.datemi = kToday;
            a.receipt.cliente = 2;
            QVERIFY(CustomerAdvances(club(), kToday, true).checkSettlementType("2", &a.receipt.tipo).isEmpty());
            a.receipt.valtot = Money8::fromDouble(25);
            a.receipt.banco = 900;
            treasury::accounts::SettlementNumbering(club(), treasury::accounts::NumberSeries::Receipts).reserve(n, kToday, kYear);
            CustomerAdvances(club(), kToday, true).save(a);
        }
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        db::exec(db::general(), QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR) "
                                               "VALUES ('RUDEZO', 'RerAre C/C - Cli.adiantamentos', 'Eliminacao Recibos', 'ANA', 'S', 'S', 'S', 'S')"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        CustomerAdvanceDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.objectName(), QStringLiteral("TGTSF025"));
        QCOMPARE(s.grid()->rowCount(), 2);
        QCOMPARE(s.grid()->currentRow(), 1);   // the last one
        msgs->script.answers = {true};
        QTest::mouseClick(s.deleteButton(), Qt::LeftButton);
        settle();
        QCOMPARE(msgs->script.shown.last().text, QStringLiteral("Eliminação do Recibo !!! Confirma ?"));
        QCOMPARE(s.grid()->rowCount(), 1);
        QCOMPARE(count("CLICOBREC"), 1);
        QCOMPARE(count("CLICOBMAS"), 1);
    }

    void cancelGivesTheNumberBack()
    {
        CustomerAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter();   // date
        enter();   // number
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260001"), 1);
        QTest::mouseClick(child<QPushButton>(&s, "BotCancelar"), Qt::LeftButton);
        settle();
        QCOMPARE(count("CLICOBREC"), 0);
        QVERIFY(!s.open());
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatRec"));
    }

    // The paying document's dates are checked where they are typed: a date typed wrong (month 30),
    // left blank or out of range is refused with its message and keeps the focus; a new document
    // date is proposed as the due date; the advance goes with the dates typed.
    void paymentDatesAreChecked()
    {
        CustomerAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("14/12/2026"));
        enter();                      // number
        enter(QStringLiteral("2"));   // customer
        enter(QStringLiteral("2"));   // cash
        enter(QStringLiteral("REC-7"));
        auto *issued = child<QLineEdit>(&s, "Edit_DatDocLiq");
        auto *due = child<QLineEdit>(&s, "Edit_DatVencLiq");
        const QList<QPair<QString, QString>> wrong = {{QStringLiteral("12300026"), ui::DateField::invalidMessage()},
                                                      {QString(), ui::DateField::invalidMessage()},
                                                      {QStringLiteral("01010026"), dateRangeMessage()}};
        for (QLineEdit *field : {issued, due}) {
            QCOMPARE(focused(), field);
            for (const auto &[typed, message] : wrong) {
                msgs->script.clear();
                typeOver(field, typed);
                QCOMPARE(msgs->script.last(), message);
                QCOMPARE(focused(), field);
            }
            typeOver(field, field == issued ? QStringLiteral("10122026") : QStringLiteral("10012027"));
            if (field == issued)
                QCOMPARE(due->text(), QStringLiteral("10/12/2026"));
        }
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValLiq"));
        enter(QStringLiteral("50"));
        enter();                        // no VAT
        enter(QStringLiteral("900"));   // cash
        enter();
        msgs->script.answers = {true};
        enter();
        QVERIFY(!s.open());
        QCOMPARE(val("SELECT DATDOCLIQ FROM CLICOBREC WHERE RECIBO = 20260001").toDate(), QDate(2026, 12, 10));
        QCOMPARE(val("SELECT DATVENCLIQ FROM CLICOBREC WHERE RECIBO = 20260001").toDate(), QDate(2027, 1, 10));
    }

    // A cash settlement type proposes the cash box as the bank, which Enter takes and which asks
    // no deposit-slip question; the clerk may type a bank over it, and a cheque gets no proposal.
    // Keys as one burst, the screen's own boxes answered by the keys typed after them.
    void cashProposesTheCashBox_data()
    {
        const QString slip = QStringLiteral("Se desejar Adicionar a um talão de Depósito, Digite um Nº ");
        const QString save = QStringLiteral("Deseja Gravar ? ");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("bankKeys");   // from the bank field to the save's answer
        QTest::addColumn<int>("banco");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("cash: Enter takes the cash box") << "2" << "\r\r\r\r" << 900 << QStringList{save};
        QTest::newRow("cash: the cash box typed") << "2" << "900\r\r\r\r" << 900 << QStringList{save};
        QTest::newRow("cash: a bank typed over it") << "2" << "3\r\r\r\r\r\r" << 3 << QStringList{slip, save};
        QTest::newRow("cheque: nothing proposed")
            << "1" << "\r\r3\r\r\r\r\r\r" << 3 << QStringList{QStringLiteral("Indique o Banco da Operação ..."), slip, save};
    }
    void cashProposesTheCashBox()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, bankKeys);
        QFETCH(int, banco);
        QFETCH(QStringList, boxes);
        msgs.reset();   // the screen's real boxes
        CustomerAdvancesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        test::KeyBurst burst;
        // Date, number, customer, settlement type, document, its dates, value, no VAT.
        QVERIFY2(burst.type(QStringLiteral("\r\r2\r%1\r\r\r\r50\r\r%2").arg(tipo, bankKeys)), qPrintable(burst.trailText()));
        settle();
        QStringList shown;
        for (const QString &t : burst.trail)
            if (t.startsWith(QLatin1String("box: ")))
                shown << t.mid(5);
        QVERIFY2(shown == boxes && burst.stuck == 0, qPrintable(burst.trailText()));
        QVERIFY(!s.open());
        QCOMPARE(count("CLICOBREC", QStringLiteral("RECIBO = 20260001 AND TIPOREC = 'A' AND BANCO = %1 AND NRODEPOSITO = 0").arg(banco)), 1);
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

RZ_TEST_MAIN(tst_customer_advance_screen, TstCustomerAdvanceScreen)
#include "tst_customer_advance_screen.moc"
