// Current-account parameters: reading the year's rows, the new-year copy and its answers, the
// parameter screens (row of a new year, checks, grants), the supplier document types' delete
// guard and print form, and the new-year screen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "common/tables/screens/reference_table_screen.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/parameters/parameter_commands.h"

using namespace rz;
using namespace rz::treasury::accounts;
using test::child;
using test::grant;
using test::settle;
using test::type;

namespace {
using rz::test::club;
using rz::test::run;
using rz::test::val;
// Counts the rows a year has in either parameter table. The tests use it to prove that a row was
// created, or that nothing was written.
int rows(const QString &table, const QString &ano)
{
    // The table name is spliced in with arg() because SQL cannot bind an identifier; the year is a
    // value, so it is bound.
    return val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANO = :A").arg(table), {{":A", ano}}).toInt();
}

// Fills only some columns. DESCNCREDITO, for one, stays NULL so that the reader's handling of an
// unset code can be checked, and DIASACT is 3 so that a copied row differs from one the screen
// creates, which gets 1.
void customerRow(const QString &ano, int adiant, const QString &via1)
{
    run(QStringLiteral("INSERT INTO GTSPARGER (ANO, INTEGRAFACTURACAO, DESCFACTURA, DESCADIANT, VIARECIBO1, VIARECIBO8, DATULTACT, DIASACT) "
                       "VALUES (:A, 'S', 1, :D, :V, 'ULTIMA', :T, 3)"),
        {{":A", ano}, {":D", adiant}, {":V", via1}, {":T", QDate(2024, 6, 30)}});
}
// The margins used with this row, 12.5 and 4.5, are exact in binary, so they can be compared as
// doubles after a trip through the database.
void supplierRow(const QString &ano, int adiant, double left)
{
    run(QStringLiteral("INSERT INTO GTSFRNPARGER (ANO, DESCADIANT, VIAAVISOPAG1, DESCOBTIDOS, LEFTMARG, TOPMARG, LINHAS_AVISOPAG, DATULTACT) "
                       "VALUES (:A, :D, 'ORIGINAL', 'OBT', :L, 4.5, 12, :T)"),
        {{":A", ano}, {":D", adiant}, {":L", left}, {":T", QDate(2024, 5, 31)}});
}
// One insert serves both FCDOCPARAM (supplier types) and CCDOCPARAM (customer types), as the
// columns named here exist in both. Only the code and description vary between calls.
void docType(const QString &table, int code, const QString &descri)
{
    run(QStringLiteral("INSERT INTO %1 (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (:C, :D, 'SG', 'C', 'S', 'N')").arg(table),
        {{":C", code}, {":D", descri}});
}
} // namespace

// The first tests call the rules directly on rows they insert; the later ones drive the screens
// through their widgets and then read the result back from the database. One database serves the
// whole class, so each test relies on init() for empty tables and inserts the rows it needs.
class TstCurrentAccountParams : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Records the messages shown and supplies the scripted answers to questions. It lives for one
    // test only, so neither carries over to the next.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    // Runs before each test. The tables are emptied here because the database is built once, in
    // initTestCase(); a table that a new test writes to must join this list or its rows will leak
    // into the tests that follow.
    void init()
    {
        for (const char *t : {"GTSPARGER", "GTSFRNPARGER", "FCDOCPARAM", "CCDOCPARAM", "FRNCOBMAS", "CLICOBMAS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Grants are dropped in two places, the table in the general database and the rights
        // module. Tests that change grants halfway through repeat the same pair of calls.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        // The working date decides the year the screens open on, hence "2024" and the following
        // "2025" throughout, and it is also the date a new customer row proposes, 15/03/2024.
        // Changing it breaks those expectations.
        session::setDataTrabalho(QDate(2024, 3, 15));
        session::UtilActual = QStringLiteral("TESTE");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    // Qt Test calls this even when a test stops at a failed check, so the global state below is
    // put back in that case too.
    void cleanup()
    {
        msgs.reset();
        // The hook is a global, and the print test gives it a lambda that captures a local
        // variable by reference. Left in place, it would point to a dead variable once that test
        // returns.
        supplierDocumentTypesPreviewAnswer = nullptr;
    }

    void readingTheYearsRow()
    {
        QVERIFY(!CurrentAccountParameters::customer(club(), "2024"));
        QVERIFY(!CurrentAccountParameters::supplier(club(), "2024"));
        customerRow("2024", 7, "CLIENTE");
        supplierRow("2024", 9, 12.5);
        const auto c = CurrentAccountParameters::customer(club(), "2024");
        QVERIFY(c);
        QCOMPARE(c->descAdiant, 7);
        QCOMPARE(c->descNCredito, 0);   // NULL: not configured
        // The list keeps all eight positions. Only VIARECIBO1 and VIARECIBO8 are filled, so the
        // six columns between them must come back as empty strings, with ULTIMA still last.
        QCOMPARE(c->viaRecibo, (QStringList{"CLIENTE", "", "", "", "", "", "", "ULTIMA"}));
        QCOMPARE(c->datUltAct, QDate(2024, 6, 30));
        const auto s = CurrentAccountParameters::supplier(club(), "2024");
        QVERIFY(s);
        QCOMPARE(s->leftMarg, 12.5);
        QCOMPARE(s->linhasAvisoPag, 12);
        // A year without a row gives nothing, even when its neighbour has one: there is no falling
        // back to 2024.
        QVERIFY(!CurrentAccountParameters::customer(club(), "2025"));
        QCOMPARE(CurrentAccountParameters::nextYear("2024"), QStringLiteral("2025"));
        // The result keeps four digits, so 0999 gives 1000. An empty year, or 9999 with no
        // four-digit year after it, gives an empty string.
        QCOMPARE(CurrentAccountParameters::nextYear("0999"), QStringLiteral("1000"));
        QVERIFY(CurrentAccountParameters::nextYear("").isEmpty());
        QVERIFY(CurrentAccountParameters::nextYear("9999").isEmpty());
    }

    // The answers: both missing -> both created; "no" keeps a row; a missing source leaves the
    // target alone even after "yes"; a create over an existing row writes nothing at all.
    void newYearAnswers()
    {
        customerRow("2024", 7, "CLIENTE");
        supplierRow("2024", 9, 12.5);
        // Create is the answer for a target row that does not exist yet. Both 2025 rows are
        // missing here, so both are written and no message is due.
        NewYearResult r = NewYearOpening::run(club(), "2024", "2025", YearCopy::Create, YearCopy::Create);
        QVERIFY(r.customerWritten && r.supplierWritten && r.messages.isEmpty());
        const auto c = CurrentAccountParameters::customer(club(), "2025");
        QVERIFY(c);
        QCOMPARE(c->viaRecibo.first(), QStringLiteral("CLIENTE"));
        QCOMPARE(c->datUltAct, QDate(2024, 6, 30));   // the old year's last rebuild
        QCOMPARE(c->diasAct, 3);
        const auto s = CurrentAccountParameters::supplier(club(), "2025");
        QCOMPARE(s->descObtidos, QStringLiteral("OBT"));
        QCOMPARE(s->topMarg, 4.5);

        // Customer "no", supplier "yes": only the supplier row is rewritten.
        run("UPDATE GTSPARGER SET DESCADIANT = 8 WHERE ANO = '2024'");
        // Both sources now differ from their 2025 copies (8 against 7, 10 against 9), so the value
        // found afterwards tells whether a row was rewritten or kept.
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 10 WHERE ANO = '2024'");
        r = NewYearOpening::run(club(), "2024", "2025", YearCopy::Skip, YearCopy::Replace);
        QVERIFY(!r.customerWritten && r.supplierWritten);
        // Still 7 from the first copy although the source now says 8: Skip left the row alone.
        QCOMPARE(CurrentAccountParameters::customer(club(), "2025")->descAdiant, 7);
        QCOMPARE(CurrentAccountParameters::supplier(club(), "2025")->descAdiant, 10);

        // The working year's customer row missing: "yes" leaves 2025 alone, with the message.
        run("DELETE FROM GTSPARGER WHERE ANO = '2024'");
        r = NewYearOpening::run(club(), "2024", "2025", YearCopy::Replace, YearCopy::Skip);
        // Comparing the whole list also proves that the skipped supplier side added no message of
        // its own.
        QCOMPARE(r.messages, QStringList{QStringLiteral("Parâmetros Gerais Clientes ano 2024 inexistentes ...")});
        QCOMPARE(CurrentAccountParameters::customer(club(), "2025")->descAdiant, 7);

        // One transaction: a supplier create that clashes takes the customer row back with it.
        customerRow("2024", 7, "CLIENTE");
        // Only the customer target is removed. The supplier row of 2025 stays as the obstacle, so
        // the customer half has nothing against it and the clash comes from the supplier half.
        run("DELETE FROM GTSPARGER WHERE ANO = '2025'");
        QVERIFY_THROWS_EXCEPTION(db::DbError, NewYearOpening::run(club(), "2024", "2025", YearCopy::Create, YearCopy::Create));
        // Zero rows here shows the rollback: the customer insert had no clash of its own, yet it
        // must not survive the supplier's failure.
        QCOMPARE(rows("GTSPARGER", "2025"), 0);
        QCOMPARE(rows("GTSFRNPARGER", "2025"), 1);
    }

    // No 2024 row exists, so the screen opens on a new one. Types 5 and 6 are the only valid
    // codes, which lets the test tell a code out of range from one in range but unknown.
    void customerScreenCreatesAndChecks()
    {
        grant("RerAre C/C - Clientes", "Parametros Gerais");
        docType("CCDOCPARAM", 5, "FACTURA");
        docType("CCDOCPARAM", 6, "ADIANT");
        {
            // The inner block destroys the screen before the row is read back, so the checks after
            // it see what reached the database and not what the form holds.
            std::unique_ptr<ui::Screen> s(createCustomerParametersScreen(nullptr));
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
            settle();
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(s.get(), "EditDatUltAct"));
            QCOMPARE(child<QLineEdit>(s.get(), "EditDatUltAct")->text(), QStringLiteral("15/03/2024"));
            auto *fact = child<QLineEdit>(s.get(), "Edit_DESCFACTURA");
            auto *adiant = child<QLineEdit>(s.get(), "Edit_DESCADIANT");
            auto *integra = child<QLineEdit>(s.get(), "EditIntegra");
            type(integra, "X");
            QCOMPARE(msgs->script.last(), QStringLiteral("Digite (S..N) ... "));
            // A lower-case answer is accepted and stored as "N". It also switches the invoice code
            // off: the box is disabled and set to 0, and that 0 is what gets saved.
            type(integra, "n");
            QVERIFY(!fact->isEnabled());
            QCOMPARE(fact->text(), QStringLiteral("0"));
            QCOMPARE(QApplication::focusWidget(), adiant);   // Enter passes over the disabled boxes
            // One value on each side of 1 to 999 and one that is not a number. Each must give the
            // range message and keep the focus in the box.
            for (const char *bad : {"0", "1000", "x"}) {
                type(adiant, bad);
                QCOMPARE(msgs->script.last(), QStringLiteral("Digite de (1...999)"));
                QCOMPARE(QApplication::focusWidget(), adiant);
            }
            // 7 passes the range check but is not in CCDOCPARAM, so the second check, the lookup,
            // refuses it. 6 passes both and fills the label with its description.
            type(adiant, "7");
            QCOMPARE(msgs->script.last(), QStringLiteral("Código de Movimentos Inexistente ... <ENTER>"));
            type(adiant, "6");
            QCOMPARE(child<QLabel>(s.get(), "Label_DESCADIANT")->text(), QStringLiteral("ADIANT"));
            // Closing with the date emptied is refused and writes nothing.
            auto *date = child<QLineEdit>(s.get(), "EditDatUltAct");
            date->setFocus();
            date->clear();
            // Emptied so that last() can only be the message raised by the close that follows.
            msgs->script.clear();
            s->close();
            settle();
            QVERIFY(s->isVisible());
            QCOMPARE(msgs->script.last(), QStringLiteral("Data da última actualização de Saldos inválida ..."));
            // The new row has not been stored while the form was being filled in; it reaches the
            // table only with a close that passes the checks.
            QCOMPARE(rows("GTSPARGER", "2024"), 0);
            // The date is typed as digits alone, day first, and is read back below as 31 December
            // 2023.
            QTest::keyClicks(date, "31122023");
            s->close();
            settle();
            QVERIFY(!s->isVisible());
        }
        const auto c = CurrentAccountParameters::customer(club(), "2024");
        QVERIFY(c);
        QCOMPARE(c->integraFacturacao, QStringLiteral("N"));
        QCOMPARE(c->descFactura, 0);
        QCOMPARE(c->descAdiant, 6);
        // Nobody typed this value: 1 is what a row created by the screen starts with.
        QCOMPARE(c->diasAct, 1);
        QCOMPARE(c->datUltAct, QDate(2023, 12, 31));
    }

    // Enter goes round the fields as often as it is typed and never closes the screen; only
    // Escape (or Terminar's key) closes it, saving what was typed.
    void entersGoRoundOnlyTerminarCloses()
    {
        grant("RerAre C/C - Clientes", "Parametros Gerais");
        grant("RerAre C/C - Fornecedores", "Parametros Gerais");
        customerRow("2024", 1, "ORIGINAL");
        supplierRow("2024", 1, 10);
        docType("CCDOCPARAM", 1, "FACTURA");
        docType("FCDOCPARAM", 1, "FACTURA");
        // Every code that Enter must pass has to be valid, or a refused field would hold the focus
        // and the round would never finish. Code 1 exists in both type tables, so it is used
        // throughout.
        run(QStringLiteral("UPDATE GTSPARGER SET DESCNCREDITO = 1, DESCAVDEBITO = 1, DESCAVCREDITO = 1, DESCNOTLAN = 1"));
        run(QStringLiteral("UPDATE GTSFRNPARGER SET DESCNOTLAN = 1"));
        for (const bool customers : {true, false}) {
            std::unique_ptr<ui::Screen> s(customers ? createCustomerParametersScreen(nullptr) : createSupplierParametersScreen(nullptr));
            s->show();
            // The window must be active and not merely exposed, because focusWidget() is read next
            // and is null while the application has no active window.
            QVERIFY(QTest::qWaitForWindowActive(s.get()));
            settle();
            QWidget *first = QApplication::focusWidget();
            QSet<QWidget *> visited;
            // The limit of 80 keeps a form that traps the focus from looping for ever. The loop
            // also ends early if an Enter closes the screen, which the check after it then
            // reports.
            for (int i = 0; i < 80 && s->isVisible(); ++i) {
                test::typeAhead(QStringLiteral("\r"));
                visited << QApplication::focusWidget();
            }
            settle();
            QVERIFY2(s->isVisible(), customers ? "customers" : "suppliers");
            // The starting widget is not put in the set beforehand, so finding it there means the
            // focus came back to it. The size check rules out a focus that simply never moved.
            QVERIFY(visited.contains(first) && visited.size() > 10);   // round the form and back
            QVERIFY(!child<QPushButton>(s.get(), "BitTerminar")->hasFocus());
            test::typeAhead(QStringLiteral("{Esc}"));
            settle();
            QVERIFY(!s->isVisible());
        }
        // Still one row: closing saved over the existing one instead of adding another for the
        // same year.
        QCOMPARE(rows("GTSPARGER", "2024"), 1);
    }

    // Without INSERIR nothing is created; without ALTERAR an existing row stays as it was.
    void grantsOfTheParameterScreens()
    {
        // Each letter of the grant is one right, S for yes and N for no. The second is INSERIR and
        // the third, used further down, is ALTERAR.
        grant("RerAre C/C - Fornecedores", "Parametros Gerais", "SNSSSSSSS");
        {
            std::unique_ptr<ui::Screen> s(createSupplierParametersScreen(nullptr));
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
            settle();
            QVERIFY(msgs->script.last().contains("2024"));
            QVERIFY(!child<QLineEdit>(s.get(), "Edit_DESCADIANT")->isEnabled());
            s->close();
        }
        // The close, which would otherwise save a new row, has already happened, so zero shows
        // that the missing right held to the end.
        QCOMPARE(rows("GTSFRNPARGER", "2024"), 0);

        // The earlier grant must go before the next one is given, or the second half would not be
        // testing its own set of rights.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        rights::clearGrants();
        grant("RerAre C/C - Fornecedores", "Parametros Gerais", "SSNSSSSSS");
        supplierRow("2024", 9, 12.5);
        docType("FCDOCPARAM", 3, "OUTRO");
        {
            std::unique_ptr<ui::Screen> s(createSupplierParametersScreen(nullptr));
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
            settle();
            auto *adiant = child<QLineEdit>(s.get(), "Edit_DESCADIANT");
            // Either way of locking the field is accepted; what counts is that the code cannot be
            // edited.
            QVERIFY(adiant->isReadOnly() || !adiant->isEnabled());
            s->close();
        }
        QCOMPARE(CurrentAccountParameters::supplier(club(), "2024")->descAdiant, 9);
    }

    void supplierScreenCodes()
    {
        grant("RerAre C/C - Fornecedores", "Parametros Gerais");
        supplierRow("2024", 9, 12.5);
        run("UPDATE GTSFRNPARGER SET DESCPREVISAO = 4 WHERE ANO = '2024'");
        docType("FCDOCPARAM", 4, "PREVISAO");
        docType("FCDOCPARAM", 9, "ADIANT");
        docType("FCDOCPARAM", 11, "FACTURA");
        {
            std::unique_ptr<ui::Screen> s(createSupplierParametersScreen(nullptr));
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
            settle();
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(s.get(), "Edit_DESCPREVISAO"));
            QCOMPARE(child<QLabel>(s.get(), "Label_DESCADIANT")->text(), QStringLiteral("ADIANT"));
            // 12 lies within 1 to 999 but FCDOCPARAM holds only 4, 9 and 11, so it is the lookup
            // that refuses it.
            type(child<QLineEdit>(s.get(), "Edit_DESCADIANT"), "12");
            QCOMPARE(msgs->script.last(), QStringLiteral("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>"));
            type(child<QLineEdit>(s.get(), "Edit_DESCADIANT"), "9");
            // This code is mandatory, so a blank is refused with the range message. DESCAVDEBITO
            // below is optional: its blank raises no message and is saved as 0.
            type(child<QLineEdit>(s.get(), "Edit_DESCNOTLAN"), "");
            QCOMPARE(msgs->script.last(), QStringLiteral("Digite de (1...999)"));
            type(child<QLineEdit>(s.get(), "Edit_DESCNOTLAN"), "4");
            // Emptied so that the check after the next two entries proves that neither raised a
            // message.
            msgs->script.clear();
            type(child<QLineEdit>(s.get(), "Edit_DESCAVDEBITO"), "");
            type(child<QLineEdit>(s.get(), "Edit_DESCFACTURA"), "11");
            QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
            s->close();
            settle();
            QVERIFY(!s->isVisible());
        }
        const auto p = CurrentAccountParameters::supplier(club(), "2024");
        QCOMPARE(p->descFactura, 11);
        QCOMPARE(p->descPrevisao, 4);   // untouched
        QCOMPARE(p->descAvDebito, 0);
        QCOMPARE(p->descNotLan, 4);
    }

    // A type still used by supplier documents cannot be deleted; a customer type of the same
    // code does not stand in the way, and an unused type goes.
    void documentTypeDeleteGuard()
    {
        // The sixth letter is IMPRIMIR, which is why the print button is hidden while the delete
        // button stays.
        grant("RerAre - Tabelas", "Tipos de Documentos C/C", "SSSSSNSSS");
        docType("FCDOCPARAM", 1, "FACTURA");
        docType("FCDOCPARAM", 2, "NOTA");
        docType("CCDOCPARAM", 2, "CLIENTE");
        // Code 2 is in use, but by a customer document. Code 1 is the one in use by a supplier
        // document, so only that one may block a delete.
        run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO) VALUES (1, 2, 1, 1)");
        run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI) VALUES (1, 1, 1, :D)", {{":D", QDate(2024, 1, 2)}});
        std::unique_ptr<rz::tables::RefTableScreen> s(createSupplierDocumentTypesScreen(nullptr));
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        settle();
        QVERIFY(s->botPrint()->isHidden());   // no IMPRIMIR
        QVERIFY(!s->botDelete()->isHidden());
        s->dataset()->setCurrent(0);
        // The scripted answer is yes, so the row surviving is due to the guard and not to a
        // declined question.
        msgs->script.answers = {true};
        s->eliminar();
        settle();
        QVERIFY(msgs->script.last().contains(QStringLiteral("não pode ser eliminado")));
        QCOMPARE(val("SELECT COUNT(*) FROM FCDOCPARAM").toInt(), 2);
        s->dataset()->locate({QStringLiteral("CODIGO")}, {2});
        msgs->script.answers = {true};
        s->eliminar();
        settle();
        QCOMPARE(val("SELECT COUNT(*) FROM FCDOCPARAM WHERE CODIGO = 2").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM FCDOCPARAM").toInt(), 1);
    }

    void documentTypeInsertAndPrint()
    {
        grant("RerAre - Tabelas", "Tipos de Documentos C/C");
        // The highest code allowed is already taken. The insertion therefore proposes 1000, one
        // past it, and accepting that with Enter must fail the range check.
        docType("FCDOCPARAM", 999, "ULTIMO");
        std::unique_ptr<rz::tables::RefTableScreen> s(createSupplierDocumentTypesScreen(nullptr));
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        settle();
        s->inserir();
        settle();
        QCOMPARE(s->editCodigo()->text(), QStringLiteral("1000"));
        QTest::keyClick(s->editCodigo(), Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite de (1...999) ..."));
        type(s->editCodigo(), "999");
        QCOMPARE(msgs->script.last(), QStringLiteral("Código do movimento já existe ... <ENTER>"));
        QVERIFY(!s->inserting());   // the insertion is abandoned, no new row
        QCOMPARE(val("SELECT COUNT(*) FROM FCDOCPARAM").toInt(), 1);
        // A second insertion has to be started because the duplicate code ended the first;
        // refusals in the other fields, as below, leave the insertion open for another try.
        s->inserir();
        settle();
        type(s->editCodigo(), "12");
        type(s->fieldWidget("CNTDESCRI"), "");
        QCOMPARE(msgs->script.last(), QStringLiteral("A Drsignação do movimento deverá ser preenchida ..."));
        type(s->fieldWidget("CNTDESCRI"), "COMPRA");
        type(s->fieldWidget("CNTSIGLA"), "CP");
        type(s->fieldWidget("DEBCRE"), "x");
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite (D,C,P) ... <ENTER>"));
        // Lower case is accepted here as well; the row is checked below for a capital P.
        type(s->fieldWidget("DEBCRE"), "p");
        type(s->fieldWidget("DATAVENC"), "s");
        type(s->fieldWidget("DESCONTO"), "n");
        QVERIFY(s->save());
        QCOMPARE(val("SELECT DEBCRE FROM FCDOCPARAM WHERE CODIGO = 12").toString(), QStringLiteral("P"));
        QString printed;
        // Must be set before imprimir(), which hands the report to this hook. The test needs only
        // the title and keeps it in the local variable.
        supplierDocumentTypesPreviewAnswer = [&](report::Report &r) { printed = r.title(); };
        s->imprimir();
        QCOMPARE(printed, QStringLiteral("Documentos de C/Corrente, Fornecedores"));
    }

    void newYearScreen()
    {
        customerRow("2024", 7, "CLIENTE");
        supplierRow("2024", 9, 12.5);
        grant("RerAre - Utilitarios", "Abertura novo ano, C/Correntes", "SNSSSSSSS");
        {
            // Without INSERIR the screen still opens and shows the year to be created, one after
            // the working year, but the start button is disabled.
            std::unique_ptr<ui::Screen> s(createNewYearOpeningScreen(nullptr));
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
            settle();
            QCOMPARE(child<QLabel>(s.get(), "LabelAno")->text(), QStringLiteral("2025"));
            QVERIFY(!child<QPushButton>(s.get(), "BotBegin")->isEnabled());
        }
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        rights::clearGrants();
        grant("RerAre - Utilitarios", "Abertura novo ano, C/Correntes");
        std::unique_ptr<ui::Screen> s(createNewYearOpeningScreen(nullptr));
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        settle();
        auto *begin = child<QPushButton>(s.get(), "BotBegin");
        QTest::mouseClick(begin, Qt::LeftButton);
        settle();
        QVERIFY(msgs->script.shown.isEmpty());   // no questions, no message
        QCOMPARE(rows("GTSPARGER", "2025") + rows("GTSFRNPARGER", "2025"), 2);
        // Second run: customers "yes" (rewritten), suppliers "no".
        run("UPDATE GTSPARGER SET DESCADIANT = 8 WHERE ANO = '2024'");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 10 WHERE ANO = '2024'");
        // Answers are used up in the order the questions come, customers first. So the customer
        // row takes the new 8, while the supplier row keeps 9 although its source now says 10.
        msgs->script.answers = {true, false};
        QTest::mouseClick(begin, Qt::LeftButton);
        settle();
        // Exactly two entries: one question for each side, and no further message after the
        // answers.
        QCOMPARE(msgs->script.shown.size(), 2);
        QCOMPARE(msgs->script.shown.at(1).text, QStringLiteral("Parâmetros Gerais Fornecedores já Existem !!! Deseja Reescrever ?"));
        QCOMPARE(CurrentAccountParameters::customer(club(), "2025")->descAdiant, 8);
        QCOMPARE(CurrentAccountParameters::supplier(club(), "2025")->descAdiant, 9);
    }
};

// The moc include has to stay after the class, because a Q_OBJECT class defined in a .cpp has its
// generated code compiled here and that code needs the full definition.
RZ_TEST_MAIN(tst_current_account_params, TstCurrentAccountParams)
#include "tst_current_account_params.moc"
