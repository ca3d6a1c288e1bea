// The customer receipt's look-ups and pop-up menus walked as the user reaches them, the screen
// opened by its menu command: the customer's two searches, "Seleccionar Tipo de Documento",
// "Procurar" on the bank and "Localizar Depósito" (Insert, or the field's pop-up menu), and
// "Efectuar Pagamento" on the list once the receipt is open; the deposit lists' banks look up by
// "Procurar". Every read runs on the database.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "common/accounts/screens/receipt_screen.h"
#include "fixture.h"
#include "platform/core/dates.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/accounts/rules/reports/deposit_lists.h"
#include "treasury/accounts/screens/receipts/customer_receipts.h"
#include "treasury/accounts/screens/receipts/receipt_commands.h"
#include "treasury/accounts/screens/reports/report_commands.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rfx;
using test::byKey;
using test::byMenu;
using test::PopupBy;

// Drives two dialogs through one walking helper: a step names a field, the gesture that opens its
// look-up, the title or SQL expected, the widget to read afterwards and the text it must show. The
// databases and the screens' commands are set up once, while documents, slips, rights and scripted
// messages are renewed before each test. The receipt test depends on its order, since a field is
// reached only after the earlier ones are filled; the deposit lists need just a grant and two bank
// fields.
class TstReceiptPopups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        registerReceiptCommands();
        registerCurrentAccountReportCommands();
    }
    void init()
    {
        setUp();
        // A test starts with no row in APLICACAODET; the one that needs a grant gives it itself,
        // after this has run.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        // One open document of 100, the same amount the receipt later settles. The rebuild comes
        // after it so that the customer's side takes it in.
        addDocument(1, 1, 101, 100, kToday.addDays(5));
        rebuildSide(club(), Side::Customer, kToday);
        // Bank 3's slip 7 is the one the receipt finds, and its date, three days before kToday, is
        // what the deposit date must show.
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (3, :D, 7, 'Banco Tres', 150.5), (900, :D, 9, 'Caixa', 5)",
            {{":D", kToday.addDays(-3)}});
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void receipt()
    {
        // A failed check inside the lambda returns from the lambda only, not from the test
        // function.
        QVERIFY(test::onScreen(forms::customerReceipts, [&](QDialog *s) {
            test::LookupAnswers answers;
            // The header's look-ups list their rows themselves: the title is seen, the first row taken.
            rz::accounts::ReceiptScreen::lookupAnswer = [&](const QString &title, const QList<QStringList> &rows) -> std::optional<QString> {
                answers.reads << title;
                // The first cell is the key typed into the field, such as 3 for Banco Tres. An
                // empty list chooses nothing, as first() must not be called on it.
                return rows.isEmpty() ? std::nullopt : std::optional<QString>(rows.first().first());
            };
            // The static hook holds references to answers, a local. The guard, declared later, is
            // destroyed first, even when a check returns early.
            const auto reset = qScopeGuard([] { rz::accounts::ReceiptScreen::lookupAnswer = nullptr; });
            auto *grid = test::child<QTableWidget>(s, "DBGrid1");
            QVERIFY(ui::popupCaptions(grid).isEmpty());   // no receipt open
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_DatRec"));
            test::enterIn(s, formatData(kToday));
            // Enter on the proposed number opens the receipt; only then does the customer take the
            // focus.
            test::enterIn(s);
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_CliNro"));
            test::menusShow(s, {{"Edit_CliNro", {QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")}}});
            // The customer search answers through the row whose CODIGO is 1, not through the hook
            // above, so its step expects SQL instead of a title.
            answers.choose(QStringLiteral("CODIGO"), 1);
            test::walk(s, answers,
                       {{"Edit_CliNro", byKey(QKeySequence(Qt::CTRL | Qt::Key_Insert)), customersLookupSql(true), "Label_Cliente",
                         QStringLiteral("CAFE")}});
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_TipDoc"));
            test::menusShow(s, {{"Edit_TipDoc", {QStringLiteral("Seleccionar Tipo de Documento")}}});
            // The first type is Cheque, which leaves the bank to be looked up; cash would preset
            // it to 900.
            test::walk(s, answers,
                       {{"Edit_TipDoc", byKey(QKeySequence(Qt::Key_Insert)), QStringLiteral("Seleccionar Tipo de Documento"), "Label_TipDoc",
                         QStringLiteral("Cheque")}});
            test::enterIn(s);   // the type chosen
            test::enterIn(s);   // document number
            test::enterIn(s);   // issue date
            test::enterIn(s);   // due date
            test::enterIn(s, QStringLiteral("100"));
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_BncNro"));
            test::menusShow(s, {{"Edit_BncNro", {QStringLiteral("Procurar")}}});
            test::walk(s, answers,
                       {{"Edit_BncNro", byMenu(PopupBy::RightButton, QStringLiteral("Procurar")), QStringLiteral("Procurar"), "Label_Banco",
                         QStringLiteral("Banco Tres")}});
            test::menusShow(s, {{"Edit_DepNro", {QStringLiteral("Localizar Depósito")}}});
            // The same look-up is walked twice: Insert checks the slip number, Shift+F10 the date
            // that comes with it.
            test::walk(s, answers,
                       {{"Edit_DepNro", byKey(QKeySequence(Qt::Key_Insert)), QStringLiteral("Localizar Depósito"), "Edit_DepNro", QStringLiteral("7")},
                        {"Edit_DepNro", byMenu(PopupBy::ShiftF10, QStringLiteral("Localizar Depósito")), QStringLiteral("Localizar Depósito"),
                         "Edit_DatDeposito", formatData(kToday.addDays(-3))}});
            test::enterIn(s);   // the slip
            test::enterIn(s);   // its date
            // The cast gives both sides of the comparison the same pointer type.
            QTRY_COMPARE(test::focusIn(s), static_cast<QWidget *>(grid));
            test::menusShow(s, {{"DBGrid1", {QStringLiteral("Efectuar Pagamento")}}});
            // Insert starts a payment here, so no look-up is expected. The value proposed is the
            // whole document, 100 against the 100 being settled.
            test::walk(s, answers, {{"DBGrid1", byKey(QKeySequence(Qt::Key_Insert)), {}, "Edit_ValDoc", QStringLiteral("100,00")}});
            QCOMPARE(static_cast<CustomerReceiptsScreen *>(s)->state(), CustomerReceiptsScreen::State::Paying);
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_ValDoc"));
        }));
    }

    void depositLists()
    {
        test::grant(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Relacao de Depositos"), QStringLiteral("SSSSSSSSS"),
                    QStringLiteral("ANA"));
        QVERIFY(test::onScreen(forms::depositLists, [&](QDialog *s) {
            test::LookupAnswers answers;
            test::menusShow(s, {{"Edit_Banco1", {QStringLiteral("Procurar")}}, {"Edit_Banco2", {QStringLiteral("Procurar")}}});
            // The two fields expect different banks, 3 and then 900, so a value put in the wrong
            // field would show.
            test::walk(s, answers, {{"Edit_Banco1", byKey(QKeySequence(Qt::Key_Insert)), DepositLists::bankLookupSql(), "Edit_Banco1", QStringLiteral("3")}});
            answers.choose(QStringLiteral("CODIGO"), 900);
            test::walk(s, answers,
                       {{"Edit_Banco2", byMenu(PopupBy::MenuKey, QStringLiteral("Procurar")), DepositLists::bankLookupSql(), "Edit_Banco2",
                         QStringLiteral("900")}});
        }));
    }
};

RZ_TEST_MAIN(tst_receipt_popups, TstReceiptPopups)
#include "tst_receipt_popups.moc"
