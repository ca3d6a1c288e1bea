// The screens: the supplier advance deletion lists the free advances only and deletes the
// current one after the question; the advance issue screens list advances only, print through
// the preview and mark printed only what went out; the receipt screen closes without the year's
// copy names.
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/page_model.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"
#include "treasury/advances/screens/advance_issue.h"
#include "treasury/advances/screens/supplier_advance_deletion.h"

using namespace rz;
using namespace rz::treasury::advances;
using namespace fx;

namespace {

using rz::test::settle;

// Inserts one row with every right set to S for user TESTE on the given program. The rows have to
// be in place before rights::loadGrants, so init() calls this for both programs first.
void grant(const QString &program)
{
    // Only the program is bound. The application in the text, RUDEZO, has to equal the
    // session::CodAplicacao that init() sets.
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPORTAR, IMPRIMIR, "
                            "ARQUIVAR, MAIL, SCANNER) VALUES ('RUDEZO', 'RerAre C/C - Frn.adiantamentos', :P, 'TESTE', 'S', 'S', 'S', 'S', 'S', 'S', "
                            "'S', 'S', 'S')"),
             {{":P", program}});
}

// Writes one unprinted advice of 123 for supplier 3. The type A marks an advance and N an ordinary
// advice; conciliado is S or N. CODIVA 2 needs the IVA row that init() inserts, and 23 is what
// that rate gives on a base of 100, making 123.
void advanceRow(int avisopag, const char *tipo, const char *conciliado)
{
    run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TIPDOCLIQ, TIPOAVISO, CONCILIADO, ACTCNT, TESDOCNRO, "
                       "PRINTE, CODIVA, VALIVA) VALUES (:A, 3, :D, 123, 1, :T, :C, 'N', 0, 'N', 2, 23)"),
        {{":A", avisopag}, {":D", kToday}, {":T", QLatin1String(tipo)}, {":C", QLatin1String(conciliado)}});
}

} // namespace

// The databases are shared by the whole class, while rows, grants and scripted messages are set up
// again for each test, so no test may count on rows left by another. Each screen is a local of its
// test and is gone before cleanup() drops the messages.
class TstAdvanceScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Answers the screens' questions from script.answers and keeps the texts shown, which the
    // tests read with script.last().
    std::unique_ptr<test::ScriptedMessages> msgs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        reset();
        // Emptied first, so IVA code 2 exists once and GTSPARGER holds nothing, which
        // receiptIssueNeedsCopyNames() starts from.
        for (const char *t : {"IVA", "AVISOIMPR", "GTSPARGER"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23)");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
        // DESCADIANT points at the FCDOCPARAM row 8 inserted just above. This is an UPDATE, so a
        // row must already exist in GTSFRNPARGER or nothing is set.
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8, VIAAVISOPAG1 = 'Original'");
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        grant(QStringLiteral("Eliminacao Av.Pagamento"));
        grant(QStringLiteral("Emissao Av.Pagamento"));
        rights::loadGrants(QStringLiteral("RUDEZO"));
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup()
    {
        // The answer is a global whose lambda holds references to locals of adviceIssueScreen().
        // Clearing it here also covers a test that a failed check ended early.
        treasury::accounts::issueOutputAnswer = nullptr;
        msgs.reset();
    }

    // Three of the four advices are of type A, so the grid shows three rows and 20240003 stays
    // out. The last advance, 20240004, is the current one without any selection by the test.
    void deletionScreen()
    {
        advanceRow(20240001, "A", "N");
        advanceRow(20240002, "A", "S");   // conciliated
        advanceRow(20240003, "N", "N");   // ordinary
        advanceRow(20240004, "A", "N");
        SupplierAdvanceDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.objectName(), QStringLiteral("TGTSF063"));
        QCOMPARE(s.grid()->model()->rowCount(), 3);   // the conciliated advance too
        QCOMPARE(s.grid()->model()->index(0, 3).data().toString(), QStringLiteral("F3"));
        QCOMPARE(s.current(), 20240004);
        QVERIFY(s.deleteButton()->isEnabled());
        msgs->script.answers = {false};
        QVERIFY(!s.deleteCurrent());
        QCOMPARE(msgs->script.last(), QStringLiteral("ELIMINAÇÃO DO DOCUMENTO !!! Confirma ?"));
        msgs->script.answers = {true};
        QVERIFY(s.deleteCurrent());
        // The table goes from 4 to 3 and the grid from 3 to 2; the difference of one is the
        // ordinary advice, which is stored but not listed.
        QCOMPARE(count("FRNAVISOPAG"), 3);
        QCOMPARE(s.grid()->model()->rowCount(), 2);
    }

    void deletionNeedsTheAdvanceType()
    {
        // Zero undoes the type that init() set. The screen then closes itself, so the test only
        // settles and does not wait for an exposed window.
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 0");
        SupplierAdvanceDeletionScreen s;
        s.show();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Parâmetros Gerais  (Adiantamentos) não estão definidos ..."));
        QVERIFY(!s.isVisible());
    }

    // The advice issue screen: advances only; the preview closed without printing marks
    // nothing, a PDF written marks them printed and they leave the list.
    void adviceIssueScreen()
    {
        advanceRow(20240001, "A", "N");
        advanceRow(20240003, "N", "N");
        bool deliver = false;
        int pages = 0;
        // Stands in for the user at the output choice. It notes the page count even when it
        // refuses, so pages is 1 after the first print although nothing went out. Both locals are
        // captured by reference, so changing deliver below changes the next answer.
        treasury::accounts::issueOutputAnswer = [&](const report::Document &d, treasury::accounts::IssueOutput o) {
            pages = d.pageCount();
            return o == treasury::accounts::IssueOutput::Preview && deliver;
        };
        SupplierAdvanceIssueScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.list()->rowCount(), 1);
        // With deliver false each output is refused, print() returns false and PRINTE must stay N.
        QVERIFY(!s.print());
        QCOMPARE(pages, 1);
        QCOMPARE(advice(20240001, "PRINTE"), QStringLiteral("N"));
        deliver = true;
        QVERIFY(s.print());
        QCOMPARE(advice(20240001, "PRINTE"), QStringLiteral("S"));
        QCOMPARE(advice(20240003, "PRINTE"), QStringLiteral("N"));
        // The only advance is now printed, so the list falls from 1 to 0, while the ordinary
        // advice keeps its N.
        QCOMPARE(s.list()->rowCount(), 0);
    }

    void receiptIssueNeedsCopyNames()
    {
        // GTSPARGER is empty since init() and the test adds nothing to it, so the screen gives its
        // message and closes on showing.
        CustomerAdvanceIssueScreen s;
        s.show();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Erro na parametrização das Vias do Documento"));
        QVERIFY(!s.isVisible());
    }
};

// The moc include has to come after the class, because a Q_OBJECT class defined in a .cpp file
// needs its generated code in the same unit.
RZ_TEST_MAIN(tst_advance_screens, TstAdvanceScreens)
#include "tst_advance_screens.moc"
