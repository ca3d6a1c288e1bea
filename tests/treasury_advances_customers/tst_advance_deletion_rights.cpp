// The customer advance deletion reads its grant row and hides nothing by it: a user whom the menu
// lets in deletes with the button's key even when his row says no to ELIMINAR (or is missing).
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "platform/ui/button_keys.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_receipts/fixture.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/customer_advances.h"
#include "treasury/advances/screens/customer_advance_deletion.h"

using namespace rz;
using test::settle;
using namespace rz::treasury::advances;
using namespace rfx;

// Each run saves one customer advance through the rules, sets the grant row and deletes the
// advance by key. The data rows differ only in that grant, and both must end with the same result.
class TstAdvanceDeletionRights : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        setUp();
        run("DELETE FROM IVA");
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23)");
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
        // Built and saved through CustomerAdvances and not by plain INSERTs, so the receipt and
        // its document in CLICOBMAS are both there for the deletion to undo.
        CustomerAdvance a;
        a.receipt.recibo = 20260001;
        a.receipt.datemi = kToday;
        a.receipt.cliente = 2;
        // Fills receipt.tipo through the pointer and returns an empty text when type 2 is
        // accepted, so it has to run before save().
        QVERIFY(CustomerAdvances(club(), kToday, true).checkSettlementType("2", &a.receipt.tipo).isEmpty());
        a.receipt.valtot = Money8::fromDouble(25);
        a.receipt.banco = 900;
        // The number is reserved before the save, the same order the keyboard flow of the advance
        // screen follows.
        treasury::accounts::SettlementNumbering(club(), treasury::accounts::NumberSeries::Receipts).reserve(a.receipt.recibo, kToday, kYear);
        CustomerAdvances(club(), kToday, true).save(a);
        // Emptied for both runs, so "no row" really has none and the other run has exactly one.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        // The row allows ACEDER but says N to ELIMINAR, and it belongs to the current user, so it
        // is this user's own refusal that must not stop the deletion.
        if (!eliminar.isEmpty())
            db::exec(db::general(),
                     QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR) "
                                    "VALUES ('RUDEZO', 'RerAre C/C - Cli.adiantamentos', 'Eliminacao Recibos', :U, 'S', 'N', 'N', :E)"),
                     {{QStringLiteral(":U"), session::UtilActual}, {QStringLiteral(":E"), eliminar}});
        // Has to equal the APLICACAO of the row above, and is set before the screen is built.
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        CustomerAdvanceDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.grid()->rowCount(), 1);
        QVERIFY(s.deleteButton()->isVisible());
        const QKeySequence key = ui::buttonKey(s.deleteButton());
        QVERIFY(!key.isEmpty());
        // Taken before the deletion so that the check below is relative: if the advance's document
        // is the only one, 1 must become 0, and other documents would have to stay.
        const int documents = count("CLICOBMAS");
        // The answer must be waiting before the key goes out, since the question is asked during
        // the key's handling.
        msgs->script.answers = {true};
        QTest::keySequence(&s, key);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Eliminação do Recibo !!! Confirma ?"));
        QCOMPARE(s.grid()->rowCount(), 0);
        // The receipt row itself must go, reserved number included, not just leave the grid.
        QCOMPARE(count("CLICOBREC"), 0);
        QCOMPARE(count("CLICOBMAS"), documents - 1);   // its advance document
    }
};

RZ_TEST_MAIN(tst_advance_deletion_rights, TstAdvanceDeletionRights)
#include "tst_advance_deletion_rights.moc"
