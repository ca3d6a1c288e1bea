// The supplier advance deletion reads its grant row and hides nothing by it: a user whom the menu
// lets in deletes with the button's key even when his row says no to ELIMINAR (or is missing).
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "treasury/advances/screens/supplier_advance_deletion.h"

using namespace rz;
using namespace rz::treasury::advances;
using namespace fx;
using rz::test::settle;

// One test body runs once for each data row, with init() and cleanup() around each run, so the
// advice deleted in the first run is written anew for the second. The grant row is inserted by the
// body, since it is what differs between the runs.
class TstSupplierDeletionRights : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        reset();
        for (const char *t : {"IVA", "GTSPARGER"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23)");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
        // Without this the "no row" case could find a grant left by the run before it.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        // Comes before the body writes its grant, and rights::loadGrants is not called here: the
        // screen is built with whatever the table then holds.
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void deletesWithoutEliminar_data()
    {
        QTest::addColumn<QString>("eliminar");   // the row's ELIMINAR; empty: no row
        QTest::newRow("ELIMINAR N") << "N";
        QTest::newRow("no row") << "";
    }
    void deletesWithoutEliminar()
    {
        QFETCH(QString, eliminar);
        run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TIPDOCLIQ, TIPOAVISO, CONCILIADO, ACTCNT, "
                           "TESDOCNRO, PRINTE, CODIVA, VALIVA) VALUES (20240001, 3, :D, 123, 1, 'A', 'N', 'N', 0, 'N', 2, 23)"),
            {{":D", kToday}});
        // An empty value skips the insert altogether. Otherwise the row gives S for ACEDER and N
        // for ELIMINAR, so the user may enter but is denied deletion on paper. It is written for
        // session::UtilActual, because a row of another user would make this case the same as "no
        // row".
        if (!eliminar.isEmpty())
            db::exec(db::general(),
                     QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR) "
                                    "VALUES ('RUDEZO', 'RerAre C/C - Frn.adiantamentos', 'Eliminacao Av.Pagamento', :U, 'S', 'N', 'N', :E)"),
                     {{QStringLiteral(":U"), session::UtilActual}, {QStringLiteral(":E"), eliminar}});
        SupplierAdvanceDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.current(), 20240001);
        QVERIFY(s.deleteButton()->isVisible() && s.deleteButton()->isEnabled());
        // The key is taken from the button, so the test follows a change of shortcut. The check
        // for an empty key makes a button without one fail here and not later as a missing
        // question.
        const QKeySequence key = ui::buttonKey(s.deleteButton());
        QVERIFY(!key.isEmpty());
        // Queued before the key is sent, because the question comes up while the key is being
        // handled.
        msgs->script.answers = {true};
        // Sent to the screen and not to the button, so it is the shortcut that has to reach the
        // deletion.
        QTest::keySequence(&s, key);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("ELIMINAÇÃO DO DOCUMENTO !!! Confirma ?"));
        // The stored advice and its grid row must both be gone; either check alone would miss a
        // stale list or a row removed from view only.
        QCOMPARE(count("FRNAVISOPAG"), 0);
        QCOMPARE(s.grid()->model()->rowCount(), 0);
    }
};

RZ_TEST_MAIN(tst_supplier_deletion_rights, TstSupplierDeletionRights)
#include "tst_supplier_deletion_rights.moc"
