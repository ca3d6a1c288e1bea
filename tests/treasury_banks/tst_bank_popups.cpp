// The bank screens' look-ups, keys and pop-up menus walked as the user reaches them: each screen
// opened by its menu command, each control triggered by its key and by its pop-up menu (right
// button, Menu key, Shift+F10), what opens seen, and the look-ups' reads run on the database. The
// banks' postal code and accounts, the movement types, the treasury parameters, the movement
// register's list and entry fields, the reconciliation with its value date, the statement's bank
// and the held movements' deposit confirmation.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "fixture.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"
#include "treasury/banks/screens/bank_movements.h"
#include "treasury/banks/screens/screens.h"

using namespace rz;
using namespace rz::treasury;
using namespace fx;

using test::byKey;
using test::byMenu;
using test::PopupBy;

namespace {

// The keys shared by several cases: in these screens Insert mostly looks up or confirms, and F7
// cancels an entry.
const QKeySequence kIns(Qt::Key_Insert), kCtrlIns(Qt::CTRL | Qt::Key_Insert), kF7(Qt::Key_F7);

// A movement of 40.00 dated on the work date and due `days` later: 9 days from 15/03/2024 gives
// 24/03/2024. It reads the session's date, so it must be called after reset().
MovementInput movement(const QString &type, int bank, int days = 0)
{
    MovementInput m;
    m.tipomov = type;
    m.banco = bank;
    m.datdoc = m.dataux = session::DataTrabalho;
    m.vencaux = session::DataTrabalho.addDays(days);
    m.valor = Money8::fromDouble(40);
    return m;
}

} // namespace

// The cases share one set of databases, made once, while rows, rights and scripted messages are
// renewed before each case, so no case depends on another's order. A case grants its right, adds
// its own rows, opens the screen and checks it from inside the callback. A failed check in a
// callback or helper leaves just that function, not the whole case.
class TstBankPopups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Holds the answers given to message boxes and the last text shown. It is renewed for each
    // case, so an unused answer cannot reach the next one.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        // Screens are opened by their menu command, so the commands have to be registered before
        // the first case runs.
        registerTreasuryBanksCommands();
    }
    void init()
    {
        // The common treasury comes first; the loop below then empties further tables that the
        // fixture leaves alone, so the rows a case adds there are the only ones.
        reset();
        for (const char *t : {"CLB_CODPOSTAL", "CLB_PAISES", "BANCOSTABSALDOS", "FORNECEDORES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // This table is in the general database, not the club's, so it needs its own connection.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        // With the grants cleared, a screen's rights come from what the case itself grants before
        // opening it.
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    // The scripted messages are released here rather than with the test object, so they do not
    // outlive the case they were set for.
    void cleanup() { msgs.reset(); }

    // The bank's postal code: "Localizar Código Postal" by code (Insert), "Procura Alfabética" by
    // locality (Ctrl+Insert), while the bank is changed; the accounts' list deletes an account by
    // Delete or "Eliminar Conta", account "0" refused.
    void banks()
    {
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Bancos"));
        run(QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')"));
        // The rows are chosen so that the two orders start differently: by code the first is
        // 1000-001 Lisboa, by locality it is 4000-001 Amadora. With no row chosen the look-up
        // returns the first one, so the result tells which order was read.
        run(QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, CODPAIS) VALUES "
                           "(1, '1000-001', 'Lisboa', 1), (2, '4000-001', 'Amadora', 1), (3, '2000-001', 'Santarém', 1)"));
        run(QStringLiteral("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Ordem'), ('1', 'Prazo')"));
        QVERIFY(test::onScreen(forms::banks, [&](QDialog *s) {
            test::LookupAnswers answers;
            auto *cp = test::child<QLineEdit>(s, "Edit_CodPostal");
            QVERIFY(ui::popupCaptions(cp).isEmpty());   // browsing: nothing to look up
            auto *banks = test::child<QTableView>(s, "DBGrid1");
            banks->setFocus();
            test::settle();
            QTest::keyClick(banks, Qt::Key_Return);   // the first bank changed
            test::settle();
            test::menusShow(s, {{"Edit_CodPostal", {QStringLiteral("Localizar Código Postal"), QStringLiteral("Procura Alfabética")}}});
            const QString byCode = banktables::postalCodeLookupSql(false), byLocality = banktables::postalCodeLookupSql(true);
            // The steps alternate between the two orders, so from the second step on the expected
            // row differs from the one the step before left. A trigger that opened nothing could
            // not pass on an old value.
            test::walk(s, answers,
                       {{"Edit_CodPostal", byKey(kIns), byCode, "Edit_CodPostal", QStringLiteral("1000-001")},
                        {"Edit_CodPostal", byKey(kCtrlIns), byLocality, "Label_CP0", QStringLiteral("Amadora")},
                        {"Edit_CodPostal", byMenu(PopupBy::RightButton, QStringLiteral("Localizar Código Postal")), byCode, "Edit_CodPostal",
                         QStringLiteral("1000-001")},
                        {"Edit_CodPostal", byMenu(PopupBy::ShiftF10, QStringLiteral("Procura Alfabética")), byLocality, "Edit_CodPostal",
                         QStringLiteral("4000-001")}});
            // The order by locality must end with the code, so that places of the same name still
            // come in a fixed order.
            QVERIFY(!byLocality.contains(QStringLiteral("CPOS.CODPOSTAL ORDER")) && byLocality.endsWith(QStringLiteral("CPOS.LOCALIDADE, CPOS.CODPOSTAL")));

            // The accounts of the bank: account "1" goes by Delete, account "0" is refused.
            auto *accounts = test::child<QTableView>(s, "DBGrid2");
            test::menusShow(s, {{"DBGrid2", {QStringLiteral("Eliminar Conta")}}});
            // The lowest code is bank 1, the row that Enter opened above.
            const int bank = val(QStringLiteral("SELECT MIN(CODIGO) FROM BANCOS")).toInt();
            // Counts in the table itself, so a row that merely vanished from the grid would not
            // pass as deleted.
            const auto count = [bank] {
                return val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = :B"), {{":B", bank}}).toInt();
            };
            const int before = count();
            QCOMPARE(before, 2);   // accounts "0" and "1" of bank 1
            accounts->setFocus();
            // Row 1 is account "1" and row 0 is account "0"; the deletion acts on the current row,
            // so it is set before the key is sent.
            accounts->setCurrentIndex(accounts->model()->index(1, 0));
            msgs->script.answers = {true};
            QVERIFY(test::fire(accounts, byKey(QKeySequence(Qt::Key_Delete))));
            QCOMPARE(count(), 1);
            accounts->setFocus();
            accounts->setCurrentIndex(accounts->model()->index(0, 0));
            // The answer is again true, so the account cannot survive through a "no": the refusal
            // text and the unchanged count show that the rule itself stopped it.
            msgs->script.answers = {true};
            QVERIFY(test::fire(accounts, byMenu(PopupBy::MenuKey, QStringLiteral("Eliminar Conta"))));
            QCOMPARE(msgs->script.last(), QStringLiteral("Não pode eliminar a Conta de Depósitos à Ordem"));
            QCOMPARE(count(), 1);
        }));
    }

    // The movement types: "Procurar" on the account kind and on the counter-movement.
    void movementTypes()
    {
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Movimentos - Bancos"));
        // The account kinds have their own table, which supplies the description the label shows
        // for a code, such as "Prazo" for "1".
        run(QStringLiteral("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Ordem'), ('1', 'Prazo')"));
        QVERIFY(test::onScreen(forms::movementTypes, [&](QDialog *s) {
            test::LookupAnswers answers;
            auto *list = test::child<QTableView>(s, "DBGrid1");
            list->setFocus();
            test::settle();
            QTest::keyClick(list, Qt::Key_Return);   // the first type changed
            test::settle();
            test::menusShow(s, {{"Edit_Classif", {QStringLiteral("Procurar")}}, {"Edit_Reflex", {QStringLiteral("Procurar")}}});
            // The choice stays in force until it is replaced, since a walk clears the recorded
            // reads but not the chosen row. Both steps below therefore get kind "1".
            answers.choose(QStringLiteral("CLASSIF"), QStringLiteral("1"));
            test::walk(s, answers,
                       {{"Edit_Classif", byKey(kIns), banktables::accountKindsSql(), "Label_Classif", QStringLiteral("Prazo")},
                        {"Edit_Classif", byMenu(PopupBy::MenuKey, QStringLiteral("Procurar")), banktables::accountKindsSql(), "Edit_Classif",
                         QStringLiteral("1")}});
            // The column changes with the look-up: this read is matched on CODIGO. Left on CLASSIF
            // "1", the choice would return the first type of that kind instead of XYZ.
            answers.choose(QStringLiteral("CODIGO"), QStringLiteral("XYZ"));
            test::walk(s, answers,
                       {{"Edit_Reflex", byKey(kIns), banktables::movementTypeLookupSql(), "Edit_Reflex", QStringLiteral("XYZ")},
                        {"Edit_Reflex", byMenu(PopupBy::RightButton, QStringLiteral("Procurar")), banktables::movementTypeLookupSql(),
                         "Label_Reflex", QStringLiteral("Tipo XYZ")}});
        }));
    }

    // The treasury parameters' deposit type: "Procurar".
    void treasuryParameters()
    {
        test::grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Parametros Gerais"));
        QVERIFY(test::onScreen(forms::treasuryParameters, [&](QDialog *s) {
            test::LookupAnswers answers;
            test::menusShow(s, {{"Edit_TipoMov", {QStringLiteral("Procurar")}}});
            // CHQ differs from the DEP that the fixture stores, so the final check cannot pass on
            // the old value.
            answers.choose(QStringLiteral("CODIGO"), QStringLiteral("CHQ"));
            test::walk(s, answers,
                       {{"Edit_TipoMov", byKey(kIns), banktables::movementTypeLookupSql(), "Label_TipoMov", QStringLiteral("Tipo CHQ")},
                        {"Edit_TipoMov", byMenu(PopupBy::ShiftF10, QStringLiteral("Procurar")), banktables::movementTypeLookupSql(),
                         "Edit_TipoMov", QStringLiteral("CHQ")}});
        }));
        // Read once the screen has closed: the type picked in the field has to be in the table,
        // not just on the screen.
        QCOMPARE(val(QStringLiteral("SELECT TIPOMOV FROM TESPARGER")).toString().trimmed(), QStringLiteral("CHQ"));
    }

    // The movement register: the list's entries and keys; while a movement is entered, the type's
    // three look-ups, the bank's, the party kinds, the party's, and "Cancelar" (F7) on every field.
    void movementRegister()
    {
        test::grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Registo de Movimentos"));
        // The only client, as the fixture empties the table, so the party look-up further down
        // returns code 7 without a choice.
        run(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (7, 'Cliente Sete', 'C7', 0)"));
        QVERIFY(test::onScreen(forms::bankMovements, [&](QDialog *d) {
            // The cast gives access to mode() and is not checked at run time: it relies on this
            // command opening a BankMovementsScreen.
            auto *s = static_cast<BankMovementsScreen *>(d);
            test::LookupAnswers answers;
            test::menusShow(s, {{"DBGrid1",
                                 {QStringLiteral("Inserir"), QStringLiteral("Alterar"), QStringLiteral("Eliminar"), QStringLiteral("Inserir Cativos"),
                                  QStringLiteral("Alterar Cativos"), QStringLiteral("Eliminar Cativos")}}});
            test::walk(s, answers, {{"DBGrid1", byKey(kIns), {}}});
            QCOMPARE(s->mode(), BankMovementsScreen::Mode::Insert);
            // The focus may arrive a little after the key was handled, so this waits for it
            // instead of comparing once.
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_TipoMov"));
            const QString cancel = QStringLiteral("Cancelar");
            test::menusShow(s, {{"Edit_TipoMov",
                                 {QStringLiteral("Procurar"), QStringLiteral("Procura Recebimentos"), QStringLiteral("Procura Pagamentos"), cancel}}});
            // With no choice set, the first row tells the three reads apart. The receipts are CHQ,
            // DEP, PLF, RC1, REC and XYZ, so F1 gives CHQ; the payments are A, B, PAG, PLP and
            // TRF, so F2 gives A. Insert reads both kinds and also gives A. A new type in the
            // fixture that sorts earlier changes these values.
            test::walk(s, answers,
                       {{"Edit_TipoMov", byKey(kIns), banktables::movementTypeLookupSql(), "Edit_TipoMov", QStringLiteral("A")},
                        {"Edit_TipoMov", byKey(QKeySequence(Qt::Key_F1)), banktables::movementTypeLookupSql(QStringLiteral("R")), "Edit_TipoMov",
                         QStringLiteral("CHQ")},
                        {"Edit_TipoMov", byKey(QKeySequence(Qt::Key_F2)), banktables::movementTypeLookupSql(QStringLiteral("P")), "Edit_TipoMov",
                         QStringLiteral("A")},
                        {"Edit_TipoMov", byMenu(PopupBy::RightButton, QStringLiteral("Procura Recebimentos")),
                         banktables::movementTypeLookupSql(QStringLiteral("R")), "Edit_TipoMov", QStringLiteral("CHQ")},
                        {"Edit_TipoMov", byMenu(PopupBy::MenuKey, QStringLiteral("Procura Pagamentos")),
                         banktables::movementTypeLookupSql(QStringLiteral("P")), "Edit_TipoMov", QStringLiteral("A")}});
            // REC is not the first row of the read, so this also shows that a chosen row is
            // honoured.
            answers.choose(QStringLiteral("CODIGO"), QStringLiteral("REC"));
            test::walk(s, answers,
                       {{"Edit_TipoMov", byMenu(PopupBy::ShiftF10, QStringLiteral("Procurar")), banktables::movementTypeLookupSql(),
                         "Edit_TipoMov", QStringLiteral("REC")}});
            // The choice must be dropped here: no bank has the code REC, so the next look-up would
            // return no row and leave the field unfilled.
            answers.choose({}, {});
            test::menusShow(s, {{"Edit_Banco", {QStringLiteral("Procurar"), cancel}}});
            // The first row is bank 2 and not bank 1, so this read does not come in code order;
            // "Banco BDOIS" sorts before "Banco BUM".
            test::walk(s, answers,
                       {{"Edit_Banco", byKey(kIns), banktables::partyLookupSql(QStringLiteral("B")), "Edit_Banco", QStringLiteral("2")},
                        {"Edit_Banco", byMenu(PopupBy::MenuKey, QStringLiteral("Procurar")), banktables::partyLookupSql(QStringLiteral("B")),
                         "Edit_Banco", QStringLiteral("2")}});
            test::menusShow(s, {{"Edit_TipoEnt", {QStringLiteral("Banco"), QStringLiteral("Cliente"), QStringLiteral("Fornecedor"),
                                                  QStringLiteral("Entidade"), cancel}}});
            // The empty read means that no look-up may open: these triggers write the kind's
            // letter straight into the field. The last step has to leave "C", because the party
            // look-up that follows is expected to read clients.
            test::walk(s, answers,
                       {{"Edit_TipoEnt", byKey(QKeySequence(Qt::Key_F1)), {}, "Edit_TipoEnt", QStringLiteral("B")},
                        {"Edit_TipoEnt", byKey(QKeySequence(Qt::Key_F4)), {}, "Edit_TipoEnt", QStringLiteral("E")},
                        {"Edit_TipoEnt", byMenu(PopupBy::RightButton, QStringLiteral("Fornecedor")), {}, "Edit_TipoEnt", QStringLiteral("F")},
                        {"Edit_TipoEnt", byKey(QKeySequence(Qt::Key_F2)), {}, "Edit_TipoEnt", QStringLiteral("C")}});
            test::menusShow(s, {{"Edit_Entidade", {QStringLiteral("Procurar"), cancel}}});
            test::walk(s, answers,
                       {{"Edit_Entidade", byKey(kIns), banktables::partyLookupSql(QStringLiteral("C")), "Label_NomeEntidade",
                         QStringLiteral("Cliente Sete")},
                        {"Edit_Entidade", byMenu(PopupBy::ShiftF10, QStringLiteral("Procurar")), banktables::partyLookupSql(QStringLiteral("C")),
                         "Edit_Entidade", QStringLiteral("7")}});
            test::menusShow(s, {{"Edit_DocAux", {cancel}}});
            // Cancelling from a field other than the first must end the whole entry: the type is
            // emptied, the mode returns to None and no movement is written.
            test::walk(s, answers, {{"Edit_DocAux", byKey(kF7), {}, "Edit_TipoMov", {}}});
            QCOMPARE(s->mode(), BankMovementsScreen::Mode::None);
            QCOMPARE(movements(), 0);
            // Each way of cancelling, from the list's "Inserir" and "Inserir Cativos".
            test::walk(s, answers,
                       {{"DBGrid1", byMenu(PopupBy::MenuKey, QStringLiteral("Inserir")), {}},
                        {"Edit_TipoMov", byMenu(PopupBy::RightButton, cancel), {}, "Edit_TipoMov", {}},
                        {"DBGrid1", byKey(QKeySequence(Qt::Key_F12)), {}}});
            // F12 on the list starts the entry in Series mode, which is cancelled below from a
            // field of its own.
            QCOMPARE(s->mode(), BankMovementsScreen::Mode::Series);
            test::walk(s, answers, {{"Edit_Period", byMenu(PopupBy::ShiftF10, cancel), {}}});
            QCOMPARE(s->mode(), BankMovementsScreen::Mode::None);
            QVERIFY(ui::popupCaptions(test::child<QWidget>(s, "Edit_TipoMov")).isEmpty());   // offered only while entering
            // Counted again after the other cancellations, so none of them may have saved a
            // movement either.
            QCOMPARE(movements(), 0);
        }));
    }

    // The reconciliation: "Procurar" on the bank, the list's searches F1 to F5, and the value date's
    // "Confirmar" (Insert) and "Cancelar" (F7); the statement's bank field looks up the same way.
    void reconciliation()
    {
        // Two rights, because this case opens two screens one after the other.
        test::grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Reconciliacao de Movimentos"));
        test::grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Extracto de Conta"));
        // One receipt and one payment on bank 1, both dated on the work date, so the list's date
        // range takes them in. The first part of the result is the document number used to find
        // the row again.
        const int first = Posting(club()).insert(movement(QStringLiteral("REC"), 1)).first;
        const int second = Posting(club()).insert(movement(QStringLiteral("PAG"), 1)).first;
        // Reads the mark from the table, so a row counts as reconciled only once the "X" has been
        // stored.
        const auto reconciled = [](int n) { return col(n, QStringLiteral("RECONCILIADO")) == QLatin1String("X"); };
        QVERIFY(test::onScreen(forms::reconciliation, [&](QDialog *s) {
            test::LookupAnswers answers;
            test::menusShow(s, {{"Edit_Banco", {QStringLiteral("Procurar")}}});
            // Bank 1 has to be asked for, as the look-up's first row is bank 2, which has no
            // movements here. The number is compared as text.
            answers.choose(QStringLiteral("CODIGO"), 1);
            test::walk(s, answers,
                       {{"Edit_Banco", byKey(kIns), banktables::partyLookupSql(QStringLiteral("B")), "Label_NomeBanco",
                         QStringLiteral("Banco BUM")}});
            auto *list = test::child<QTableView>(s, "DBGrid1");
            QCOMPARE(list->model()->rowCount(), 2);
            // The position in this list is also the order number passed to listSql below, so the
            // captions must keep the sequence of the menu.
            QStringList orders;
            for (const char *o : {"Data Documento", "Entidade", "Tipo de Movimento", "Valor Pagamento", "Valor Recebimento"})
                orders << QStringLiteral("Procurar por : ") + QString::fromUtf8(o);
            test::menusShow(s, {{"DBGrid1", orders}});
            // The list's read names these parameters, and the look-up binds the ones it finds in
            // the text. Both dates are the work date, a range of one day that still holds the two
            // movements.
            answers.params = {{QStringLiteral(":WBANCO"), 1}, {QStringLiteral(":WCLASS"), QStringLiteral("0")},
                              {QStringLiteral(":WDATA1"), session::DataTrabalho}, {QStringLiteral(":WDATA2"), session::DataTrabalho}};
            answers.choose(QStringLiteral("DOCNRO"), second);
            // Even positions go by the pop-up menu and odd ones by their key: right button, F2,
            // Shift+F10, F4, Menu key. The read must carry the matching order number, so a caption
            // wired to another order fails.
            for (int i = 0; i < 5; ++i)
                test::walk(s, answers,
                           {{"DBGrid1", i % 2 ? byKey(QKeySequence(Qt::Key_F1 + i)) : byMenu(test::everyWay[i % 3], orders[i]),
                             Reconciliation::listSql(ReconFilter::Unreconciled, i)}});
            // Column 3 shows the type's sigla, so "SGPAG" means that the list has moved to the
            // payment returned by the search.
            QCOMPARE(list->currentIndex().siblingAtColumn(3).data().toString(), QStringLiteral("SGPAG"));   // the one chosen
            // The value date: cancelled by F7, then confirmed by its pop-up menu and by Insert.
            const auto onValueDate = [&](const test::Trigger &by) {
                // The handler is set before Space is sent, because the key opens a modal window
                // and does not return until that window closes. If the trigger left it open,
                // reject() closes it so that the case can go on and fail on its checks.
                test::whenModal(
                    [&](QWidget *d) {
                        test::menusShow(d, {{"Edit_DataValor", {QStringLiteral("Confirmar"), QStringLiteral("Cancelar")}}});
                        test::walk(d, answers, {{"Edit_DataValor", by, {}}});
                        if (d->isVisible())
                            static_cast<QDialog *>(d)->reject();
                    },
                    forms::valueDate);
                QVERIFY(test::fire(list, byKey(QKeySequence(Qt::Key_Space))));
            };
            // The payment is still the current row from the search above. After F7 it must remain
            // unreconciled, which also leaves it in place for the confirmation that follows.
            onValueDate(byKey(kF7));
            QVERIFY(!reconciled(second));
            onValueDate(byMenu(PopupBy::ShiftF10, QStringLiteral("Confirmar")));
            QVERIFY(reconciled(second));
            // The list holds unreconciled movements, so the payment has left it and the receipt is
            // now row 0. It is made current before the next Space, and after it the list is empty.
            list->setCurrentIndex(list->model()->index(0, 0));
            onValueDate(byKey(kIns));
            QVERIFY(reconciled(first));
            QCOMPARE(list->model()->rowCount(), 0);
        }));
        QVERIFY(test::onScreen(forms::accountStatement, [&](QDialog *s) {
            test::LookupAnswers answers;
            test::menusShow(s, {{"Edit_Banco", {QStringLiteral("Procurar")}}});
            answers.choose(QStringLiteral("CODIGO"), 1);
            test::walk(s, answers,
                       {{"Edit_Banco", byMenu(PopupBy::RightButton, QStringLiteral("Procurar")), banktables::partyLookupSql(QStringLiteral("B")),
                         "Label_NomeBanco", QStringLiteral("Banco BUM")}});
        }));
    }

    // A held deposit movement released onto a slip: the bank's look-up, the bank's slips and, on the
    // date, the deposit saved (Insert); F7 or "Cancelar Depósito" from any field cancels it. The
    // filters look up by "Procurar".
    void heldDeposit()
    {
        test::grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Consulta de Cativos"));
        // The movement is on bank 2 and due nine days after the work date, while the slip below
        // belongs to bank 1: the release is made onto another bank's slip.
        const int held = Posting(club()).insert(movement(QStringLiteral("CHQ"), 2, 9)).first;
        run(QStringLiteral("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR, TESOURARIA) "
                           "VALUES (1, :D, 5, 'Banco BUM', 0, 'N')"),
            {{":D", QDate(2024, 3, 10)}});
        // Counts the held movements in the table, which tells a cancelled release (still 1) from a
        // saved one (0).
        const auto heldCount = [] { return val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVADO = 'S'")).toInt(); };
        QVERIFY(test::onScreen(forms::heldMovements, [&](QDialog *s) {
            test::LookupAnswers answers;
            test::menusShow(s, {{"Edit_Banco1", {QStringLiteral("Procurar")}}, {"Edit_TipoMov2", {QStringLiteral("Procurar")}}});
            // Enter in the last date of the range is what fills the list, so without it there
            // would be no row to release.
            auto *to = test::child<QWidget>(s, "Edit_DatVenc2");
            to->setFocus();
            test::settle();
            QTest::keyClick(to, Qt::Key_Return);   // the range confirmed: the list is read
            test::settle();
            auto *list = test::child<QTableView>(s, "DBGrid1");
            QCOMPARE(list->model()->rowCount(), 1);
            const QString cancel = QStringLiteral("Cancelar Depósito");
            // Runs `steps` in the deposit window that Space opens. The handler is set first, since
            // the window is modal, and a window left open is rejected so that the key can return.
            // Focus and row are set again each time, so every release starts from the same
            // movement.
            const auto onDeposit = [&](const std::function<void(QWidget *)> &steps) {
                test::whenModal(
                    [&](QWidget *d) {
                        steps(d);
                        if (d->isVisible())
                            static_cast<QDialog *>(d)->reject();
                    },
                    forms::heldDeposit);
                list->setFocus();
                list->setCurrentIndex(list->model()->index(0, 0));
                QVERIFY(test::fire(list, byKey(QKeySequence(Qt::Key_Space))));
            };
            onDeposit([&](QWidget *d) {
                test::menusShow(d, {{"Edit_Banco", {QStringLiteral("Procurar Banco"), cancel}},
                                    {"Edit_DepNro", {QStringLiteral("Procurar Depósitos"), cancel}},
                                    {"Edit_DatDep", {QStringLiteral("Gravar Depósito"), cancel}}});
                // The hint follows the field in use. The menus were checked field by field and the
                // date came last, so its text is the one expected here.
                QCOMPARE(test::child<QLabel>(d, "Label_Hint")->text(), QStringLiteral("<INS> Gravar Depósito __ <F7> Cancelar Depósito"));
                test::walk(d, answers, {{"Edit_DepNro", byKey(kF7), {}}});
                QVERIFY(!d->isVisible());
            });
            // The window has closed, but the movement must still be held: cancelling may not
            // release it.
            QCOMPARE(heldCount(), 1);
            onDeposit([&](QWidget *d) {
                test::walk(d, answers, {{"Edit_Banco", byMenu(PopupBy::MenuKey, cancel), {}}});
                QVERIFY(!d->isVisible());
            });
            QCOMPARE(heldCount(), 1);
            onDeposit([&](QWidget *d) {
                // Bank 1 is the one with a slip. The parameter is set now but serves the slips'
                // read further down, as a value is bound just where the SQL names it.
                answers.choose(QStringLiteral("CODIGO"), 1);
                answers.params = {{QStringLiteral(":WBANCO"), 1}};
                test::walk(d, answers, {{"Edit_Banco", byKey(kIns), banktables::partyLookupSql(QStringLiteral("B")), "Label_Sigla",
                                         QStringLiteral("BUM")}});
                QCOMPARE(test::child<QLabel>(d, "Label_Hint")->text(), QStringLiteral("<INS> Procurar Banco __ <F7> Cancelar Depósito"));
                // The choice was meant for the bank's row. Without it the first slip is returned,
                // and bank 1 has one: number 5 of 10/03/2024.
                answers.choose({}, {});
                // One look-up fills two fields, so the first step checks the slip's date and the
                // second its number.
                test::walk(d, answers,
                           {{"Edit_DepNro", byMenu(PopupBy::RightButton, QStringLiteral("Procurar Depósitos")), Deposits::slipsOfBankSql(),
                             "Edit_DatDep", QStringLiteral("10/03/2024")},
                            {"Edit_DepNro", byKey(kIns), Deposits::slipsOfBankSql(), "Edit_DepNro", QStringLiteral("5")}});
                QCOMPARE(test::child<QLabel>(d, "Label_Hint")->text(), QStringLiteral("<INS> Procurar Depósitos __ <F7> Cancelar Depósito"));
                // On the date, Insert saves instead of looking up, so no read is expected and the
                // window closes by itself.
                test::walk(d, answers, {{"Edit_DatDep", byKey(kIns), {}}});
                QVERIFY(!d->isVisible());
            });
            // Saving moves the movement instead of copying it: nothing is held any more, slip 5 of
            // bank 1 has one detail row, and the original document number is gone from the
            // movements.
            QCOMPARE(heldCount(), 0);
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE BANCO = 1 AND DEPNRO = 5")).toInt(), 1);
            QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", held}}).toInt(), 0);
        }));
    }
};

// The test class is declared in this source file, so the moc code for its slots has to be included
// here, after the class.
RZ_TEST_MAIN(tst_bank_popups, TstBankPopups)
#include "tst_bank_popups.moc"
