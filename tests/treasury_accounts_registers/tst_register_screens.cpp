// The register screens offscreen: refused without the year's parameters, Inserir and Alterar only
// with their grants, and a document typed from the party number to the total (Enter moving on).
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QTest>

#include "common/accounts/screens/ageing_panel.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/registers/register_form.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

// The register's year and "today". The year must match the ANO '2026' rows inserted below, and the
// due date is counted from this day: 14/12/2026 plus 30 days is 13/01/2027.
const QDate kScreenToday(2026, 12, 14);

using rz::test::run;
using rz::test::val;

// Deletes every grant before inserting one row, so just one chapter has rights at a time and a
// grant for another chapter takes these away. INSERIR and ALTERAR take 'S' or 'N'; the other
// rights are fixed at 'S'. The user and application written here must equal the session values set
// in initTestCase.
void grant(const QString &chapter, const QString &inserir, const QString &alterar)
{
    db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', :C, 'Manutencao de C/Correntes', 'ANA', 'S', :I, :A, 'S', 'S')"),
             {{":C", chapter}, {":I", inserir}, {":A", alterar}});
    // Done after the rows change, so that the screen opened next is judged by the new row.
    rights::clearGrants();
}

// For screens expected to stay open. A screen that refuses and closes itself would never be
// exposed and would end the whole run through qFatal, so those go through openRefused instead. The
// caller owns the screen, and it closes when the pointer goes out of scope.
template <class S> std::unique_ptr<S> open()
{
    auto s = std::make_unique<S>();
    s->show();
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("screen not exposed");
    QCoreApplication::processEvents();
    return s;
}

// Enters a value as a user does: focus, replace, Return. Selecting the old content first makes the
// keystrokes overwrite it. An empty text sends no keystrokes, so the old content stays and only
// Return is pressed. Events are processed before and after, so that the focus moves and checks
// they cause have run when it returns.
void type(QWidget *screen, QLineEdit *field, const QString &text)
{
    field->setFocus();
    QCoreApplication::processEvents();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    Q_UNUSED(screen);
}

// The fields and buttons of a register screen, found by name as the tests see them.
QLineEdit *entityField(QWidget *s) { return s->findChild<QLineEdit *>(QStringLiteral("EdtEntidade")); }
// findChild gives null when no child has the object name, and the callers use the result without a
// check, so renaming a field in the screen crashes the tests here.
QLineEdit *numberField(QWidget *s) { return s->findChild<QLineEdit *>(QStringLiteral("EdtDocNro")); }
QLabel *entityName(QWidget *s) { return s->findChild<QLabel *>(QStringLiteral("LblEntidade")); }
QLineEdit *typeField(QWidget *s) { return s->findChild<QLineEdit *>(QStringLiteral("EdtTipDoc")); }
QLineEdit *discountField(QWidget *s) { return s->findChild<QLineEdit *>(QStringLiteral("EdtValDesc")); }
QPushButton *alterButton(QWidget *s) { return s->findChild<QPushButton *>(QStringLiteral("BitAlterar")); }

// Shows a screen without waiting for exposure, because a refusal may close it before it ever
// appears. The caller then polls isVisible and reads the result and the message.
template <class S> std::unique_ptr<S> openRefused()
{
    auto s = std::make_unique<S>();
    s->show();
    QCoreApplication::processEvents();
    return s;
}

} // namespace

// The slots run in the order they are declared and share one set of databases, with no reset
// between them. The refusal test must come first: it needs the parameter tables empty and leaves
// in them the rows the later tests open their screens with. The customer test deletes its document
// again; the supplier test leaves documents 5 and 6 behind, so a new test must not reuse those
// numbers for supplier 2 with type 1.
class TstRegisterScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        // The databases come first, since every run below writes to them.
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(kScreenToday);
        // Customer 1 is the only one on file, which makes code 9 the unknown customer in
        // customerFlow. CNDPGT 1 points to the payment condition inserted two lines below.
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (2, 'PADARIA LDA', 'PAD', 1)");
        // The 30 days give the due date 13/01/2027, and the 3 per cent gives the discount: 1234,56
        // x 0,03 = 37,0368, shown as 37,04.
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 3)");
        // Type 1 exists for both sides with different settings: DESCONTO is 'S' for customers and
        // 'N' for suppliers, and the flows expect a discount filled in for the first and an empty
        // field for the second. Supplier type 9, with DEBCRE 'P', is the one refused at entry.
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'D', 'S', 'S')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'C', 'S', 'N'), "
            "(9, 'Previsao', 'PR', 'P', 'S', 'N')");
    }

    // Adds the parameter rows step by step. With none, the screen refuses with the current account
    // message; with the two GTS rows in place it gets further and refuses for the commercial
    // parameters; the PARGER row removes that last obstacle.
    void refusedWithoutParameters()
    {
        // Collects the messages the screens give, so the test can read the latest one and no box
        // waits for a user.
        test::ScriptedMessages msgs;
        grant("RerAre C/C - Clientes", "S", "S");
        auto s = openRefused<CustomerRegisterScreen>();
        QTRY_VERIFY(!s->isVisible());   // refused: it closed itself
        QCOMPARE(s->result(), int(QDialog::Rejected));
        QCOMPARE(msgs.script.last(), CurrentAccountParameters::missingMessage());
        // Only customer screens are opened here, but the supplier row goes in too, because
        // supplierFlow relies on it.
        run("INSERT INTO GTSPARGER (ANO) VALUES ('2026')");
        run("INSERT INTO GTSFRNPARGER (ANO) VALUES ('2026')");
        // Emptied so that the message compared next can only come from the second screen.
        msgs.script.clear();
        auto t = openRefused<CustomerRegisterScreen>();
        QTRY_VERIFY(!t->isVisible());
        QCOMPARE(t->result(), int(QDialog::Rejected));
        QCOMPARE(msgs.script.last(), CurrentAccountRegister::commercialMissingMessage());
        run("INSERT INTO PARGER (ANO) VALUES ('2026')");
    }

    // Checks the buttons under three grants, then takes one document through its life: customer
    // chosen, entry with derived due date and discount, saving, refusal of a duplicate, deletion.
    // The CLIVALCOB balance is followed from 1197,52 back to zero.
    void customerFlow()
    {
        test::ScriptedMessages msgs;
        // Insertion denied, alteration granted: the screen still opens, but neither button shows.
        grant("RerAre C/C - Clientes", "N", "S");
        {
            auto s = open<CustomerRegisterScreen>();
            QVERIFY(s->isVisible());   // not refused: it stays open
            // isVisibleTo asks whether the button itself was hidden, whatever the state of the
            // window around it.
            QVERIFY(!s->insertButton()->isVisibleTo(s.get()));
            QVERIFY(!alterButton(s.get())->isVisibleTo(s.get()));
        }
        grant("RerAre C/C - Clientes", "S", "N");
        {
            auto s = open<CustomerRegisterScreen>();
            QVERIFY(s->insertButton()->isVisibleTo(s.get()));
            QVERIFY(!alterButton(s.get())->isVisibleTo(s.get()));
        }
        grant("RerAre C/C - Clientes", "S", "S");
        auto s = open<CustomerRegisterScreen>();
        type(s.get(), entityField(s.get()), "9");
        QCOMPARE(msgs.script.last(), QStringLiteral("Cliente Inexistente ..."));
        msgs.script.clear();
        // "Procura Simples" (Insert): the chosen customer is written in and checked at once.
        rz::tables::refLookupAnswer = [](const QString &sql) -> std::optional<QVariantMap> {
            // The answer is given only for the customer lookup, recognised by its SQL text; a
            // change to that query's wording or order needs the same change here.
            if (!sql.contains(QStringLiteral("FROM CLIENTES ORDER BY CODIGO")))
                return std::nullopt;
            return QVariantMap{{QStringLiteral("CODIGO"), 1}};
        };
        entityField(s.get())->setFocus();
        QTest::keyClick(entityField(s.get()), Qt::Key_Insert);
        QCoreApplication::processEvents();
        // The hook is global, so it is removed at once; otherwise later lookups would get customer
        // 1 as well.
        rz::tables::refLookupAnswer = nullptr;
        QCOMPARE(entityField(s.get())->text(), QStringLiteral("1"));
        QCOMPARE(entityName(s.get())->text(), QStringLiteral("CAFE CENTRAL"));   // customer 1 read
        // Polled, because the move to the grid may need further turns of the event loop.
        QTRY_VERIFY(s->grid()->hasFocus());
        QVERIFY(s->insertButton()->isEnabled());
        s->beginInsert();
        QVERIFY(typeField(s.get())->hasFocus());
        // The caption of the field being entered is lit.
        QLabel *typeCaption = nullptr;
        for (QLabel *l : s->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Tipo Docum. : "))
                typeCaption = l;
        QVERIFY(typeCaption);
        QVERIFY(typeCaption->styleSheet().contains(QStringLiteral("255, 255, 128")));
        // The payment condition is filled in from the customer's CNDPGT before anything is typed.
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("EdtCndPgt"))->text(), QStringLiteral("1"));
        type(s.get(), typeField(s.get()), "1");
        QVERIFY(!typeField(s.get())->hasFocus());   // Enter moved on
        // The type sets off the due date: 14/12/2026 plus the 30 days of condition 1.
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("EdtDatVenc"))->text(), QStringLiteral("13/01/2027"));
        type(s.get(), numberField(s.get()), "100");
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValMer")), "1234,56");
        QCOMPARE(discountField(s.get())->text(), QStringLiteral("37,04"));
        // The total is the goods less the discount, 1234,56 - 37,04 = 1197,52. Return on this
        // field saves the document.
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValDoc")), "1197,52");
        // Counts from the clear after the unknown customer, so the whole entry went through
        // without a refusal.
        QCOMPARE(msgs.script.shown.size(), 0);
        QCOMPARE(val("SELECT VALDESC FROM CLICOBMAS WHERE DOCNRO = 100").toDouble(), 37.04);
        // The ageing row takes the total after discount, not the goods value.
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 1197.52);
        QCOMPARE(s->grid()->model()->rowCount(), 1);
        QVERIFY(s->ageingPanel()->isVisible());
        QCOMPARE(s->mode(), RegisterForm::Mode::Browse);

        // The same number again is refused at the number.
        s->beginInsert();
        type(s.get(), typeField(s.get()), "1");
        type(s.get(), numberField(s.get()), "100");
        QCOMPARE(msgs.script.last(), CurrentAccountRegister::duplicateMessage(Side::Customer));
        // The refused number leaves the entry open, so it is cancelled before the grid is used for
        // the deletion.
        s->cancelEntry();

        // Deleting asks first; Yes deletes.
        msgs.script.answers = {true};
        s->grid()->setFocus();
        s->grid()->selectRow(0);
        s->deleteCurrent();
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS").toInt(), 0);
        // The deletion takes out of the ageing row the 1197,52 that the insertion put in.
        QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), 0.0);
    }

    // Follows two supplier documents. Number 5 is entered at 100 and altered to 120, then number 6
    // is entered at 50 to show that nothing of the alteration lingers. The grid then has two
    // different rows to browse, and a last screen is opened without a grant.
    void supplierFlow()
    {
        test::ScriptedMessages msgs;
        grant("RerAre C/C - Fornecedores", "S", "S");
        auto s = open<SupplierRegisterScreen>();
        QVERIFY(s->isVisible());   // not refused: it stays open
        type(s.get(), entityField(s.get()), "2");
        // The supplier screen shows the SIGLA here, where the customer screen shows the NOME.
        QCOMPARE(entityName(s.get())->text(), QStringLiteral("PAD"));   // supplier 2 read
        s->beginInsert();
        type(s.get(), typeField(s.get()), "9");
        QCOMPARE(msgs.script.last(), QStringLiteral("NÃO PODE REGISTAR PREVISÕES DE TESOURARIA ... <ENTER>"));
        // The refused type leaves the entry open, so the type is simply typed again. Clearing the
        // messages lets the count of zero below cover the rest of the entry.
        msgs.script.clear();
        type(s.get(), typeField(s.get()), "1");
        type(s.get(), numberField(s.get()), "5");
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValMer")), "100");
        QVERIFY(discountField(s.get())->text().isEmpty());   // no automatic discount for suppliers
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValDoc")), "100");
        QCOMPARE(msgs.script.shown.size(), 0);
        // A supplier document of a 'C' type raises DEB0, just as a customer document of a 'D' type
        // does.
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 2").toDouble(), 100.0);

        // A change: the total typed again saves it.
        s->grid()->setFocus();
        s->grid()->selectRow(0);
        s->beginAlter();
        QCOMPARE(s->mode(), RegisterForm::Mode::Alter);
        // The issue date cannot be changed in an alteration.
        QVERIFY(!s->findChild<QLineEdit *>(QStringLiteral("EdtDatEmi"))->isEnabled());
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValMer")), "120");
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValDoc")), "120");
        QCOMPARE(val("SELECT VALDOC FROM FRNCOBMAS WHERE DOCNRO = 5").toDouble(), 120.0);
        // The old value is replaced, not added to: 100 becomes 120, not 220.
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 2").toDouble(), 120.0);

        // A new document after a change; browsing the grid then shows the current document in
        // the entry fields.
        QCoreApplication::processEvents();
        s->beginInsert();
        QVERIFY(typeField(s.get())->isEnabled());   // a change before does not leave the key fields locked
        type(s.get(), typeField(s.get()), "1");
        type(s.get(), numberField(s.get()), "6");
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValMer")), "50");
        // Enter on an empty total keeps the focus there: it never goes on to "Cancelar".
        for (int i = 0; i < 2; ++i) {
            // The field is already empty and no keys are sent, so this is a bare Return. The
            // second pass shows that the focus holds on repeated presses.
            type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValDoc")), "");
            // The cast gives both sides the same pointer type, which QCOMPARE needs.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->findChild<QLineEdit *>(QStringLiteral("EdtValDoc"))));
            QCOMPARE(s->mode(), RegisterForm::Mode::Insert);
            QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("EdtValMer"))->text(), QStringLiteral("50"));
        }
        type(s.get(), s->findChild<QLineEdit *>(QStringLiteral("EdtValDoc")), "50");
        QCOMPARE(s->grid()->model()->rowCount(), 2);
        s->grid()->setFocus();
        QCoreApplication::processEvents();
        // Both rows are visited, so the fields have to change at least once. Column 1 of the grid
        // model holds the document number.
        for (int row : {0, 1}) {
            s->grid()->selectRow(row);
            const QString shown = s->grid()->model()->index(row, 1).data().toString();
            QCOMPARE(numberField(s.get())->text(), shown);
        }

        // Without the grant row the entry stays disabled.
        grant("RerAre C/C - Outro", "S", "S");
        // The grant for another chapter has deleted the supplier row. open would abort on a
        // refusal, so this also shows that a missing grant hides the button but does not close the
        // screen.
        auto t = open<SupplierRegisterScreen>();
        QVERIFY(!t->insertButton()->isVisibleTo(t.get()));
    }

    // A refused field's message box closing gives the form back as it was: the entry stays with
    // what was typed. Only the return from another screen (a table screen opened from here)
    // starts over.
    void messageKeepsTheEntry()
    {
        test::ScriptedMessages msgs;
        grant("RerAre C/C - Fornecedores", "S", "S");
        auto s = open<SupplierRegisterScreen>();
        s->activateWindow();
        // The test is about leaving the screen and coming back, so it must really be the active
        // window first.
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        type(s.get(), entityField(s.get()), "2");
        s->beginInsert();
        type(s.get(), typeField(s.get()), "1");
        numberField(s.get())->setFocus();
        QCoreApplication::processEvents();
        // Set directly, not typed, so the letters are in the field however it treats keystrokes.
        numberField(s.get())->setText(QStringLiteral("abc"));
        QTest::keyClick(numberField(s.get()), Qt::Key_Return);
        QCOMPARE(msgs.script.last(), QStringLiteral("Digite o Nº do Documento ..."));
        // Kept for comparison, because an entry started over could otherwise pass unnoticed.
        const QString issued = s->findChild<QLineEdit *>(QStringLiteral("EdtDatEmi"))->text();
        QVERIFY(!issued.isEmpty());
        // A real message box with the screen as its parent, since the screen must tell this kind
        // of window from the table screen visited below.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Rudezo"), msgs.script.last(), QMessageBox::Ok, s.get());
        QVERIFY(test::visitWindow(s.get(), &box));
        QCOMPARE(s->mode(), RegisterForm::Mode::Insert);
        QCOMPARE(typeField(s.get())->text(), QStringLiteral("1"));
        QCOMPARE(numberField(s.get())->text(), QStringLiteral("abc"));
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("EdtDatEmi"))->text(), issued);
        // The focus may come back only after further events, hence the polling.
        QTRY_VERIFY(numberField(s.get())->hasFocus());

        // Any other screen will do here. Coming back from it drops the entry and returns to
        // Browse, while the chosen supplier stays.
        ui::Screen table;
        QVERIFY(test::visitWindow(s.get(), &table));
        QCOMPARE(s->mode(), RegisterForm::Mode::Browse);
        QCOMPARE(entityName(s.get())->text(), QStringLiteral("PAD"));   // supplier 2 read
    }
};

RZ_TEST_MAIN(tst_register_screens, TstRegisterScreens)
#include "tst_register_screens.moc"
