// The held movements' filter fields look up what they hold with Insert, as the user types it: the
// banks on the bank range, the parties of the chosen kind on the party range (none while the kind
// is "0", every party) and the movement types on the type range; the code chosen goes into the
// field, which keeps the focus.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "common/tables/screens/reference_table_forms.h"
#include "fixture.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/posting.h"
#include "treasury/banks/screens/held_movements.h"

using namespace rz;
using namespace rz::treasury;
using namespace fx;

using test::child;
using test::focused;
using test::settle;

// The tests drive a real HeldMovementsScreen through key presses, but no look-up window opens. The
// hook tables::refLookupAnswer takes its place: it receives the look-up's SQL and returns the row
// that the user would have chosen. The first test checks the SQL asked for, the text and the
// focus, one field per row; the second follows the chosen codes through to the list. init prepares
// the rights and the message recorder before each row, and cleanup takes the hook away again.
class TstHeldLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Made anew by init and dropped by cleanup, so a message shown in one row is not counted in
    // the next.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void init()
    {
        reset();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        // The grant comes last, after the old rows and grants have been cleared, so no row leans
        // on rights left by an earlier one.
        test::grant(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Consulta de Cativos"));
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup()
    {
        // The hook outlives the test that sets it, while its lambda holds references to that
        // test's local variables. It is cleared here because cleanup also runs when a failed
        // QCOMPARE has left the test early.
        tables::refLookupAnswer = nullptr;
        msgs.reset();
    }

    void insertLooksUp_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kind");       // the party kind typed first
        QTest::addColumn<QString>("read");       // the look-up's read; empty: no look-up
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<QString>("text");       // the field's text after it
        QTest::newRow("first bank") << "Edit_Banco1" << "0" << banktables::partyLookupSql(QStringLiteral("B")) << QVariant(2) << "2";
        QTest::newRow("last bank") << "Edit_Banco2" << "0" << banktables::partyLookupSql(QStringLiteral("B")) << QVariant(1) << "1";
        // The kind typed decides which letter the party look-up is built with: "1" gives B, "2"
        // gives C, "3" gives F and "4" gives E. The bank fields ask for B even with the kind at
        // "0".
        QTest::newRow("first customer") << "Edit_Entidade1" << "2" << banktables::partyLookupSql(QStringLiteral("C")) << QVariant(7) << "7";
        QTest::newRow("last supplier") << "Edit_Entidade2" << "3" << banktables::partyLookupSql(QStringLiteral("F")) << QVariant(4) << "4";
        QTest::newRow("first entity") << "Edit_Entidade1" << "4" << banktables::partyLookupSql(QStringLiteral("E")) << QVariant(5) << "5";
        QTest::newRow("bank as party") << "Edit_Entidade2" << "1" << banktables::partyLookupSql(QStringLiteral("B")) << QVariant(2) << "2";
        QTest::newRow("every party: none") << "Edit_Entidade1" << "0" << QString() << QVariant() << "0";
        QTest::newRow("first type") << "Edit_TipoMov1" << "0" << banktables::movementTypeLookupSql() << QVariant("PAG") << "PAG";
        QTest::newRow("last type") << "Edit_TipoMov2" << "0" << banktables::movementTypeLookupSql() << QVariant("REC") << "REC";
    }
    void insertLooksUp()
    {
        QFETCH(QString, field);
        QFETCH(QString, kind);
        QFETCH(QString, read);
        QFETCH(QVariant, chosen);
        QFETCH(QString, text);
        QStringList asked;
        // Plays the user's choice: it notes the SQL asked for and answers with a row whose CODIGO
        // is the value of the data row.
        tables::refLookupAnswer = [&](const QString &sql) {
            asked << sql;
            return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), chosen}});
        };
        HeldMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        // The kind has to be in place before Insert is pressed, because the party fields choose
        // their look-up by it.
        test::type(child<QLineEdit>(&s, "Edit_TipoEnt"), kind);
        auto *f = child<QLineEdit>(&s, field.toLatin1().constData());
        f->setFocus();
        settle();
        QCOMPARE(focused(), f);
        QTest::keyClick(f, Qt::Key_Insert);
        settle();
        // The whole list is compared, so a second look-up for the same key press fails too. In the
        // row without a look-up the list must be empty and the field still reads "0".
        QCOMPARE(asked, read.isEmpty() ? QStringList() : QStringList{read});
        QCOMPARE(f->text(), text);
        QCOMPARE(focused(), f);
        QVERIFY(msgs->script.shown.isEmpty());
    }

    // The code chosen is checked when the field is left, as a typed one: the list follows it.
    void chosenTypeSelectsTheList()
    {
        MovementInput m;
        m.banco = 1;
        m.datdoc = m.dataux = session::DataTrabalho;
        // Due nine days after the document date, which makes Posting hold the movement; with equal
        // dates it would be effective and not appear among the held ones.
        m.vencaux = session::DataTrabalho.addDays(9);
        m.valor = Money8::fromDouble(20);
        for (const char *t : {"REC", "PAG"}) {
            m.tipomov = QLatin1String(t);
            Posting(club()).insert(m);
        }
        tables::refLookupAnswer = [](const QString &) { return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), QStringLiteral("PAG")}}); };
        HeldMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *tipo1 = child<QLineEdit>(&s, "Edit_TipoMov1");
        auto *tipo2 = child<QLineEdit>(&s, "Edit_TipoMov2");
        tipo1->setFocus();
        settle();
        // Insert brings PAG into the first field, Enter leaves it and moves to the second, and the
        // next pair of keys does the same there. The range ends as PAG to PAG.
        test::typeAhead(QStringLiteral("{Ins}\r{Ins}\r"));
        settle();
        QCOMPARE(tipo1->text(), QStringLiteral("PAG"));
        QCOMPARE(tipo2->text(), QStringLiteral("PAG"));
        auto *held = child<QTableView>(&s, "DBGrid1");
        QCOMPARE(held->model()->rowCount(), 1);
        // Both held movements are still in the table, so the single row in the grid comes from the
        // type range and not from a movement that failed to post.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVADO = 'S'")).toInt(), 2);
    }
};

RZ_TEST_MAIN(tst_held_lookups, TstHeldLookups)
#include "tst_held_lookups.moc"
