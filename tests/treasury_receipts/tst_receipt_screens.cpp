// The receipt screens offscreen: the receipt screen's keyboard flow (date, number reserved,
// customer, settlement type, value, bank preset for cash, paying in the grid with the remainder
// and its refusals, leaving refused while lines are kept, the close), Cancelar and Anular giving
// the number back, a bill without bank, and the deletion screen's grant, question and deletion.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QLineSeries>
#include <QTest>

#include "common/accounts/screens/ageing_panel.h"
#include "common/accounts/screens/receipt_screen.h"
#include "common/tables/screens/reference_table_forms.h"
#include "fixture.h"
#include "platform/core/dates.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/screens/receipts/customer_receipts.h"
#include "treasury/accounts/screens/receipts/receipt_deletion.h"

using namespace rz;
using test::child;
using test::enter;
using test::focused;
using test::settle;
using namespace rz::treasury::accounts;
using namespace rfx;

namespace {

void insertKey(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Insert);
    settle();
}

// A receipt's header from the customer on: the customer, the settlement type, its document number
// and dates as proposed, then the value.
void typeHeader(const QString &cliente, const QString &tipo, const QString &valor)
{
    enter(cliente);
    enter(tipo);
    enter();
    enter();
    enter();
    enter(valor);
}

void grantDeletion()
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR) "
                            "VALUES ('RUDEZO', 'RerAre C/C - Clientes', 'Eliminacao de Recibos', 'ANA', 'S', 'S', 'S', 'S')"));
}

} // namespace

class TstReceiptScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        setUp();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        addDocument(1, 1, 101, 100, kToday.addDays(-40), 0, 2, 40);
        addDocument(1, 1, 102, 50, kToday.addDays(10), 0, 2, -10);
        addDocument(1, 2, 103, 30, kToday.addDays(10), 0, 2, -10);
        addDocument(1, 1, 104, 20, kToday.addDays(5), 0, 2, -5);
        rebuildSide(club(), Side::Customer, kToday);
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void receiptKeyboardFlow()
    {
        CustomerReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *date = child<QLineEdit>(&s, "Edit_DatRec");
        auto *number = child<QLineEdit>(&s, "Edit_RecNro");
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(focused(), date);
        QCOMPARE(number->text(), QStringLiteral("20260001"));

        enter(QStringLiteral("  /  /    "), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite a data do Recibo ..."));
        enter(QStringLiteral("14/12/2026"));
        QCOMPARE(focused(), number);
        enter();
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Header);
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260001 AND TIPDOCLIQ IS NULL"), 1);   // reserved at once
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_CliNro"));

        enter(QStringLiteral("77"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Cliente Inexistente ..."));
        enter(QStringLiteral("2"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Cliente não tem C/ Corrente ..."));
        // Customer 1 chosen by name (Ctrl+Insert): checked at once.
        tables::refLookupAnswer = [](const QString &sql) {
            return sql.contains(QLatin1String("ORDER BY NOME")) ? std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), 1}})
                                                                 : std::nullopt;
        };
        QTest::keyClick(focused(), Qt::Key_Insert, Qt::ControlModifier);
        settle();
        tables::refLookupAnswer = nullptr;
        QCOMPARE(child<QLineEdit>(&s, "Edit_CliNro")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_Cliente")->text(), QStringLiteral("CAFE"));
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("NC"));   // credits first
        QCOMPARE(s.panel()->amountText(2), QStringLiteral("100,00"));   // 31-60 days
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_TipDoc"));

        enter(QStringLiteral("6"));
        QCOMPARE(msgs->script.last(), QStringLiteral("TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... <ENTER>"));
        enter(QStringLiteral("2"));   // cash
        QCOMPARE(child<QLabel>(&s, "Label_TipDoc")->text(), QStringLiteral("Numerario"));
        enter();   // document number
        enter();   // issue date
        enter();   // due date
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValLiq"));
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("O Valor da Liquidação não pode ser =(0) ..."));
        enter(QStringLiteral("120"));
        // Cash: the bank is preset to the cash box, which takes no deposit slip.
        QCOMPARE(child<QLineEdit>(&s, "Edit_BncNro")->text(), QStringLiteral("900"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_BncNro"));
        enter();
        QCOMPARE(child<QLabel>(&s, "Label_Banco")->text(), QStringLiteral("Caixa"));
        QCOMPARE(focused(), grid);
        QCOMPARE(child<QLabel>(&s, "Label_PorLiquidar")->text(), QStringLiteral("120,00"));

        // The credit note raises the remainder, then 101 in full.
        auto *value = child<QLineEdit>(&s, "Edit_ValDoc");
        insertKey(grid);
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Paying);
        QCOMPARE(value->text(), QStringLiteral("30,00"));
        enter();
        enter();
        QCOMPARE(child<QLabel>(&s, "Label_PorLiquidar")->text(), QStringLiteral("150,00"));
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(focused(), grid);
        insertKey(grid);
        enter();
        enter();
        QCOMPARE(child<QLabel>(&s, "Label_PorLiquidar")->text(), QStringLiteral("50,00"));
        // Nothing is written before the close.
        QCOMPARE(count("CLICOBDET"), 0);

        // Leaving with lines kept is refused.
        child<QPushButton>(&s, "BotTerminar")->setEnabled(true);
        QTest::mouseClick(child<QPushButton>(&s, "BotTerminar"), Qt::LeftButton);
        settle();
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("Não pode terminar sem efectuar todos os Recebimentos ...")));
        QVERIFY(s.isVisible());

        // 104 (20), then 102 (50) is more than the 30 left: refused; 30 on it closes the receipt.
        grid->setFocus();
        settle();
        grid->setCurrentCell(0, 0);
        insertKey(grid);
        QCOMPARE(value->text(), QStringLiteral("20,00"));
        // An emptied value pays nothing: refused, not the proposal paid.
        enter(QString(), true);
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("O Valor do Pagamento não pode ser =(0) ..."));
        QCOMPARE(focused(), value);
        QCOMPARE(child<QLabel>(&s, "Label_PorLiquidar")->text(), QStringLiteral("50,00"));
        enter(QStringLiteral("20"));
        enter();
        insertKey(grid);
        QCOMPARE(value->text(), QStringLiteral("50,00"));
        enter();
        enter();
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ")));
        QCOMPARE(focused(), value);
        enter(QStringLiteral("30"));
        enter();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Idle);
        QCOMPARE(val("SELECT VALTOT FROM CLICOBREC WHERE RECIBO = 20260001 AND TIPDOCLIQ = 2").toDouble(), 120.0);
        QCOMPARE(open(102), 20.0);
        QCOMPARE(paid(101), QStringLiteral("S"));
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 900 AND CLASSIF = '0'").toDouble(), 120.0);
        QCOMPARE(number->text(), QStringLiteral("20260002"));

        // Cancelar with the header open gives the number back; so does Anular after a line.
        enter();
        enter();
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260002"), 1);
        QTest::mouseClick(child<QPushButton>(&s, "BotCancelar"), Qt::LeftButton);
        settle();
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Idle);
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260002"), 0);
        date->setFocus();
        settle();
        enter();
        enter();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("3"));   // a bill: no bank needed
        enter();
        enter();
        enter();
        enter(QStringLiteral("10"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_BncNro"));
        enter();
        QCOMPARE(focused(), grid);
        insertKey(grid);
        enter(QStringLiteral("10"));
        enter();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QVERIFY(val("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 20260002").isNull());

        enter();
        enter();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("1"));
        enter();
        enter();
        enter();
        enter(QStringLiteral("5"));
        enter(QStringLiteral("3"));
        msgs->script.answers = {false};
        enter();   // no deposit slip
        QCOMPARE(focused(), grid);
        insertKey(grid);
        enter(QStringLiteral("2"));
        enter();
        QVERIFY(child<QPushButton>(&s, "BotDelete")->isEnabled());
        QTest::mouseClick(child<QPushButton>(&s, "BotDelete"), Qt::LeftButton);
        settle();
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Idle);
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260003"), 0);
        QCOMPARE(count("CLICOBDET", "RECIBONRO = 20260003"), 0);

        // Leaving with nothing pending closes the screen.
        QTest::mouseClick(child<QPushButton>(&s, "BotTerminar"), Qt::LeftButton);
        settle();
        QVERIFY(!s.isVisible());
    }

    // With its chart shown the window keeps to the office monitor; a double click on a document
    // pays it as Insert does (the screen says so), and the ageing panel shows the balance as it
    // will be once the receipt is closed.
    void payingFromTheGridShowsTheNewBalance()
    {
        CustomerReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("14/12/2026"));
        enter();
        typeHeader(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("120"));   // cash
        enter();
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(focused(), grid);
        QTRY_VERIFY_WITH_TIMEOUT(s.panel()->chartShown(), 5000);
        settle();   // the screen's layout around the chart
        const QSize room = ui::Screen::roomOn(s.screen());
        QVERIFY2(s.width() <= room.width() && s.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height())));
        QVERIFY2(test::columnsOutOfSight(grid).isEmpty(), qPrintable(test::columnsOutOfSight(grid).join(QStringLiteral(", "))));
        QVERIFY(child<QLabel>(&s, "Label_Pagar")->isVisible());
        QCOMPARE(s.panel()->amountText(7), QStringLiteral("140,00"));

        grid->setCurrentCell(0, 0);   // the credit note of 30
        insertKey(grid);
        QVERIFY2(s.state() == CustomerReceiptsScreen::State::Paying, qPrintable(msgs->script.last() + QString::number(s.width())));
        enter();
        enter();
        settle();
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Header);
        QCOMPARE(s.panel()->amountText(7), QStringLiteral("170,00"));
        QCOMPARE(count("CLICOBDET"), 0);   // still nothing written

        const QRect cell = grid->visualItemRect(grid->item(0, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
        QVERIFY2(s.state() == CustomerReceiptsScreen::State::Paying, qPrintable(msgs->script.last()));
    }

    // A receipt by post-dated cheque maturing later: once it pays, the panel counts the whole
    // cheque among the post-dated ones, as the close writes it.
    // An invoice of 1.683,95 and a credit note of 30,34 settled by a cash receipt of 100,00 and a
    // cheque receipt of 1.553,61 leave the customer's ageing row at 0, not at the binary dust of
    // the doubles' sum, and nothing the receipts wrote is off its column's scale.
    void settledAccountKeepsNoDust()
    {
        run("DELETE FROM CLICOBMAS");
        run("DELETE FROM CLIVALCOB");
        addDocument(1, 1, 201, 1683.95, kToday.addDays(10), 0, 2, -10);
        addDocument(1, 2, 202, 30.34, kToday.addDays(10), 0, 2, -10);
        // As a sales close and a credit note post them.
        addToAgeing(club(), Side::Customer, 1, -10, Money4::fromDouble(1683.95));
        addToAgeing(club(), Side::Customer, 1, -10, -Money4::fromDouble(30.34));

        CustomerReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        auto *value = child<QLineEdit>(&s, "Edit_ValDoc");
        enter(QStringLiteral("14/12/2026"));
        enter();
        typeHeader(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("100"));   // cash
        enter();   // the cash box
        QCOMPARE(focused(), grid);
        grid->setCurrentCell(1, 0);   // the invoice, below the credit note
        insertKey(grid);
        QCOMPARE(value->text(), QStringLiteral("1.683,95"));
        enter(QStringLiteral("100"));
        enter();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));

        enter();
        enter();
        typeHeader(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1.553,61"));   // cheque
        enter(QStringLiteral("3"));
        msgs->script.answers = {false};
        enter();   // no deposit slip
        QCOMPARE(focused(), grid);
        insertKey(grid);   // the credit note raises the remainder
        QCOMPARE(value->text(), QStringLiteral("30,34"));
        enter();
        enter();
        insertKey(grid);
        QCOMPARE(value->text(), QStringLiteral("1.583,95"));
        enter();
        enter();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(paid(201), QStringLiteral("S"));
        QCOMPARE(paid(202), QStringLiteral("S"));
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 0.0);
        QCOMPARE(count("CLIVALCOB", "CODIGO = 1 AND DEB0 <> 0"), 0);
        const QStringList off = test::amountsOffScale();
        QVERIFY2(off.isEmpty(), test::offScaleReport(off).constData());
    }

    void postDatedChequeInTheNewBalance()
    {
        CustomerReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("14/12/2026"));
        enter();
        enter(QStringLiteral("1"));
        QCOMPARE(s.panel()->chartSeries()->at(7).y(), 0.0);
        enter(QStringLiteral("5"));   // post-dated cheque
        enter();
        enter();
        enter(QStringLiteral("14/02/2027"));
        enter(QStringLiteral("30"));
        enter(QStringLiteral("3"));
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(focused(), grid);
        const auto pay = [&](const char *docnro, const char *value) {
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 1)->text() == QLatin1String(docnro))
                    grid->setCurrentCell(r, 0);
            insertKey(grid);
            enter(QLatin1String(value));
            enter();
            settle();
        };
        pay("104", "20");
        QCOMPARE(s.state(), CustomerReceiptsScreen::State::Header);
        QCOMPARE(s.panel()->chartSeries()->at(7).y(), 30.0);
        pay("102", "10");
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(val("SELECT PREDAT FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 30.0);
    }

    // The header's look-ups (Insert) show the rules' reads: the settlement types, the banks and
    // the chosen bank's deposit slips; a slip chosen brings its latest date.
    void headerLookups()
    {
        const QDate older = kToday.addDays(-10), later = kToday.addDays(-2);
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (3, :O, 7, 'Banco Tres', 150.5), "
            "(3, :L, 7, 'Banco Tres', 20), (3, :O, 8, 'Banco Tres', 10), (900, :O, 9, 'Caixa', 5)",
            {{":O", older}, {":L", later}});
        QHash<QString, QList<QStringList>> shown;
        accounts::ReceiptScreen::lookupAnswer = [&](const QString &title, const QList<QStringList> &rows) -> std::optional<QString> {
            shown.insert(title, rows);
            if (title == QLatin1String("Seleccionar Tipo de Documento"))
                return QStringLiteral("1");
            if (title == QLatin1String("Procurar"))
                return QStringLiteral("3");
            return QStringLiteral("7");
        };
        struct Reset {
            ~Reset() { accounts::ReceiptScreen::lookupAnswer = nullptr; }
        } reset;
        CustomerReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("14/12/2026"));
        enter();
        enter(QStringLiteral("1"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_TipDoc"));
        insertKey(focused());
        const QList<QStringList> types = shown.value(QStringLiteral("Seleccionar Tipo de Documento"));
        QCOMPARE(types.size(), 7);
        QCOMPARE(types.first(), (QStringList{QStringLiteral("1"), QStringLiteral("Cheque")}));
        QCOMPARE(child<QLineEdit>(&s, "Edit_TipDoc")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_TipDoc")->text(), QStringLiteral("Cheque"));

        auto *bank = child<QLineEdit>(&s, "Edit_BncNro");
        bank->setFocus();
        settle();
        insertKey(bank);
        QCOMPARE(shown.value(QStringLiteral("Procurar")),
                 (QList<QStringList>{{QStringLiteral("3"), QStringLiteral("Banco Tres")}, {QStringLiteral("900"), QStringLiteral("Caixa")}}));
        QCOMPARE(bank->text(), QStringLiteral("3"));
        QCOMPARE(child<QLabel>(&s, "Label_Banco")->text(), QStringLiteral("Banco Tres"));

        auto *slip = child<QLineEdit>(&s, "Edit_DepNro");
        slip->setFocus();
        settle();
        insertKey(slip);
        const QList<QStringList> slips = shown.value(QStringLiteral("Localizar Depósito"));
        QCOMPARE(slips.size(), 3);   // bank 3's only, by date and number
        QStringList numbers, values;
        for (const QStringList &r : slips) {
            numbers << r.at(0);
            values << r.at(3);
        }
        QCOMPARE(numbers, (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("7")}));
        QCOMPARE(values, (QStringList{QStringLiteral("150,50"), QStringLiteral("10,00"), QStringLiteral("20,00")}));
        QCOMPARE(slip->text(), QStringLiteral("7"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_DatDeposito")->text(), formatData(later));
    }

    void deletionScreen()
    {
        run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, BANCO, TIPDOCLIQ, TIPOPAG, VALTOT, TIPOREC, NRODEPOSITO, TESDOCNRO) VALUES "
            "(20260001, 1, :D, 0, 3, 'L', 20, 'N', 0, 0), (20260002, 1, :D, 55, 3, 'L', 30, 'N', 0, 0)",
            {{":D", kToday}});
        {
            ReceiptDeletionScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            settle();
            QCOMPARE(s.grid()->rowCount(), 2);
            QCOMPARE(s.grid()->currentRow(), 1);   // the last receipt
            QVERIFY(s.deleteButton()->isHidden());   // no grant to delete
        }
        grantDeletion();
        rights::clearGrants();
        ReceiptDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QVERIFY(!s.deleteButton()->isHidden());
        msgs->script.answers = {false};
        s.deleteCurrent();
        QCOMPARE(msgs->script.last(), QStringLiteral("Eliminação do Recibo !!! Confirma ?"));
        QCOMPARE(count("CLICOBREC"), 2);
        msgs->script.answers = {true};
        s.deleteCurrent();
        QCOMPARE(count("CLICOBREC"), 1);
        QCOMPARE(s.grid()->rowCount(), 1);
        QCOMPARE(s.grid()->item(0, 0)->text(), QStringLiteral("20260001"));
    }
};

RZ_TEST_MAIN(tst_receipt_screens, TstReceiptScreens)
#include "tst_receipt_screens.moc"
