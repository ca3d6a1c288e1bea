// The customer advance's and its conciliation's look-ups and pop-up menus walked as the user
// reaches them, each screen opened by its menu command: the advance's "Seleccionar Tipo de
// Documento", VAT and bank "Procurar" and "Seleccione o Depósito" (Insert, or the field's pop-up
// menu); the conciliation's "Procurar" on the advance, "Efectuar Pagamento" on the documents and
// "Eliminar Conciliação" on the conciliated lines. The advance screens of both sides share these.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/rules/reference_tables.h"
#include "shell/rules/form_codes.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_receipts/fixture.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/customer_advances.h"
#include "treasury/advances/screens/advance_commands.h"
#include "treasury/advances/screens/conciliation_commands.h"
#include "treasury/banks/rules/deposits.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace rfx;
using test::byKey;
using test::byMenu;
using test::PopupBy;

// Drives the real advance and conciliation screens with simulated keys and mouse, checking that
// each look-up or pop-up menu is offered on its field and that its choice lands in the expected
// field or label. The database and the command registrations are made once for the class, while
// the rows and the message script are renewed before each test. One test fills in a new advance
// field by field; the other stores an advance through the rules, then pays an invoice from it and
// undoes that on screen. Both depend on the order in which the screens move the focus.
class TstAdvancePopups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    // The commands have to be registered before a test runs, because the tests open their screens
    // by form code.
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        registerAdvanceCommands();
        registerConciliationCommands();
    }
    // The rows here are what the walks choose from: VAT codes 2 and 5, and slip 7 of bank 3. IVA
    // is emptied first so that it holds just these two codes.
    void init()
    {
        setUp();
        run("DELETE FROM IVA");
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23), (5, 6)");
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (3, :D, 7, 'Banco Tres', 10)", {{":D", kToday}});
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void advance()
    {
        // A check that fails inside the lambda returns from the lambda only, so a statement added
        // after onScreen() would still run.
        QVERIFY(test::onScreen(forms::customerAdvances, [&](QDialog *s) {
            test::LookupAnswers answers;
            // Focus may arrive only once pending events are handled, so the check retries before
            // anything is typed.
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_DatRec"));
            // From here the Enters follow the screen's field order: date, number, customer 2, then
            // the document type. A field added or moved in the screen shifts every later entry.
            test::enterIn(s, QStringLiteral("14/12/2026"));
            test::enterIn(s);   // the number
            test::enterIn(s, QStringLiteral("2"));
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_TipDoc"));
            test::menusShow(s, {{"Edit_TipDoc", {QStringLiteral("Seleccionar Tipo de Documento")}}});
            answers.choose(QStringLiteral("CODIGO"), 1);   // a cheque
            test::walk(s, answers,
                       {{"Edit_TipDoc", byKey(QKeySequence(Qt::Key_Insert)), tables::reftables::settlementTypeLookupSql(false), "Label_TipDoc",
                         QStringLiteral("Cheque")}});
            test::enterIn(s);   // the type chosen
            test::enterIn(s, QStringLiteral("CH-9"));
            test::enterIn(s);   // document date
            test::enterIn(s);   // due date
            test::enterIn(s, QStringLiteral("50"));
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_CodIva"));
            test::menusShow(s, {{"Edit_CodIva", {QStringLiteral("Procurar")}}});
            answers.choose(QStringLiteral("CODIGO"), 5);
            // Code 5 is taken through the menu and code 2 by Insert just below, so the second walk
            // cannot pass on the value left by the first.
            test::walk(s, answers, {{"Edit_CodIva", byMenu(PopupBy::MenuKey, QStringLiteral("Procurar")), commercial::lookups::vatCodes(), "Edit_CodIva", QStringLiteral("5")}});
            answers.choose(QStringLiteral("CODIGO"), 2);
            test::walk(s, answers, {{"Edit_CodIva", byKey(QKeySequence(Qt::Key_Insert)), commercial::lookups::vatCodes(), "Edit_CodIva", QStringLiteral("2")}});
            test::menusShow(s, {{"Edit_BncNro", {QStringLiteral("Procurar")}}});
            // The bank comes before the deposit, as the slips are listed by bank: the 3 chosen
            // here is the :WBANCO expected below.
            answers.choose(QStringLiteral("CODIGO"), 3);
            test::walk(s, answers,
                       {{"Edit_BncNro", byMenu(PopupBy::ShiftF10, QStringLiteral("Procurar")), tables::reftables::bankLookupSql(), "Label_Banco",
                         QStringLiteral("Banco Tres")}});
            test::menusShow(s, {{"Edit_DepNro", {QStringLiteral("Seleccione o Depósito")}}});
            answers.choose({}, {});
            answers.params = {{QStringLiteral(":WBANCO"), 3}};
            test::walk(s, answers,
                       {{"Edit_DepNro", byMenu(PopupBy::RightButton, QStringLiteral("Seleccione o Depósito")), treasury::Deposits::slipsOfBankSql(),
                         "Edit_DepNro", QStringLiteral("7")},
                        {"Edit_DepNro", byKey(QKeySequence(Qt::Key_Insert)), treasury::Deposits::slipsOfBankSql(), "Edit_DepNro", QStringLiteral("7")}});
        }));
    }

    void conciliation()
    {
        CustomerAdvances as(club(), kToday, false);
        CustomerAdvance a;
        a.receipt.recibo = 20260001;
        a.receipt.datemi = kToday;
        a.receipt.cliente = 2;
        QVERIFY(as.checkSettlementType(QStringLiteral("2"), &a.receipt.tipo).isEmpty());
        a.receipt.datdocliq = a.receipt.datvencliq = kToday;
        a.receipt.valtot = Money8::fromDouble(500);
        a.receipt.banco = 900;
        // The number is reserved before save(), in the same order as the receipts and advances of
        // the other conciliation tests.
        SettlementNumbering(club(), NumberSeries::Receipts).reserve(a.receipt.recibo, kToday, kYear);
        as.save(a);
        // Invoice 10 is of 300, below the advance's 500, so it can be paid whole and still leave a
        // free amount to check.
        addDocument(2, 1, 10, 300, kToday, 0, 2);
        QVERIFY(test::onScreen(forms::customerConciliation, [&](QDialog *s) {
            test::LookupAnswers answers;
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_CliNro"));
            test::enterIn(s, QStringLiteral("2"));
            auto *number = test::child<QLineEdit>(s, "Edit_RecNro");
            test::menusShow(s, {{"Edit_RecNro", {QStringLiteral("Procurar")}}});
            // The customer's free advances, the one chosen by Enter on the list.
            number->clear();
            // Set up before the walk, because the menu entry opens the list as a modal dialog, and
            // the key must reach it while it is open. The number field was cleared first, so the
            // number found there afterwards comes from the list.
            test::whenModal([](QWidget *d) { QTest::keyClick(test::child<QTableWidget>(d, "GridAdiantamentos"), Qt::Key_Return); },
                            "ProcurarAdiantamento");
            test::walk(s, answers, {{"Edit_RecNro", byMenu(PopupBy::RightButton, QStringLiteral("Procurar")), {}, "Edit_RecNro", QStringLiteral("20260001")}});
            test::workIn(number);
            test::enterIn(s);
            auto *grid = test::child<QTableWidget>(s, "DBGrid1");
            QTRY_COMPARE(test::focusIn(s), static_cast<QWidget *>(grid));
            test::menusShow(s, {{"DBGrid1", {QStringLiteral("Efectuar Pagamento")}}});
            // The payment proposed is the document's whole open amount, 300,00, which the
            // advance's 500 covers.
            test::walk(s, answers, {{"DBGrid1", byMenu(PopupBy::ShiftF10, QStringLiteral("Efectuar Pagamento")), {}, "Edit_ValDoc", QStringLiteral("300,00")}});
            test::enterIn(s);
            test::enterIn(s);
            // The line is already stored at this point, with the screen still open: 500 less 300
            // leaves 200 free.
            QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 200.0);
            // Chosen again, the conciliated line goes by "Eliminar Conciliação".
            test::enterIn(s, QStringLiteral("2"), true);
            test::enterIn(s);
            auto *lines = test::child<QTableWidget>(s, "DBGrid3");
            QCOMPARE(lines->rowCount(), 1);
            test::menusShow(s, {{"DBGrid3", {QStringLiteral("Eliminar Conciliação")}}});
            // Removing the line gives its 300 back to the 200 left, so the screen shows 500,00
            // again.
            test::walk(s, answers, {{"DBGrid3", byMenu(PopupBy::MenuKey, QStringLiteral("Eliminar Conciliação")), {}, "Edit_Liquidado", QStringLiteral("500,00")}});
            QCOMPARE(lines->rowCount(), 0);
            // The restored amount is read from the table as well, since the field on screen alone
            // would not prove that the undo was written.
            QCOMPARE(val("SELECT VALPAG FROM CLICOBREC WHERE RECIBO = 20260001").toDouble(), 500.0);
        }));
    }
};

RZ_TEST_MAIN(tst_advance_popups, TstAdvancePopups)
#include "tst_advance_popups.moc"
