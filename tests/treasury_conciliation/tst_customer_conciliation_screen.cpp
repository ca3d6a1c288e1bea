// The customer conciliation screen offscreen: the customer and the advance from the keyboard, a
// line settled from the grid with its message shown after the write, a line above the free
// amount refused, the undo from the conciliated lines, and beside the documents the settlement
// lines of the current one and the customer's ageing row, shown again after each line and undo.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/money.h"
#include "platform/ui/messages.h"
#include "tests/support/real_boxes.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_receipts/fixture.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/customer_advances.h"
#include "treasury/advances/screens/customer_conciliation.h"

using namespace rz;
using test::child;
using test::enter;
using test::focused;
using test::settle;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace rfx;

namespace {

// Saves an advance of the given amount for customer 2, dated kToday, through the same rules object
// the program uses instead of raw SQL. The customer is fixed, so the tests must add their
// documents for customer 2 and type "2" in the screen.
void screenAdvance(int recibo, double valor)
{
    CustomerAdvances as(club(), kToday, false);
    CustomerAdvance a;
    a.receipt.recibo = recibo;
    a.receipt.datemi = kToday;
    a.receipt.cliente = 2;
    // The call stays outside the Q_ASSERT because it also receives the address of the receipt's
    // type; inside, it would vanish in builds where asserts are compiled out.
    const QString refused = as.checkSettlementType(QStringLiteral("2"), &a.receipt.tipo);
    Q_ASSERT(refused.isEmpty());
    a.receipt.datdocliq = a.receipt.datvencliq = kToday;
    a.receipt.valtot = Money8::fromDouble(valor);
    a.receipt.banco = 900;
    // The test picks the receipt number itself, so it is reserved in the receipts series before
    // the save.
    SettlementNumbering(club(), NumberSeries::Receipts).reserve(recibo, kToday, kYear);
    as.save(a);
}

// Settles after the click, so the caller's next check reads the screen once the key has taken
// effect.
void key(QWidget *w, Qt::Key k)
{
    QTest::keyClick(w, k);
    settle();
}

// The panel shows the customer's stored ageing row; returns its amounts as shown.
QString panelMatchesRow(CustomerConciliationScreen &s)
{
    QStringList shown;
    const PartyAgeingRow row = ageingRow(club(), Side::Customer, 2);
    // Amounts are compared as formatted text, since that is what the panel exposes. A mismatch
    // returns a marker, "bucket 2: ..." or "total", instead of failing here, so a caller has to
    // test for those words before trusting the text.
    for (int i = 0; i < 7; ++i)
        if (s.ageingPanel()->amountText(i) != formatValor(row.buckets[i].toDouble()))
            return QStringLiteral("bucket %1: %2").arg(i).arg(s.ageingPanel()->amountText(i));
    // Index 7 is the total, after the seven buckets 0 to 6.
    if (s.ageingPanel()->amountText(7) != formatValor(row.total().toDouble()))
        return QStringLiteral("total");
    for (int i = 0; i < 8; ++i)
        shown << s.ageingPanel()->amountText(i);
    return shown.join(QLatin1Char(' '));
}

} // namespace

// Each test seeds an advance and documents, drives a fresh screen by keyboard, then compares the
// widgets, the scripted messages and the stored rows. The databases are created once for the whole
// class; init() runs before each test.
class TstCustomerConciliationScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Renewed for each test, so script.last() cannot return a message left by the previous one.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        setUp();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    // Advance 500 against one document of 300: the line pays the document and leaves 200 free, and
    // the undo brings back 500.
    void settleAndUndo()
    {
        screenAdvance(20260001, 500);
        addDocument(2, 1, 10, 300, kToday, 0, 2);
        CustomerConciliationScreen s;
        s.show();
        // Focus is checked from here on, so the window has to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_CliNro"));
        // An unknown customer is refused with a message, and the next entry goes into the same
        // field.
        enter(QStringLiteral("9"));
        QCOMPARE(msgs->script.last(), QStringLiteral("CLIENTE INEXISTENTE !!"));
        enter(QStringLiteral("2"));
        QCOMPARE(child<QLabel>(&s, "Label_CliNom")->text(), QStringLiteral("PADARIA NOVA"));
        // The customer's advance is proposed without being typed.
        QCOMPARE(child<QLineEdit>(&s, "Edit_RecNro")->text(), QStringLiteral("20260001"));
        enter();
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(focused(), grid);
        QCOMPARE(grid->rowCount(), 1);
        // The customer's own column titles, not the supplier screen's.
        QStringList titles;
        for (int c = 0; c < grid->columnCount(); ++c)
            titles << grid->horizontalHeaderItem(c)->text();
        QCOMPARE(titles, (QStringList{"TD", "Doc.Nº", "Dat.Emi.", "Dat.Venc.", "Valor", "Saldo"}));
        key(grid, Qt::Key_Insert);
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValDoc"));
        // The proposed value is the document's whole balance.
        QCOMPARE(child<QLineEdit>(&s, "Edit_ValDoc")->text(), QStringLiteral("300,00"));
        enter();
        enter();
        // This message depends on the documents, not on the advance: no open document remains
        // although 200 of the advance is still free.
        QCOMPARE(msgs->script.last(), QStringLiteral("C/Corrente Totalmente Liquidada !! "));
        // VALPAG holds what is left of the advance: 500 - 300 = 200.
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 200.0);
        QCOMPARE(paid(10), QStringLiteral("S"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_CliNro"));

        // Chosen again, the advance shows its 200 and its line; Delete undoes the conciliation.
        enter(QStringLiteral("2"), true);
        // The lookup of the customer's advances copies the one chosen.
        child<QLineEdit>(&s, "Edit_RecNro")->clear();
        // Armed before the key press, because the modal dialog runs its own event loop and the
        // test would not get past the key to answer it.
        test::whenModal([](QWidget *d) {
            QTest::keyClick(child<QTableWidget>(d, "GridAdiantamentos"), Qt::Key_Return);
        }, "ProcurarAdiantamento");
        key(child<QLineEdit>(&s, "Edit_RecNro"), Qt::Key_Insert);
        QCOMPARE(child<QLineEdit>(&s, "Edit_RecNro")->text(), QStringLiteral("20260001"));
        enter();
        QCOMPARE(child<QLabel>(&s, "Edit_Liquidado")->text(), QStringLiteral("200,00"));
        auto *lines = child<QTableWidget>(&s, "DBGrid3");
        // The only document is now paid, and Enter lands on the conciliated lines instead of the
        // documents grid.
        QCOMPARE(focused(), lines);
        QCOMPARE(lines->rowCount(), 1);
        key(lines, Qt::Key_Delete);
        QCOMPARE(child<QLabel>(&s, "Edit_Liquidado")->text(), QStringLiteral("500,00"));
        QCOMPARE(lines->rowCount(), 0);
        QCOMPARE(paid(10), QStringLiteral("N"));
        // The undo removes the detail line as well as reopening the document.
        QCOMPARE(count("CLICOBDET"), 0);
    }

    void settlementsAndAgeing()
    {
        screenAdvance(20260001, 500);
        // 45 days overdue: its line moves the amount out of another bucket than the advance's.
        addDocument(2, 1, 10, 300, kToday.addDays(-45), 0, 2, 45);
        addDocument(2, 1, 11, 400, kToday.addDays(10), 0, 2);
        CustomerConciliationScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *tabs = child<QTabWidget>(&s, "NB");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Recebimentos"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Idade dos Saldos"));
        enter(QStringLiteral("2"));
        const QString before = panelMatchesRow(s);
        QVERIFY2(!before.startsWith(QStringLiteral("bucket")) && before != QStringLiteral("total"), qPrintable(before));
        enter();
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        auto *settlements = s.findChild<QTableWidget *>(QStringLiteral("DBGrid2"));
        QCOMPARE(settlements->rowCount(), 0);
        key(grid, Qt::Key_Insert);
        // Replaces the proposed 300, so the document is only partly settled and stays in the grid
        // with 200 open.
        enter(QStringLiteral("100"), true);
        enter();
        // Open documents remain, so focus returns to the grid and not to the customer field as
        // after a full settlement.
        QCOMPARE(focused(), grid);
        // The partly settled document shows its line; the other has none.
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(settlements->rowCount(), 1);
        QCOMPARE(settlements->item(0, 0)->text(), QStringLiteral("20260001"));
        QCOMPARE(settlements->item(0, 6)->text(), QStringLiteral("100,00"));
        grid->setCurrentCell(1, 0);
        QCOMPARE(settlements->rowCount(), 0);
        const QString afterLine = panelMatchesRow(s);
        // The expected amount is read from the stored row, in the 30 to 60 day column where a
        // document 45 days overdue falls.
        QVERIFY2(afterLine.contains(formatValor(val("SELECT DEB3060 FROM CLIVALCOB WHERE CODIGO = 2").toDouble())), qPrintable(afterLine));
        QVERIFY2(afterLine != before, qPrintable(afterLine));

        // The undo rebuilds the row; the panel follows and the documents' page comes back.
        tabs->setCurrentIndex(2);
        // Pressed with the ageing page in front; from page 0 the check on the current tab would
        // prove nothing.
        key(child<QTableWidget>(&s, "DBGrid3"), Qt::Key_Delete);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(count("CLICOBDET"), 0);
        const QString afterUndo = panelMatchesRow(s);
        QVERIFY2(afterUndo != afterLine, qPrintable(afterUndo));
        QCOMPARE(settlements->rowCount(), 0);

        // No ageing row: every amount 0 and no chart.
        run("DELETE FROM CLIVALCOB");
        // The row was deleted behind the screen's back, so the customer is cancelled and entered
        // again to make the panel read it anew.
        s.cancel();
        settle();
        enter(QStringLiteral("2"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(s.ageingPanel()->amountText(i), formatValor(0));
        QVERIFY(!s.ageingPanel()->chartShown());
    }

    // Advance 100 against a document of 250: the proposed value exceeds the free amount and is
    // refused, then exactly 100 is accepted.
    void lineAboveTheFreeAmount()
    {
        screenAdvance(20260001, 100);
        addDocument(2, 1, 10, 250, kToday, 0, 2);
        CustomerConciliationScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("2"));
        enter();
        key(child<QTableWidget>(&s, "DBGrid1"), Qt::Key_Insert);
        QCOMPARE(child<QLineEdit>(&s, "Edit_ValDoc")->text(), QStringLiteral("250,00"));
        enter();
        enter();
        QVERIFY2(msgs->script.last().startsWith(QStringLiteral("NÃO PODE ULTRAPASSAR O VALOR DE LIQUIDAÇÃO !!! <ENTER> ")), qPrintable(msgs->script.last()));
        // The refusal keeps the user in the value field and writes no line.
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValDoc"));
        QCOMPARE(count("CLICOBDET"), 0);
        enter(QStringLiteral("100"), true);
        enter();
        // 150 of the document is still open, so the plain message appears even though the advance
        // is used up.
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(open(10), 150.0);
        QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 0.0);
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class is declared in this .cpp and
// not in a header.
RZ_TEST_MAIN(tst_customer_conciliation_screen, TstCustomerConciliationScreen)
#include "tst_customer_conciliation_screen.moc"
