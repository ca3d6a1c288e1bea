// The bank screens offscreen: the register's entry, checks, questions and grants, the
// reconciliation toggle, the statement with its held movements and print, the bank position
// print, the held-movement release, the banks with their accounts and the settlement types' bank
// movement type entered from the keyboard; each screen grabbed to a PNG.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include "common/tables/screens/reference_table_forms.h"
#include "fixture.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/money.h"
#include "platform/report/report.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/screens/account_statement.h"
#include "treasury/banks/screens/bank_movements.h"
#include "treasury/banks/screens/bank_tables.h"
#include "treasury/banks/screens/banks.h"
#include "treasury/banks/screens/held_movements.h"
#include "treasury/banks/screens/reconciliation.h"
#include "treasury/banks/screens/screens.h"

using namespace rz;
using namespace rz::treasury;
using namespace fx;

using test::child;
using test::focused;
using test::grant;
using test::settle;
using test::type;

namespace {
// Takes the larger of the size hint and 900x600 in each direction, so a hint of 700x800 is grabbed
// at 900x800. The widget is really resized and stays so afterwards, which is why most slots grab
// after their checks.
void grab(QWidget *w, const QString &name)
{
    w->resize(w->sizeHint().expandedTo(QSize(900, 600)));
    test::grab(w, name);
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with init before and cleanup
// after every slot and every data row. The slots share one pair of databases and a few global
// hooks, so a slot must grant its own rights, insert its own movements and rely on nothing an
// earlier slot left behind. A failed QCOMPARE or QVERIFY returns from the slot at once; screens
// held on the stack or in a unique_ptr are still destroyed then.
class TstTreasuryScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Holds the script of the message boxes for the running slot: the texts shown so far, and the
    // answers the next questions will take. Lives from init to cleanup, so counts and texts start
    // from nothing in each slot.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    // Made once for the whole run and shared by the slots; init brings the contents back to a
    // known state instead of building new databases.
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void init()
    {
        // Puts the fixture's data back. The balances checked below count on it: account "0" of
        // bank 1 starts at 1000, so a receipt of 125,50 must leave 1125,5.
        reset();
        // Rights left in the general database by an earlier slot would enable buttons this slot
        // expects disabled, such as BotTipos in registerEntry. The grants held in memory are
        // cleared two lines down for the same reason.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
        previewAnswer = nullptr;
    }
    // Runs even when a check has failed and the slot returned early. Several hooks capture locals
    // of their slot by reference (a document, a flag, the SQL asked), so one left set would point
    // at a dead stack frame when the next slot printed or looked something up.
    void cleanup()
    {
        // Destroyed here and not by the assignment in init, because that would construct the new
        // object before the old one was gone.
        msgs.reset();
        previewAnswer = nullptr;
        valueDateAnswer = nullptr;
        depositAnswer = nullptr;
        tables::refLookupAnswer = nullptr;
    }

    // Walks one entry from the movement type to the value, stopping at each field to have a wrong
    // value refused with the focus kept there, and then tries four ways of leaving an entry
    // without a record. The movement count stays at 1 from the first save to the end, which is
    // what shows that none of the abandoned entries was written.
    void registerEntry()
    {
        // The right comes before the screen is built. Just this one is given, so what depends on
        // other rights stays closed.
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Registo de Movimentos"));
        BankMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QVERIFY(!child<QPushButton>(&s, "BotTipos")->isEnabled());   // no grant row for the types screen
        s.startInsert();
        settle();
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&s, "Edit_TipoMov"));
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("QQ"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Tipo de Movimento Inexistente"));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&s, "Edit_TipoMov"));
        // Typed in lower case on purpose: the code is found as REC all the same, and the label
        // takes its text from the type found.
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("rec"));
        QCOMPARE(child<QLabel>(&s, "Label_RecPag")->text(), QStringLiteral("Rec"));
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("9"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Código do Banco Inexistente"));
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_Conta")->text(), QStringLiteral("Conta 0"));
        // The party's type and then the party itself left empty: the entry goes on without one.
        type(child<QLineEdit>(&s, "Edit_TipoEnt"), QStringLiteral("x"));
        type(child<QLineEdit>(&s, "Edit_Entidade"), QString());
        type(child<QLineEdit>(&s, "Edit_DocAux"), QStringLiteral("CHQ 1"));
        // Enter on a date that was not touched accepts the one proposed. The key goes to whichever
        // widget has the focus, so settle must come between the two Enters or the second could
        // land on the same field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // Data Movim.
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // Data Venc.
        settle();
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&s, "Edit_Valor"));
        // Zero is refused at the last field, where a good value would save at once; the count
        // checked after it shows that the refusal comes before the write.
        type(child<QLineEdit>(&s, "Edit_Valor"), QStringLiteral("0"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Valorize o Movimento ..."));
        QCOMPARE(movements(), 0);
        // Dots separate thousands and the comma the decimals, so this is one thousand million. It
        // is refused by the range check, with the message taken from the code under test so the
        // limits are not repeated here.
        type(child<QLineEdit>(&s, "Edit_Valor"), QStringLiteral("1.000.000.000,00"));
        QCOMPARE(msgs->script.last(), valorRangeMessage());
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&s, "Edit_Valor"));
        QCOMPARE(movements(), 0);
        // The value is the last field: accepting it saves the movement without a further question
        // and takes the screen out of entry mode. 1000 + 125,50 gives the 1125,5 expected.
        type(child<QLineEdit>(&s, "Edit_Valor"), QStringLiteral("125,50"));
        settle();
        QCOMPARE(movements(), 1);
        QCOMPARE(actual(1), 1125.5);
        QCOMPARE(s.mode(), BankMovementsScreen::Mode::None);
        grab(&s, QStringLiteral("tgtsf303"));

        // F7 in the middle of an entry writes nothing.
        s.startInsert();
        settle();
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("PAG"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        settle();
        QCOMPARE(s.mode(), BankMovementsScreen::Mode::None);
        QCOMPARE(movements(), 1);

        // Missing account: the question, then No.
        s.startInsert();
        settle();
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("RC1"));
        // Answers the next question with No. It has to be set before the bank is typed, since the
        // question comes up while that field is being checked.
        msgs->script.answers = {false};
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("2"));
        // Two boxes come up in a row, so the question is the one before the last and the refusal
        // that follows the No is the last.
        QCOMPARE(msgs->script.shown.at(msgs->script.shown.size() - 2).text, QStringLiteral("A Conta não existe, deseja abri-la ?"));
        QCOMPARE(msgs->script.last(), QStringLiteral("O Movimento não vai ser executado, Conta Inexistente\n"
                                                     "Abra a conta do banco em Gestão de Sócios: Tabelas > Bancos."));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&s, "Edit_Banco"));
        // The refusal leaves the entry open on the bank field; it has to be cancelled before
        // another one is started.
        s.cancelEntry();

        // A deposit type due on its own date is refused and the entry cancelled.
        s.startInsert();
        settle();
        // Both dates are left as proposed, so the due date equals the movement's own date, and CHQ
        // is accepted only when it falls later. heldReleaseOntoSlip posts the same type nine days
        // ahead and gets a held movement.
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("CHQ"));
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("1"));
        type(child<QLineEdit>(&s, "Edit_TipoEnt"), QStringLiteral("x"));
        type(child<QLineEdit>(&s, "Edit_Entidade"), QString());
        type(child<QLineEdit>(&s, "Edit_DocAux"), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("ESTE TIPO DE MOVIMENTO SÓ É VÁLIDO PARA CATIVOS")));
        // Unlike the refusals above, this one ends the entry itself, which is why no cancelEntry
        // comes before the next startInsert.
        QCOMPARE(s.mode(), BankMovementsScreen::Mode::None);

        // A date outside the accepted range is refused where it is typed.
        s.startInsert();
        settle();
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("REC"));
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("1"));
        type(child<QLineEdit>(&s, "Edit_TipoEnt"), QStringLiteral("x"));
        type(child<QLineEdit>(&s, "Edit_Entidade"), QString());
        type(child<QLineEdit>(&s, "Edit_DocAux"), QString());
        auto *datAux = child<ui::DateField>(&s, "Edit_DatAux");
        QCOMPARE(QApplication::focusWidget(), datAux);
        // typeDate fills the field; the Enter after it is what runs the check. The same pair
        // serves for the blank date below.
        test::typeDate(datAux, QDate(2200, 1, 1));
        QTest::keyClick(datAux, Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), dateRangeMessage());
        QCOMPARE(QApplication::focusWidget(), datAux);
        // So is a field left without a date.
        test::typeDate(datAux, QDate());
        QTest::keyClick(datAux, Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), datAux);
        s.cancelEntry();
        QCOMPARE(movements(), 1);
        s.close();
    }

    // "Inserir Cativos": periodicity and count first, the first due date proposed, the series
    // written and its editor opened.
    void registerSeriesEntry()
    {
        // Three monthly instalments from one entry. The same fields follow as in a plain entry,
        // but the due dates are worked out from the document's date and what is written is held,
        // so the account's balance must not move.
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Registo de Movimentos"));
        BankMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        s.startSeries();
        settle();
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&s, "Edit_Period"));
        type(child<QLineEdit>(&s, "Edit_Period"), QStringLiteral("x"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Opção Inválida, Leia o Rodapé"));
        // Lower case again; the rows are later checked for PERIOD = 'M'.
        type(child<QLineEdit>(&s, "Edit_Period"), QStringLiteral("m"));
        // 301 instalments are refused and 3 accepted, so the count is checked before the rest of
        // the entry can go on.
        type(child<QLineEdit>(&s, "Edit_NroCat"), QStringLiteral("301"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite o Nº de Prestações a Registar"));
        type(child<QLineEdit>(&s, "Edit_NroCat"), QStringLiteral("3"));
        type(child<QLineEdit>(&s, "Edit_TipoMov"), QStringLiteral("REC"));
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("1"));
        type(child<QLineEdit>(&s, "Edit_TipoEnt"), QStringLiteral("x"));
        type(child<QLineEdit>(&s, "Edit_Entidade"), QString());
        type(child<QLineEdit>(&s, "Edit_DocAux"), QStringLiteral("LETRA"));
        // The last day of a long month shows how the due dates are cut to the month's length: 31
        // January gives 28 February as the first one. The third is expected on 30 April, so the
        // day comes from the 31 and is not carried on from the 28, which would have given 28
        // April.
        test::typeDate(child<ui::DateField>(&s, "Edit_DatAux"), QDate(2024, 1, 31));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(child<ui::DateField>(&s, "Edit_VencAux")->date(), QDate(2024, 2, 28));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        // The series editor opens modally on the new series: close it.
        bool editorSeen = false;
        // Must be arranged before the value is typed: saving opens the editor modally, and the
        // call that opened it does not return until the dialog is closed. The name is recorded
        // first, and the accept lets the typing go on.
        test::whenModal([&](QWidget *m) {
            editorSeen = m->objectName() == QLatin1String("TGTSF303CAT");
            static_cast<QDialog *>(m)->accept();
        });
        type(child<QLineEdit>(&s, "Edit_Valor"), QStringLiteral("75"));
        // Waits for the flag with the event loop running, so it does not matter whether the dialog
        // comes up during the typing or just after it.
        QTRY_VERIFY(editorSeen);
        QCOMPARE(movements(), 3);
        QCOMPARE(val(QStringLiteral("SELECT MAX(VENCAUX) FROM TESMOVIM")).toDate(), QDate(2024, 4, 30));
        // The three rows share one series number and carry the held flag.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVADO = 'S' AND CATIVONRO = 1 AND PERIOD = 'M'")).toInt(), 3);
        // Still the opening 1000: three held instalments of 75 do not enter the actual balance.
        QCOMPARE(actual(1), 1000.0);
        s.close();
        // The series editor refuses a due date left blank: nothing is deleted from it.
        std::unique_ptr<QWidget> editor(createHeldSeriesScreen(nullptr, 1, true));
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        settle();
        auto *venc = child<ui::DateField>(editor.get(), "Edit_DatVenc");
        // Checked before the date is blanked, so the refusal below can only come from the blank
        // and not from a field that was empty to begin with.
        QVERIFY(venc->date().isValid());
        test::typeDate(venc, QDate());
        // The field's check is called directly and returns false on a refusal. The count read
        // afterwards covers the three instalments of the series, which must still be there.
        QVERIFY(!static_cast<ui::Screen *>(editor.get())->checkField(venc));
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVONRO = 1")).toInt(), 3);
        editor->close();
    }

    // One movement marked both automatic and reconciled, which is the case with the most
    // questions: altering it is refused outright, while deleting it asks three times and a No at
    // any of them must leave it alone.
    void registerDeleteAndAlter()
    {
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Registo de Movimentos"));
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        m.datdoc = m.dataux = m.vencaux = QDate(2024, 3, 1);
        m.valor = Money8::fromDouble(10);
        // The first member of what insert returns is the movement's DOCNRO; the other slots use it
        // to read the row back.
        const int n = Posting(club()).insert(m).first;
        // Needs no WHERE because the movement just inserted is the one row in the table. The flags
        // are set directly since Posting was given a plain movement.
        run(QStringLiteral("UPDATE TESMOVIM SET AUTOMANUAL = 'A', RECONCILIADO = 'X'"));
        BankMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        s.startAlter();
        QCOMPARE(msgs->script.last(), QStringLiteral("Não pode alterar Registos Automáticos... "));
        QCOMPARE(s.mode(), BankMovementsScreen::Mode::None);
        // The answers are built as a number of Yes followed by one No: {No}, then {Yes, No}, then
        // {Yes, Yes, No}. The count of boxes shown, 1, 2 and 3, proves that the No stops the
        // questions there, and the movement count that nothing was deleted. The script is cleared
        // first so that the count belongs to this pass.
        for (int no = 0; no < 3; ++no) {
            msgs->script.clear();
            msgs->script.answers = QList<bool>(no, true) << false;
            s.deleteMovement();
            QCOMPARE(msgs->script.shown.size(), no + 1);
            QCOMPARE(movements(), 1);
        }
        // One Yes for each of the three questions. The receipt of 10 had taken the balance from
        // 1000 to 1010, and the deletion has to bring it back to 1000.
        msgs->script.answers = {true, true, true};
        s.deleteMovement();
        QCOMPARE(msgs->script.shown.at(1).text, QStringLiteral("Este Movimento é Automático ... !!! Confirma a Eliminação?"));
        QCOMPARE(msgs->script.shown.at(2).text, QStringLiteral("Este Movimento já está Reconciliado ... !!! Confirma a Eliminação?"));
        QCOMPARE(movements(), 0);
        QCOMPARE(actual(1), 1000.0);
        Q_UNUSED(n);
        s.close();
    }

    // Ticks a movement by keys, first cancelled and then with a value date, and follows what that
    // does to the flag, the reconciled balance and the list. Then it puts two movements back to
    // try the search by party, and lastly an empty print.
    void reconciliationScreen()
    {
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Reconciliacao de Movimentos"));
        // The reconciled balance is kept on the bank apart from the account's balance; a known 500
        // makes the 600 below come from the receipt of 100 alone.
        run(QStringLiteral("UPDATE BANCOS SET SALDO_RECON = 500 WHERE CODIGO = 1"));
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        // Dated on the working date, which lies within the period the screen proposes, so the list
        // shows it without the dates being touched.
        m.datdoc = m.dataux = m.vencaux = session::DataTrabalho;
        m.valor = Money8::fromDouble(100);
        const int n = Posting(club()).insert(m).first;
        auto *w = createReconciliationScreen(nullptr);
        // Owns the screen and deletes it at the end of the slot or on an early return; s is the
        // same object under its own type, needed for search and printList.
        std::unique_ptr<QWidget> owner(w);
        auto *s = static_cast<ReconciliationScreen *>(w);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        settle();
        type(child<QLineEdit>(s, "Edit_Banco"), QStringLiteral("1"));
        auto *grid = child<QTableView>(s, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 1);
        // The list by keys: Space or Enter on a movement does what the double click does.
        grid->setFocus();
        settle();
        // The hook answers in place of the question for the value date. An empty optional stands
        // for the cancel: the flag must stay blank and the focus must come back to the list, or
        // the next key would go elsewhere.
        valueDateAnswer = [] { return std::optional<QDate>(); };   // "Cancelar"
        QTest::keyClick(grid, Qt::Key_Space);
        settle();
        QCOMPARE(col(n, QStringLiteral("RECONCILIADO")), QString());
        QCOMPARE(QApplication::focusWidget(), grid);
        // The same row again, now with a date: the flag is written, the balance goes from 500 to
        // 600 and the row leaves the list.
        valueDateAnswer = [] { return std::optional<QDate>(QDate(2024, 3, 20)); };
        QTest::keyClick(grid, Qt::Key_Return);
        settle();
        QCOMPARE(col(n, QStringLiteral("RECONCILIADO")), QStringLiteral("X"));
        QCOMPARE(val(QStringLiteral("SELECT SALDO_RECON FROM BANCOS WHERE CODIGO = 1")).toDouble(), 600.0);
        QCOMPARE(grid->model()->rowCount(), 0);   // left the "not reconciled" list
        // "Procurar por : Entidade": the list by party, the chosen row current.
        run(QStringLiteral("UPDATE TESMOVIM SET RECONCILIADO = '' , ENTNOME = 'ZULMIRA' WHERE DOCNRO = :N"), {{":N", n}});
        // A second receipt, named ANTONIO below, so that the order by name differs from the order
        // of entry: it was entered last and must be listed first.
        m.valor = Money8::fromDouble(5);
        const int other = Posting(club()).insert(m).first;
        run(QStringLiteral("UPDATE TESMOVIM SET ENTNOME = 'ANTONIO' WHERE DOCNRO = :N"), {{":N", other}});
        QString asked;
        // Answers for the lookup and keeps the SQL it was asked with. It returns the movement of
        // ZULMIRA, which is not the first row, so finding that row current proves that the choice
        // was followed.
        tables::refLookupAnswer = [&](const QString &sql) {
            asked = sql;
            return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("DOCNRO"), n}});
        };
        s->search(1);
        // Taken away as soon as the search is done, since it refers to locals of this slot.
        tables::refLookupAnswer = nullptr;
        QVERIFY(asked.contains(QStringLiteral("ORDER BY BANCO, ENTNOME")));
        QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("ANTONIO"));   // first by name
        QCOMPARE(grid->currentIndex().siblingAtColumn(2).data().toString(), QStringLiteral("ZULMIRA"));   // the one chosen
        // Written straight into the table to leave nothing unreconciled for the print; the balance
        // is not meant to follow here.
        run(QStringLiteral("UPDATE TESMOVIM SET RECONCILIADO = 'X' WHERE DOCNRO = :N OR DOCNRO = :O"), {{":N", n}, {":O", other}});
        report::Document doc;
        // The report is laid out into a document instead of being previewed. If printList asks for
        // no preview, doc keeps its initial state with no pages.
        previewAnswer = [&](report::Report &r) { doc = r.layout(); };
        s->printList();
        QCOMPARE(doc.pageCount(), 0);   // an empty list prints nothing
        grab(s, QStringLiteral("tgtsf305"));
        s->close();
    }

    // The reconciled balance moves by each movement ticked: from -0,30, receipts of 0,10 and 0,20
    // ticked by keys leave it at 0, not at the doubles' 2.8e-17.
    void reconciledBalanceKeepsNoDust()
    {
        // Uses three amounts whose sum is zero in decimal but not in binary, and goes through the
        // screen's own keys so that the balance is updated once per movement, as in real use.
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Reconciliacao de Movimentos"));
        run(QStringLiteral("UPDATE BANCOS SET SALDO_RECON = -0.3 WHERE CODIGO = 1"));
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        m.datdoc = m.dataux = m.vencaux = session::DataTrabalho;
        // Parsed from text as the screens do, so 0,10 and 0,20 come in as exact amounts and not as
        // double literals.
        for (const char *v : {"0,10", "0,20"}) {
            m.valor = *parseMoney(QString::fromLatin1(v));
            Posting(club()).insert(m);
        }
        std::unique_ptr<QWidget> owner(createReconciliationScreen(nullptr));
        auto *s = static_cast<ReconciliationScreen *>(owner.get());
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        settle();
        type(child<QLineEdit>(s, "Edit_Banco"), QStringLiteral("1"));
        auto *grid = child<QTableView>(s, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 2);
        grid->setFocus();
        settle();
        valueDateAnswer = [] { return std::optional<QDate>(QDate(2024, 3, 20)); };
        // The row ticked leaves the list, and the Enter that follows acts on the one that remains;
        // the row counts 2, 1, 0 show that both were taken.
        QTest::keyClick(grid, Qt::Key_Return);
        settle();
        QCOMPARE(grid->model()->rowCount(), 1);
        QTest::keyClick(grid, Qt::Key_Return);
        settle();
        QCOMPARE(grid->model()->rowCount(), 0);
        // Compared by the database with an exact equality and counted, so a remainder as small as
        // 2.8e-17 would find no row.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOS WHERE CODIGO = 1 AND SALDO_RECON = 0")).toInt(), 1);
        // Also looks for amounts off their scale elsewhere in the databases; the report names them
        // when the check fails.
        const QStringList off = test::amountsOffScale();
        QVERIFY2(off.isEmpty(), test::offScaleReport(off).constData());
        s->close();
    }

    // Three movements on an opening balance of 1000: a receipt of 200 and a payment of 50 due on
    // the day, and a receipt of 300 due five days later. The first two make the statement, 1000 +
    // 200 - 50 = 1150; the third is held and counts only in the final balance, 1150 + 300 = 1450.
    void statementScreen()
    {
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Extracto de Conta"));
        const QDate d = session::DataTrabalho;
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        m.datdoc = m.dataux = m.vencaux = d;
        m.valor = Money8::fromDouble(200);
        Posting(club()).insert(m);
        m.tipomov = QStringLiteral("PAG");
        m.valor = Money8::fromDouble(50);
        Posting(club()).insert(m);
        m.tipomov = QStringLiteral("REC");
        m.valor = Money8::fromDouble(300);
        // A due date after the document's is what makes this receipt held; the other fields stay
        // as they were for the first one.
        m.vencaux = d.addDays(5);
        Posting(club()).insert(m);
        AccountStatementScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        // The limit for held movements is proposed 15 days after the working date, so the one due
        // in five days falls within it.
        QCOMPARE(child<ui::DateField>(&s, "Edit_DatVenc")->date(), d.addDays(15));
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("1"));
        auto *lines = child<QTableView>(&s, "DBGrid1");
        // Two rows and not three: the held receipt is kept out of the statement's lines and
        // appears in its own list once the box is ticked.
        QCOMPARE(lines->model()->rowCount(), 2);
        QCOMPARE(lines->model()->index(1, 9).data().toString(), QStringLiteral("1.150,00"));   // the balance
        s.findChild<QCheckBox *>(QStringLiteral("CheckCativos"))->setChecked(true);
        settle();
        QCOMPARE(s.held()->rowCount(), 1);
        QCOMPARE(child<QLabel>(&s, "Label_SaldoCativo")->text(), QStringLiteral("300,00"));
        QCOMPARE(child<QLabel>(&s, "Label_SaldoFinal")->text(), QStringLiteral("1.450,00"));
        // The first line is a plain receipt, so asking for its deposit must give a message and
        // open nothing.
        lines->setCurrentIndex(lines->model()->index(0, 0));
        s.openDeposit();
        QCOMPARE(msgs->script.last(), QStringLiteral("Este movimento não um Depósito ..."));
        report::Document doc;
        previewAnswer = [&](report::Report &r) { doc = r.layout(); };
        s.printStatement();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.hasText(0, QStringLiteral("Extracto Bancário")));
        QVERIFY(doc.hasText(0, QStringLiteral("1.150,00")));
        // The second print writes a PDF to look at. The backend's name is part of the file name,
        // so a run on another database does not overwrite it.
        previewAnswer = [](report::Report &r) { r.exportPdf(QStringLiteral(RZ_BUILD_DIR "/tgtsfpr304_%1.pdf").arg(test::backendName())); };
        s.printStatement();
        grab(&s, QStringLiteral("tgtsf304"));
        s.close();
    }

    // The bank field of the reconciliation and the statement: an empty or unknown code is refused,
    // Insert looks a bank up and lists its movements, a period ending before it starts is refused
    // with the focus back on the bank, and the focus coming back clears the panel and the list.
    void bankFieldFlow_data()
    {
        // One column chooses the screen, and the slot runs once per row with init and cleanup
        // around each. bankAndPeriodTypedAhead takes its rows from here too.
        QTest::addColumn<bool>("statement");
        QTest::newRow("reconciliation") << false;
        QTest::newRow("statement") << true;
    }
    void bankFieldFlow()
    {
        QFETCH(bool, statement);
        // Both rights are given whichever screen the row opens, which keeps the slot free of one
        // more branch.
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Reconciliacao de Movimentos"));
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Extracto de Conta"));
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        m.datdoc = m.dataux = m.vencaux = session::DataTrabalho;
        m.valor = Money8::fromDouble(100);
        Posting(club()).insert(m);
        // The two screens have unrelated types here, so they are handled as plain widgets and
        // their fields found by object name. Renaming a field in either form breaks this slot at
        // run time and not at compile time.
        std::unique_ptr<QWidget> w(statement ? createAccountStatementScreen(nullptr) : createReconciliationScreen(nullptr));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        settle();
        auto *bank = child<QLineEdit>(w.get(), "Edit_Banco");
        auto *name = child<QLabel>(w.get(), "Label_NomeBanco");
        type(bank, QString());
        QVERIFY(msgs->script.last().contains(QStringLiteral("Código do Banco Inválido")));
        type(bank, QStringLiteral("77"));
        QVERIFY(msgs->script.last().contains(QStringLiteral("Código do Banco Inexistente")));
        QCOMPARE(QApplication::focusWidget(), bank);
        // Chooses bank 1 for the lookup that Insert opens. The code must then be in the field, the
        // name in the panel and the movement in the list, without a further Enter.
        tables::refLookupAnswer = [](const QString &) { return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), 1}}); };
        QTest::keyClick(bank, Qt::Key_Insert);
        settle();
        QCOMPARE(bank->text(), QStringLiteral("1"));
        QVERIFY(!name->text().isEmpty());
        // The model is fetched once and read to the end, so the screens must refill or empty this
        // same model and not put another in its place.
        QAbstractItemModel *list = child<QTableView>(w.get(), "DBGrid1")->model();
        QCOMPARE(list->rowCount(), 1);
        auto *from = child<ui::DateField>(w.get(), statement ? "Edit_DatDoc1" : "Edit_DataValor1");
        auto *to = child<ui::DateField>(w.get(), statement ? "Edit_DatDoc2" : "Edit_DataValor2");
        // An end without a date is refused where it is typed; the list stays as it was.
        test::typeDate(to, QDate());
        // Enter with the end blank is refused on the spot: the focus stays on that field and the
        // list keeps its one row. The reversed period below ends differently, back on the bank
        // with everything cleared.
        QTest::keyClick(to, Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), to);
        QCOMPARE(list->rowCount(), 1);
        test::typeDate(to, from->date().addDays(-1));
        // Counted beforehand to show that exactly one message appears. The focus jumps from the
        // date back to the bank, and a check running on the way could raise a second one.
        const int shown = msgs->script.shown.size();
        QTest::keyClick(to, Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.shown.size(), shown + 1);
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Datas Inválido"));
        QCOMPARE(QApplication::focusWidget(), bank);
        QVERIFY(name->text().isEmpty());
        QCOMPARE(list->rowCount(), 0);   // the list is emptied
        w->close();
    }

    // Typed ahead from the bank: its number and Enter list the movements of its first account,
    // Enter or Space on the accounts' list goes on to the period (the list never keeps it), and Enter on
    // the period's two dates reaches the movements.
    void bankAndPeriodTypedAhead_data() { bankFieldFlow_data(); }
    // Sends the keys in one go with no wait between them, as a quick typist would, so a key that
    // arrives while the focus is still moving must not be lost or go to the wrong field.
    void bankAndPeriodTypedAhead()
    {
        QFETCH(bool, statement);
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Reconciliacao de Movimentos"));
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Extracto de Conta"));
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        m.datdoc = m.dataux = m.vencaux = session::DataTrabalho;
        m.valor = Money8::fromDouble(100);
        Posting(club()).insert(m);
        // Space on the accounts' list goes on as Enter does.
        for (const QString &keys : {QStringLiteral("1\r{Space}"), QStringLiteral("1\r\r")}) {
            // A new screen for each way of going on, since the first pass leaves the focus on the
            // period.
            std::unique_ptr<QWidget> s(statement ? createAccountStatementScreen(nullptr) : createReconciliationScreen(nullptr));
            s->show();
            s->activateWindow();
            // Waits for the window to be active and not just exposed: the keys go to whatever has
            // the focus, and that needs an active window.
            QVERIFY(QTest::qWaitForWindowActive(s.get()));
            settle();
            test::typeAhead(keys);
            settle();
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), statement ? "Edit_DatDoc1" : "Edit_DataValor1"));
        }
        std::unique_ptr<QWidget> w(statement ? createAccountStatementScreen(nullptr) : createReconciliationScreen(nullptr));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        settle();
        test::typeAhead(QStringLiteral("1\r\r"));
        settle();
        // The way on to the list is checked for the reconciliation alone. Its movement must still
        // be there, so the Enters that led to the list did not tick it.
        if (!statement) {
            test::typeAhead(QStringLiteral("\r\r\r"));
            settle();
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), "DBGrid1"));
            QCOMPARE(child<QTableView>(w.get(), "DBGrid1")->model()->rowCount(), 1);
        }
        w->close();
    }

    // A double click on a deposit movement shows its slip and lines; the slip prints.
    void statementDepositSlipView()
    {
        // Two lines are added to the same slip, a cheque of 60 and an amount of 15 without a
        // cheque number. The statement shows them as one movement, and the slip opened from it
        // must show two lines and print their total, 75,00.
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Extracto de Conta"));
        const QDate d = session::DataTrabalho;
        Deposits dep(club());
        DepositLine l;
        l.slip = SlipKey{1, d, 21};
        l.kind = ReceiptKind::Member;
        l.recibo = 20240001;
        l.tipdocliq = 1;
        l.tipdocliqdesc = QStringLiteral("Cheque");
        l.chequenro = QStringLiteral("987654");
        l.valor = Money8::fromDouble(60);
        QVERIFY(dep.add(l).ok());
        // l keeps the slip's key, so this line joins the slip above instead of starting another.
        l.recibo = 20240002;
        l.chequenro.clear();
        l.valor = Money8::fromDouble(15);
        QVERIFY(dep.add(l).ok());
        AccountStatementScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        type(child<QLineEdit>(&s, "Edit_Banco"), QStringLiteral("1"));
        auto *movs = child<QTableView>(&s, "DBGrid1");
        QCOMPARE(movs->model()->rowCount(), 1);
        movs->setCurrentIndex(movs->model()->index(0, 0));
        report::Document doc;
        previewAnswer = [&](report::Report &r) { doc = r.layout(); };
        // A value no list can have, so the wait below cannot succeed before the dialog has really
        // been seen.
        int lines = -1;
        // Set up before the Enter that opens the dialog, because the slot is held up while it is
        // open. The print button is pressed before the accept, as the dialog has to be there to
        // print. The object name given at the end limits it to the slip's dialog.
        test::whenModal([&](QWidget *m) {
            grab(m, QStringLiteral("tgtsf304dep"));
            lines = m->findChild<QTableView *>(QStringLiteral("DBGridRecebimentos"))->model()->rowCount();
            QTest::mouseClick(m->findChild<QPushButton *>(QStringLiteral("BotPrintDep")), Qt::LeftButton);
            static_cast<QDialog *>(m)->accept();
        }, "TGTSF304DEP");
        // Enter on the statement's row opens its deposit slip, as the double click does.
        auto *rows = child<QTableView>(&s, "DBGrid1");
        rows->setFocus();
        settle();
        QTest::keyClick(rows, Qt::Key_Return);
        // Set inside the dialog's handler, so by the time it is 2 the list has been read; doc is
        // filled by the print pressed there.
        QTRY_COMPARE(lines, 2);
        QVERIFY(doc.pageCount() >= 1);
        QVERIFY(doc.hasText(0, QStringLiteral("987654")));
        QVERIFY(doc.hasText(0, QStringLiteral("75,00")));
        s.close();
    }

    // Gives bank 2 eleven accounts with letters for their class and checks that none is left out
    // of the print, however many pages it takes.
    void positionPrintsEveryClass()
    {
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Consulta Posicao Bancaria"));
        // 'A' + k for k from 2 to 12 gives the classes C to M.
        for (int k = 2; k <= 12; ++k)
            addAccount(2, QString(QChar('A' + k)), k);
        report::Document doc;
        previewAnswer = [&](report::Report &r) { doc = r.layout(); };
        std::unique_ptr<QWidget> w(createBankPositionScreen(nullptr));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        settle();
        grab(w.get(), QStringLiteral("tgtsf309"));
        QTest::mouseClick(child<QPushButton>(w.get(), "BotPrint"), Qt::LeftButton);
        settle();
        QVERIFY(doc.pageCount() >= 1);
        QString all;
        // The pages are joined before searching, since an account may be on any of them and a page
        // break should not decide the result.
        for (int p = 0; p < doc.pageCount(); ++p)
            all += doc.texts(p).join(QLatin1Char('\n'));
        for (int k = 2; k <= 12; ++k)
            QVERIFY2(all.contains(QStringLiteral("Conta %1").arg(QChar('A' + k))), qPrintable(QString(QChar('A' + k))));
        QVERIFY(all.contains(QStringLiteral("------ Posição Total ------")));
        previewAnswer = [](report::Report &r) { r.exportPdf(QStringLiteral(RZ_BUILD_DIR "/tgtsfpr309_%1.pdf").arg(test::backendName())); };
        QTest::mouseClick(child<QPushButton>(w.get(), "BotPrint"), Qt::LeftButton);
        settle();
        w->close();
    }

    // Two held movements released in the two possible ways: a cheque that goes onto a deposit
    // slip, and a plain receipt that just asks for confirmation. The balance follows each one,
    // 1000 to 1080 to 1100.
    void heldReleaseOntoSlip()
    {
        grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Consulta de Cativos"));
        const QDate d = session::DataTrabalho;
        MovementInput m;
        m.tipomov = QStringLiteral("CHQ");
        m.banco = 1;
        m.datdoc = m.dataux = d;
        m.vencaux = d.addDays(9);
        m.valor = Money8::fromDouble(80);
        m.docaux = QStringLiteral("CH9");
        Posting(club()).insert(m);
        m.tipomov = QStringLiteral("REC");
        // m is used again, so this receipt has the cheque's due date and stays held until then,
        // even though its type is not a deposit type.
        m.valor = Money8::fromDouble(20);
        const int plain = Posting(club()).insert(m).first;
        HeldMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        s.reread();
        auto *held = child<QTableView>(&s, "DBGrid1");
        QCOMPARE(held->model()->rowCount(), 2);
        // One forecast row for two held movements, which share the bank and the due date.
        QCOMPARE(child<QTableView>(&s, "DBGridPrevisao")->model()->rowCount(), 1);
        // A due date left blank is refused, and nothing is listed or printed with it.
        auto *venc2 = child<ui::DateField>(&s, "Edit_DatVenc2");
        test::typeDate(venc2, QDate());
        QVERIFY(!s.checkField(venc2));
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        bool printed = false;
        // A flag is enough here: the preview must not be reached at all while the date is blank.
        previewAnswer = [&](report::Report &) { printed = true; };
        s.printList();
        QVERIFY(!printed);
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        // A good date has to pass the check and leave both rows listed again, or the release below
        // would have no row to work on.
        test::typeDate(venc2, d.addDays(365));
        QVERIFY(s.checkField(venc2));
        QCOMPARE(held->model()->rowCount(), 2);
        grab(&s, QStringLiteral("tgtsf306"));
        held->setCurrentIndex(held->model()->index(0, 0));   // the cheque
        // Answers the question of which slip to use: bank 1, the working date, number 33. d is
        // captured by value, so the answer does not depend on the local.
        depositAnswer = [d] { return std::optional<SlipKey>(SlipKey{1, d, 33}); };
        // Space on the list releases it, as the double click does; Enter too.
        held->setFocus();
        settle();
        QTest::keyClick(held, Qt::Key_Space);
        settle();
        QCOMPARE(held->model()->rowCount(), 1);
        // The cheque is now a line of slip 33 and has left the held list, and its 80 has entered
        // the balance.
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSMAS WHERE DEPNRO = 33")).toDouble(), 80.0);
        QCOMPARE(actual(1), 1080.0);
        // The receipt asks a question instead of a slip, so the Yes is prepared and the remaining
        // row made current before the Enter.
        msgs->script.answers = {true};
        held->setCurrentIndex(held->model()->index(0, 0));
        held->setFocus();
        settle();
        QTest::keyClick(held, Qt::Key_Return);
        settle();
        QCOMPARE(col(plain, QStringLiteral("CATIVADO")), QStringLiteral("N"));
        QCOMPARE(actual(1), 1100.0);
        s.close();
    }

    // The movement-types screen refuses a counter-movement that closes a chain on itself.
    void mirrorCycleRefusedWhenTypeSaved()
    {
        // In the fixture's types A already mirrors to B, so pointing B at A would make each
        // posting call for the other without end. The check has to catch this in the form, before
        // a type is saved.
        grant(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Movimentos - Bancos"));
        std::unique_ptr<tables::RefTableScreen> s(treasury::createMovementTypesScreen(nullptr));
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        settle();
        QVERIFY(s->dataset()->locate({QStringLiteral("CODIGO")}, {QStringLiteral("B")}));
        // Entering a field is enough to start a change; no button is pressed.
        s->lineEdit(QStringLiteral("DESIGNACAO"))->setFocus();
        settle();
        QCOMPARE(s->state(), tables::RefTableScreen::State::Changing);
        // setText followed by checkField tests the rule alone, without focus moves or keys. Three
        // cases are tried on type B: the chain through A, B itself, and XYZ, which closes no chain
        // and passes.
        s->lineEdit(QStringLiteral("REFLEX"))->setText(QStringLiteral("A"));   // A -> B -> A
        QVERIFY(!s->checkField(s->lineEdit(QStringLiteral("REFLEX"))));
        QCOMPARE(msgs->script.last(), QStringLiteral("Contra-Partida Inválida, os Movimentos de Reflexão formariam um ciclo"));
        settle();
        s->lineEdit(QStringLiteral("REFLEX"))->setText(QStringLiteral("B"));   // itself
        QVERIFY(!s->checkField(s->lineEdit(QStringLiteral("REFLEX"))));
        settle();
        s->lineEdit(QStringLiteral("REFLEX"))->setText(QStringLiteral("XYZ"));
        QVERIFY(s->checkField(s->lineEdit(QStringLiteral("REFLEX"))));
        // Leaves the change without saving, so the XYZ just accepted is not written.
        s->cancelar();
        s->close();
    }

    // Opened and closed twice on an empty table: the first pass has to create the row with its
    // defaults, 15 days and type DEP, and the second has to find it and not add another.
    void parametersScreenCreatesTheRow()
    {
        run(QStringLiteral("DELETE FROM TESPARGER"));
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<QWidget> w(createTreasuryParametersScreen(nullptr));
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            settle();
            if (i == 0)
                grab(w.get(), QStringLiteral("tgtsf300"));
            QTest::mouseClick(child<QPushButton>(w.get(), "BotTerminar"), Qt::LeftButton);
            settle();
        }
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESPARGER")).toInt(), 1);
        QCOMPARE(val(QStringLiteral("SELECT NDIAS FROM TESPARGER")).toInt(), 15);
        QCOMPARE(val(QStringLiteral("SELECT TIPOMOV FROM TESPARGER")).toString().trimmed(), QStringLiteral("DEP"));
    }

    // A bank and its accounts from the keyboard alone: Insert on the list, the bank's fields in
    // their order; Enter on the last one asks and saves the bank with its account "0", whose fields
    // come next; Enter on an account's last field asks and saves it and goes back to the list;
    // Alt+1 opens account 1. "Terminar" waits only while something typed is not saved.
    void bankAndAccountsFromTheKeyboard()
    {
        // The kinds of account are replaced by two known ones, "0" and "1", as the bank's save
        // creates account "0" and Alt+1 must have an account to go to.
        run(QStringLiteral("DELETE FROM BANCOSTABSALDOS"));
        run(QStringLiteral("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')"));
        grant(QStringLiteral("Tabelas"), QStringLiteral("Bancos"));
        BanksScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        auto *terminar = child<QPushButton>(&s, "BitTerminar");
        auto *pages = child<QTabWidget>(&s, "TB");
        QCOMPARE(focused(), s.grid());
        QVERIFY(terminar->isEnabled());
        QTest::keyClick(s.grid(), Qt::Key_Insert);
        settle();
        QCOMPARE(s.mode(), BanksScreen::Inserting);
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_Codigo")));
        QVERIFY(!terminar->isEnabled());
        // The ten texts go into the fields in their order, from the code on; an empty one passes
        // its field with Enter alone. If a field is added or moved, this list has to change with
        // it, or the focus check below fails.
        const QStringList bank = {QStringLiteral("7"), QStringLiteral("Banco Sete"), QStringLiteral("BS7"), QStringLiteral("Sede"),
                                  QStringLiteral("Rua A"), QString(), QString(), QStringLiteral("210000000"), QString(), QString()};
        for (const QString &text : bank)
            keysAndEnter(text);
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_SaldoRecon")));
        // The first answer is No, to show that refusing the save writes nothing and loses nothing
        // of what was typed.
        msgs->script.answers = {false};
        keysAndEnter(QStringLiteral("1.500,25"));   // No: the bank stays as typed, on its last field
        QCOMPARE(msgs->script.last(), QStringLiteral("Gravação !!! Confirma ?"));
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_SaldoRecon")));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOS WHERE CODIGO = 7")).toInt(), 0);
        msgs->script.answers = {true};
        // Empty text keeps the 1.500,25 already there; the Enter asks again and this time the bank
        // is written, as the SQL with 1500.25 confirms.
        keysAndEnter(QString());
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOS WHERE CODIGO = 7 AND SIGLA = 'BS7' AND SALDO_RECON = 1500.25")).toInt(), 1);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = 7 AND CLASSIF = '0'")).toInt(), 1);
        // Its account "0" next, ready for typing.
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(s.edit(QStringLiteral("Edit_Classif"))->text(), QStringLiteral("0"));
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_GesConta")));
        QVERIFY(terminar->isEnabled());   // nothing typed since the save
        // Six fields of the account, which leave the focus on the opening balance, the one whose
        // Enter saves.
        const QStringList account = {QStringLiteral("Rui Sousa"), QStringLiteral("Gerente"), QStringLiteral("912345678"),
                                     QStringLiteral("rui@banco.pt"), QStringLiteral("003500000000000000000"), QStringLiteral("BSPTPTPL")};
        for (const QString &text : account)
            keysAndEnter(text);
        // Disabled again from what was typed into the account, though the bank itself is already
        // saved.
        QVERIFY(!terminar->isEnabled());
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_SaldoIni")));
        msgs->script.answers = {true};
        keysAndEnter(QStringLiteral("100,50"));
        QCOMPARE(s.mode(), BanksScreen::Browsing);
        QCOMPARE(focused(), s.grid());
        QVERIFY(terminar->isEnabled());
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = 7 AND CLASSIF = '0' AND GESTORCONTA = 'Rui Sousa' "
                                    "AND SWIFT = 'BSPTPTPL' AND SALDO_INICIAL = 100.5")).toInt(),
                 1);

        // Another account of the bank: Enter leaves the list for the bank, its last field opens
        // account "0", Alt+1 account 1.
        QCOMPARE(s.edit(QStringLiteral("Edit_Codigo"))->text(), QStringLiteral("7"));
        keysAndEnter(QString());
        QCOMPARE(s.mode(), BanksScreen::Changing);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_Nome")));
        // Enter alone goes through the bank's fields and leaves their contents as saved.
        for (int i = 0; i < 10; ++i)
            keysAndEnter(QString());
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_SaldoRecon")));
        msgs->script.answers = {true};
        keysAndEnter(QString());
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_GesConta")));
        // Sent to the focused field, so the shortcut has to work while a text is being edited and
        // without typing a 1 into it.
        QTest::keyClick(focused(), Qt::Key_1, Qt::AltModifier);
        settle();
        QCOMPARE(s.edit(QStringLiteral("Edit_Classif"))->text(), QStringLiteral("1"));
        QCOMPARE(focused(), s.edit(QStringLiteral("Edit_GesConta")));
        keysAndEnter(QStringLiteral("Ana Lima"));
        // Five fields passed empty, then the opening balance typed as 0: the same seven fields as
        // for account "0", saved by the same last Enter.
        for (int i = 0; i < 5; ++i)
            keysAndEnter(QString());
        msgs->script.answers = {true};
        keysAndEnter(QStringLiteral("0"));
        QCOMPARE(s.mode(), BanksScreen::Browsing);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = 7 AND CLASSIF = '1' AND GESTORCONTA = 'Ana Lima'")).toInt(),
                 1);
        grab(&s, QStringLiteral("tfacf1011_keys"));
    }

    // The account kinds open from the keyboard: the "..." of the accounts' page has a key, named
    // in its tooltip.
    void accountKindsOpenByTheirKey()
    {
        // Takes the key from the button itself and then types it, so the slot holds whichever
        // letter the button is given, as long as it goes with Alt.
        grant(QStringLiteral("Tabelas"), QStringLiteral("Bancos"));
        BanksScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        auto *kinds = s.findChild<QToolButton *>(QStringLiteral("BotSaldosBanc"));
        const QKeySequence key = ui::buttonKey(kinds);
        QVERIFY(!key.isEmpty());
        // The text is compared up to the key and without the closing bracket, leaving room for
        // more inside the brackets.
        QVERIFY(ui::keyHint(kinds).startsWith(QStringLiteral("Abertura de Tipos de Conta (%1").arg(key.toString(QKeySequence::NativeText))));
        QStringList opened;
        // Works with real dialogs and not scripted answers: the box that opens is noted by name
        // and rejected, which lets the key press that opened it return.
        test::RealBoxes boxes([&](QWidget *box) {
            opened << box->objectName();
            static_cast<QDialog *>(box)->reject();
        });
        child<QTabWidget>(&s, "TB")->setCurrentIndex(1);   // the accounts' page, where the button shows
        settle();
        QVERIFY(kinds->isVisible() && kinds->isEnabled());
        // The key is written below as {Alt+...}, so another modifier would make that text wrong;
        // this check stops it first.
        QCOMPARE(key[0].keyboardModifiers(), Qt::AltModifier);
        // For letters and digits the value of a Qt::Key is the character's own code, so it can be
        // turned into a QChar.
        test::typeAhead(QStringLiteral("{Alt+%1}").arg(QChar(key[0].key())));
        settle();
        QTRY_COMPARE(opened, QStringList{QLatin1String(forms::accountKinds)});
        // No box was left open that the handler could not close.
        QCOMPARE(boxes.stuck, 0);
        QVERIFY(s.isVisible());
    }

    // The bank movement type of a settlement type, when settlements post to the banks: a field
    // typed or looked up with Insert; Enter or a save by the list without it is refused, naming it.
    void settlementTypeMovementFromTheKeyboard_data()
    {
        QTest::addColumn<bool>("suppliers");
        // Customers' types have one field more than suppliers' before the form of payment, hence
        // four texts in one row and three in the other.
        QTest::addColumn<QStringList>("typed");   // the fields before the form of payment
        QTest::addColumn<QString>("type");
        QTest::newRow("receipts") << false << QStringList{"Cheque", "CHQ", "C", "S"} << "REC";
        QTest::newRow("payments") << true << QStringList{"Cheque", "CHQ", "D"} << "PAG";
    }
    void settlementTypeMovementFromTheKeyboard()
    {
        QFETCH(bool, suppliers);
        QFETCH(QStringList, typed);
        QFETCH(QString, type);
        // The two screens share the flow and the field names but write to different tables; table
        // is used in each of the counts and reads below.
        const QString table = suppliers ? QStringLiteral("FLIQDOCPARAM") : QStringLiteral("LIQDOCPARAM");
        run(QStringLiteral("DELETE FROM PARGER"));
        // Turns on posting to the banks for the working year. The movement type is demanded
        // because of this row.
        run(QStringLiteral("INSERT INTO PARGER (ANO, BANCOS) VALUES (:A, 'S')"), {{":A", session::AnoTrabalho}});
        grant(QStringLiteral("Tabelas"), suppliers ? QStringLiteral("Tipos de Pagamentos") : QStringLiteral("Tipos de Recebimentos"));
        std::unique_ptr<tables::RefTableScreen> s(suppliers ? createSupplierSettlementTypesScreen(nullptr) : createCustomerSettlementTypesScreen(nullptr));
        s->show();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        settle();
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        keysAndEnter(QString());   // the code proposed
        for (const QString &text : typed)
            keysAndEnter(text);
        auto *payment = qobject_cast<QComboBox *>(s->fieldWidget(QStringLiteral("TIPOPAG")));
        QCOMPARE(focused(), payment);
        // The text is selected first so that the "c" replaces what the combo proposes instead of
        // being added to it.
        payment->lineEdit()->selectAll();
        QTest::keyClicks(payment, QStringLiteral("c"));
        QTest::keyClick(focused(), Qt::Key_Return);
        settle();
        auto *movement = s->lineEdit(QStringLiteral("TIPOMOV"));
        QCOMPARE(focused(), movement);
        // Blank and unknown are refused with different messages, and both keep the focus on the
        // field. The count of zero after them shows that no incomplete type was saved.
        keysAndEnter(QString());
        QCOMPARE(msgs->script.last(), QStringLiteral("O Movimento (Bancos) deverá ser preenchido ..."));
        QCOMPARE(focused(), movement);
        keysAndEnter(QStringLiteral("zzz"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Tipo de Movimento (Bancos) Inexistente ..."));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 0);
        // Insert looks the types up; the one chosen is shown and Enter saves.
        QString lookedIn;
        // Returns the type of the row being tested and keeps the SQL, which must narrow the lookup
        // to receipts with 'R' or to payments with 'P'.
        tables::refLookupAnswer = [&](const QString &sql) {
            lookedIn = sql;
            return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), type}});
        };
        QTest::keyClick(movement, Qt::Key_Insert);
        settle();
        tables::refLookupAnswer = nullptr;
        QVERIFY(lookedIn.contains(suppliers ? QStringLiteral("'P'") : QStringLiteral("'R'")));
        QCOMPARE(movement->text(), type);
        QCOMPARE(child<QLabel>(s.get(), "Label_TipoMov")->text(), QStringLiteral("Tipo ") + type);
        // This is the form's last field, so Enter on the type looked up saves the record and goes
        // back to browsing. The table held nothing before, which is why the SELECT needs no WHERE.
        keysAndEnter(QString());
        QCOMPARE(s->state(), tables::RefTableScreen::State::Browsing);
        QCOMPARE(val(QStringLiteral("SELECT TIPOMOV FROM %1").arg(table)).toString().trimmed(), type);
        grab(s.get(), suppliers ? QStringLiteral("tfacf1012a_keys") : QStringLiteral("tfacf1012_keys"));
        // A change that empties it is refused when the list is entered, and nothing is written.
        s->grid()->setFocus();
        settle();
        // Enter on the list opens the record just saved for changing.
        keysAndEnter(QString());
        QVERIFY(s->state() == tables::RefTableScreen::State::Changing);
        movement->setFocus();
        settle();
        // Emptied with Delete because keysAndEnter leaves a field as it is when given no text.
        movement->selectAll();
        QTest::keyClick(movement, Qt::Key_Delete);
        // Cleared because the same message was shown earlier in this slot; what is read next must
        // come from the click.
        msgs->script.clear();
        // The click goes to the viewport, the part of an item view that receives the mouse.
        // Leaving for the list counts as a save, so the empty field must be refused, the focus
        // sent back and the stored type kept.
        QTest::mouseClick(s->grid()->viewport(), Qt::LeftButton);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("O Movimento (Bancos) deverá ser preenchido ..."));
        QCOMPARE(focused(), movement);
        QCOMPARE(val(QStringLiteral("SELECT TIPOMOV FROM %1").arg(table)).toString().trimmed(), type);
        s->cancelar();
    }

private:
    // Keys typed into the focused field over what it holds, then Enter.
    static void keysAndEnter(const QString &text)
    {
        // The widget is taken once, so the Enter goes to the one that was typed into. If it is not
        // a line edit, as with the list, the text is ignored and just the Enter is sent.
        QWidget *w = focused();
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // Empty text means leave the contents alone, so this helper can pass over a field but
            // not blank one.
            if (!text.isEmpty())
                e->selectAll();
            QTest::keyClicks(e, text);
        }
        QTest::keyClick(w, Qt::Key_Return);
        // Lets the focus move on before the caller looks at it or types again.
        settle();
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated .moc has to be included after
// the definition, as the next line does, or the test would not link.
RZ_TEST_MAIN(tst_treasury_screens, TstTreasuryScreens)
#include "tst_treasury_screens.moc"
