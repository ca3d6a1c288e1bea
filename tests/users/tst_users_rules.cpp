/*
 * Checks the rules behind sign-in, first-supervisor creation, default grants, user deletion and
 * the grants listing by running them against real test databases and reading the tables back with
 * SQL. One set of databases serves the whole run; users and grants are cleared before each test,
 * while the schema stays. Users and grants live in the general database and warehouses in the club
 * database, so the deletion and new-user tests look at both. Expected grant counts come from the
 * catalogue table at the time of the check, not from fixed numbers.
 */
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

#include "fixtures.h"
#include "platform/core/dataset.h"
#include "platform/core/passwords.h"
#include "platform/core/session.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/login.h"
#include "shell/rules/password.h"
#include "shell/rules/rights.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tools/users/rules/grants.h"
#include "tools/users/rules/users.h"

using namespace rz;
using namespace rz::users;
using rz::test::addUser;
using rz::test::addUserRow;
using rz::test::countOf;

// Lets SignIn be the type of a column in a test table, which addColumn and QFETCH below rely on.
// The macro has to stand outside every namespace, hence the full name.
Q_DECLARE_METATYPE(rz::users::SignIn)

class TstUsersRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    // Counts afresh on each call, so a test that adds a program to the catalogue sees its expected
    // number of grants grow with it.
    int catalogueSize()
    {
        return countOf(QStringLiteral("SELECT COUNT(*) FROM APLICACAOMST WHERE APLICACAO = :A"), {{":A", CodAplicacao}});
    }
    // Counts the rows of every application, not just CodAplicacao, so a result of 0 after a
    // deletion also covers grants held elsewhere.
    int grantsOf(const QString &u)
    {
        return countOf(QStringLiteral("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = :U"), {{":U", u}});
    }
    // UTIL_ARMAZEM is in the club database, so this names that connection; the users and grants
    // are read through the general one.
    int warehousesOf(const QString &u)
    {
        return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM UTIL_ARMAZEM WHERE UTIL = :U"), {{":U", u}}).toInt();
    }

private slots:
    // Qt Test calls this once before the first test. The databases are then shared, so whatever
    // init does not clear passes from one test to the next.
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    // Runs before each test and also before each row of a table-driven one, so the same codes can
    // be inserted again for every row.
    void init() { test::clearUsersAndGrants(); }

    // Starts from databases without tables and leaves them with the schema in place. Test
    // functions run in the order they are declared, so the ones below work on the tables created
    // here.
    void emptyDatabaseGetsItsSchemaOnce()
    {
        dbs->recreate(false);
        QVERIFY(!db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES")));
        QVERIFY(!hasUsers());   // no table yet: no users, no failure
        QVERIFY(ensureSchema(QDate(2026, 12, 14)));
        QVERIFY(db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES")));
        // The return value tells whether the schema had to be created: true the first time, false
        // once it is there.
        QVERIFY(!ensureSchema(QDate(2026, 12, 14)));
        QVERIFY(db::dialect::tableExists(db::club(), QStringLiteral("CLB_SOCIOS")));
        QVERIFY(!hasUsers());
    }

    // The rows also fix the order of the checks: the password is judged before the supervisor
    // flag. RUI with a wrong password gets WrongPassword, and NotSupervisor is told only to
    // someone who gave the right one.
    void signInRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<SignIn>("expected");
        QTest::newRow("supervisor") << "ANA" << "Segredo1" << SignIn::Ok;
        QTest::newRow("password in any case") << "ANA" << "SEGREDO1" << SignIn::Ok;
        QTest::newRow("unknown user") << "ZE" << "Segredo1" << SignIn::UnknownUser;
        QTest::newRow("code case counts") << "ana" << "Segredo1" << SignIn::UnknownUser;
        QTest::newRow("empty code") << "" << "" << SignIn::UnknownUser;
        QTest::newRow("wrong password") << "ANA" << "Segredo2" << SignIn::WrongPassword;
        QTest::newRow("empty password") << "ANA" << "" << SignIn::WrongPassword;
        QTest::newRow("not a supervisor") << "RUI" << "rui" << SignIn::NotSupervisor;
        QTest::newRow("not a supervisor, wrong password") << "RUI" << "x" << SignIn::WrongPassword;
        // EVA's flag is a lower-case s. The flag is compared exactly, so only a capital S makes a
        // supervisor, although passwords ignore case.
        QTest::newRow("supervisor flag other than S") << "EVA" << "eva" << SignIn::NotSupervisor;
    }
    void signInRefusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(SignIn, expected);
        // Stored from lower-case text while the table types Segredo1 and SEGREDO1: both must
        // match, since case does not count in passwords.
        addUser(QStringLiteral("ANA"), QStringLiteral("segredo1"), true);
        addUser(QStringLiteral("RUI"), QStringLiteral("rui"), false);
        // EVA goes in through addUserRow because addUser takes only true or false for the
        // supervisor flag and could not write this value.
        addUserRow(QStringLiteral("EVA"), passwords::hash(QStringLiteral("eva")), QStringLiteral("s"));
        QCOMPARE(checkSupervisor(code, password), expected);
    }

    // A row may still hold its password as plain text. Such a row signs in by that text, and the
    // first success swaps the text for a hash; a failed attempt must leave the column as it was.
    void clearPasswordIsReplacedByItsHashOnSuccessOnly()
    {
        addUserRow(QStringLiteral("VELHO"), QStringLiteral("antiga"), QStringLiteral("S"));
        // Queries again on every call, so each check sees what the sign-in just before it wrote.
        const auto stored = [] {
            return db::scalar(db::general(), QStringLiteral("SELECT PASSWOR FROM UTILIZADORES WHERE NRO = 'VELHO'")).toString();
        };
        QCOMPARE(checkSupervisor(QStringLiteral("VELHO"), QStringLiteral("outra")), SignIn::WrongPassword);
        QCOMPARE(stored(), QStringLiteral("antiga"));
        // Typed in capitals against the stored antiga, so plain text is compared without regard to
        // case, as hashes are.
        QCOMPARE(checkSupervisor(QStringLiteral("VELHO"), QStringLiteral("ANTIGA")), SignIn::Ok);
        QVERIFY(passwords::isHash(stored()));
        QVERIFY(!stored().contains(QStringLiteral("ANTIGA"), Qt::CaseInsensitive));
        // This sign-in goes against the new hash, and in the other case than the one typed when
        // the hash was made. It proves the swap did not lock the user out.
        QCOMPARE(checkSupervisor(QStringLiteral("VELHO"), QStringLiteral("antiga")), SignIn::Ok);
    }

    // The sign-in waits as the login does: two slips cost nothing, then each attempt waits twice
    // as long as the one before, up to the ceiling, until a success.
    void failuresSlowDownUntilASuccess()
    {
        QList<qint64> waits;
        qint64 now = 100000;
        // The wait is a callback, so nothing really sleeps. It notes the delay and moves the fake
        // clock on by the same amount, as a real pause would.
        SignInThrottle t([&](qint64 ms) {
            waits.append(ms);
            now += ms;
        });
        t.setClock([&] { return now; });
        // Nine rounds give seven waits. The rounds starting with 0 and 1 failures wait nothing,
        // the one with 2 waits 1000 ms, then 2000, 4000, 8000 and 16000, and those with 7 and 8
        // failures stay at the ceiling.
        for (int i = 0; i < 9; ++i) {
            t.beforeAttempt(QStringLiteral("CHEFE"));
            t.failed(QStringLiteral("CHEFE"));
        }
        QCOMPARE(waits, (QList<qint64>{1000, 2000, 4000, 8000, 16000, SignInThrottle::MaxDelayMs, SignInThrottle::MaxDelayMs}));
        QCOMPARE(t.failures(QStringLiteral("CHEFE")), 9);
        // A success drops the count to zero at once, rather than lowering it step by step, so the
        // next attempt has no delay.
        t.succeeded(QStringLiteral("CHEFE"));
        QCOMPARE(t.failures(QStringLiteral("CHEFE")), 0);
        QCOMPARE(t.beforeAttempt(QStringLiteral("CHEFE")), 0);
    }

    // The failures outlive the program: a new run reading the same file goes on waiting.
    void failuresSurviveARestart()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("signin_failures"));
        QList<qint64> waits;
        // The clock stands still here, so no part of the delay has run off when the second
        // throttle starts and the full amount is still due.
        const qint64 now = 100000;
        {
            SignInThrottle t([&](qint64 ms) { waits.append(ms); });
            t.setClock([&] { return now; });
            t.setStateFile(file);
            // Only failures are recorded, with no beforeAttempt, so waits is still empty when the
            // next throttle begins.
            t.failed(QStringLiteral("CHEFE"));
            t.failed(QStringLiteral("CHEFE"));
        }
        // The state file must not be readable by the group or by others; the mask keeps just those
        // two bits, and both have to be off.
        QCOMPARE(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        SignInThrottle next([&](qint64 ms) { waits.append(ms); });
        next.setClock([&] { return now; });
        next.setStateFile(file);
        QCOMPARE(next.failures(QStringLiteral("CHEFE")), 2);
        // beforeAttempt returns the delay it imposed, and the callback must have received that
        // same delay exactly once.
        QCOMPARE(next.beforeAttempt(QStringLiteral("CHEFE")), SignInThrottle::delayFor(2));
        QCOMPARE(waits, (QList<qint64>{SignInThrottle::delayFor(2)}));
        next.succeeded(QStringLiteral("CHEFE"));
        // A third throttle on the same file shows that the success was written to disk too, not
        // just forgotten in memory. It needs no fake clock, as only the count is read.
        SignInThrottle after([&](qint64 ms) { waits.append(ms); });
        after.setStateFile(file);
        QCOMPARE(after.failures(QStringLiteral("CHEFE")), 0);
    }

    void firstSupervisorOnlyWhileNoUserExists()
    {
        // Refused input writes nothing.
        QCOMPARE(createFirstSupervisor("CHEFE", "Chefe", "abc", "abd"), FirstSupervisor::PasswordsDiffer);
        // A code of blanks counts as empty, so the code is trimmed before it is judged.
        QCOMPARE(createFirstSupervisor("  ", "Chefe", "abc", "abc"), FirstSupervisor::EmptyCode);
        // This code has 16 characters. It is refused outright, not cut to fit.
        QCOMPARE(createFirstSupervisor("CODIGO_DEMASIADO", "Chefe", "abc", "abc"), FirstSupervisor::CodeTooLong);
        QCOMPARE(createFirstSupervisor("CHEFE", "", "abc", "abc"), FirstSupervisor::EmptyName);
        QCOMPARE(createFirstSupervisor("CHEFE", "Chefe", "", ""), FirstSupervisor::EmptyPassword);
        QVERIFY(!hasUsers());

        QCOMPARE(createFirstSupervisor("CHEFE", "Chefe", "abc", "abc"), FirstSupervisor::Created);
        QVERIFY(hasUsers());
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'CHEFE' AND SUPUTIL = 'S'"), 1);
        const QString stored = db::scalar(db::general(), "SELECT PASSWOR FROM UTILIZADORES WHERE NRO = 'CHEFE'").toString();
        QVERIFY(passwords::isHash(stored));
        QCOMPARE(checkSupervisor("CHEFE", "abc"), SignIn::Ok);

        // Every catalogue program granted with every flag, so every menu item of the main program opens.
        QVERIFY(catalogueSize() > 0);
        // Creating the first supervisor also grants the programs. The check above that the
        // catalogue is not empty matters, because otherwise 0 grants against 0 programs would
        // pass.
        QCOMPARE(grantsOf("CHEFE"), catalogueSize());
        QString allS = "SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'CHEFE'";
        // Adds one condition per flag, so a row is counted only if all nine are S. The count then
        // equals the catalogue size only when no program lacks a flag.
        for (const char *f : {"ACEDER", "INSERIR", "ALTERAR", "ELIMINAR", "IMPORTAR", "IMPRIMIR", "ARQUIVAR", "MAIL", "SCANNER"})
            allS += QStringLiteral(" AND %1 = 'S'").arg(QLatin1String(f));
        QCOMPARE(countOf(allS), catalogueSize());
        // loadGrants is passed the application but no user, so the session has to name CHEFE
        // before it is called.
        session::UtilActual = "CHEFE";
        session::CodAplicacao = "RUDEZO";
        rights::loadGrants("RUDEZO");
        for (const auto &e : rights::catalogueEntries())
            QVERIFY2(rights::ReadAcessosUtil(e.capitulo, e.programa).aceder, qPrintable(e.capitulo + " / " + e.programa));
        // Loaded grants are kept outside this test object; dropping them keeps CHEFE's rights out
        // of the tests that follow.
        rights::clearGrants();

        // A second time: a user exists, nothing more is created.
        QCOMPARE(createFirstSupervisor("OUTRO", "Outro", "x", "x"), FirstSupervisor::UsersExist);
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES"), 1);
    }

    // What the first supervisor is given must be what the main program's login form takes: it
    // turns the typed code to upper case and looks it up exactly, and takes 15 characters of password.
    void firstSupervisorSignsInToTheMainProgram()
    {
        // One character over the limit, the smallest length that must be refused. The refusal may
        // not leave a user behind, or the creation below would answer UsersExist.
        const QString tooLong(shell::password::MaxLength + 1, QLatin1Char('x'));
        QCOMPARE(createFirstSupervisor("ana", "Ana Silva", tooLong, tooLong), FirstSupervisor::PasswordTooLong);
        QVERIFY(!hasUsers());

        // The code is trimmed and turned to upper case before it is stored: " ana " becomes ANA.
        // Stored as typed, it would never be found by a form that looks up ANA exactly.
        QCOMPARE(createFirstSupervisor(" ana ", "Ana Silva", "segredo", "segredo"), FirstSupervisor::Created);
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'ANA'"), 1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES"), 1);
        QCOMPARE(grantsOf("ANA"), catalogueSize());
        // The login form sends the upper-case text of its boxes.
        QCOMPARE(shell::login::ReadUtilizadores("ANA", "SEGREDO"), shell::login::Result::Ok);
        QCOMPARE(checkSupervisor("ANA", "segredo"), SignIn::Ok);
    }

    // Each expected string has one letter per flag, in the order of the columns. SSNNNSNNN means
    // that an ordinary user gets ACEDER, INSERIR and IMPRIMIR, and nothing else. Any flag value
    // but S is treated as ordinary.
    void grantDefaultsFollowTheSupervisorFlag_data()
    {
        QTest::addColumn<QString>("suputil");
        QTest::addColumn<QString>("expected");   // ACEDER INSERIR ALTERAR ELIMINAR IMPORTAR IMPRIMIR ARQUIVAR MAIL SCANNER
        QTest::newRow("supervisor") << "S" << "SSSSSSSSS";
        QTest::newRow("ordinary") << "N" << "SSNNNSNNN";
        QTest::newRow("empty flag") << "" << "SSNNNSNNN";
        QTest::newRow("other value") << "X" << "SSNNNSNNN";
    }
    void grantDefaultsFollowTheSupervisorFlag()
    {
        QFETCH(QString, suputil);
        QFETCH(QString, expected);
        // The grants are made from the catalogue rows, so the catalogue has to be filled before
        // seedGrantsForUser is called.
        rights::seedCatalogue("RUDEZO");
        addUserRow("U1", passwords::hash("x"), suputil);
        QCOMPARE(seedGrantsForUser(CodAplicacao, "U1"), catalogueSize());
        QSqlQuery q = db::exec(db::general(), "SELECT ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPORTAR, IMPRIMIR, ARQUIVAR, "
                                              "MAIL, SCANNER FROM APLICACAODET WHERE UTIL = 'U1'");
        int rows = 0;
        while (q.next()) {
            QString flags;
            // The loop goes by position, so the SELECT must list its columns in the same order as
            // the letters of the expected string.
            for (int i = 0; i < 9; ++i)
                flags += q.value(i).toString().trimmed();
            QCOMPARE(flags, expected);
            ++rows;
        }
        // The comparison inside the loop says nothing if no row comes back, so the number of rows
        // is checked as well.
        QCOMPARE(rows, catalogueSize());
    }

    // seedGrantsForUser returns how many rows it added. It can be called any number of times for a
    // user: rows already there are neither doubled nor changed, even when the defaults would now
    // be different.
    void seedingOnlyAddsMissingRows()
    {
        rights::seedCatalogue("RUDEZO");
        addUser("U2", "x", false);
        QCOMPARE(seedGrantsForUser(CodAplicacao, "U2"), catalogueSize());
        // Chosen again: nothing added. Made a supervisor later: existing rows keep their flags.
        QCOMPARE(seedGrantsForUser(CodAplicacao, "U2"), 0);
        db::exec(db::general(), "UPDATE UTILIZADORES SET SUPUTIL = 'S' WHERE NRO = 'U2'");
        QCOMPARE(seedGrantsForUser(CodAplicacao, "U2"), 0);
        // ELIMINAR tells the two sets of defaults apart, being S for supervisors and N for others.
        // No S here means the old rows were not upgraded.
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'U2' AND ELIMINAR = 'S'"), 0);
        // A program the main program adds later is granted at the next choice, with today's defaults.
        db::exec(db::general(), "INSERT INTO APLICACAOMST (APLICACAO, CAPITULO, PROGRAMA) VALUES ('RUDEZO', 'Tabelas', 'Programa Novo')");
        // Only the new program lacks a row, so exactly one is added. It takes its flags from the
        // present SUPUTIL, which is now S, so U2 ends up with rows from both sets of defaults.
        QCOMPARE(seedGrantsForUser(CodAplicacao, "U2"), 1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'U2' AND PROGRAMA = 'Programa Novo' AND ELIMINAR = 'S'"), 1);
        QCOMPARE(grantsOf("U2"), catalogueSize());
        // A user code differing only in case is another user.
        addUser("u2", "x", false);
        QCOMPARE(seedGrantsForUser(CodAplicacao, "u2"), catalogueSize());
        // The catalogue is shared with the tests that follow, so the extra program is taken out
        // again.
        db::exec(db::general(), "DELETE FROM APLICACAOMST WHERE PROGRAMA = 'Programa Novo'");
    }

    // The rights (general database) and the warehouses (club database) go with the user; a
    // refused deletion keeps both.
    void deletingAUserRemovesItsGrants()
    {
        rights::seedCatalogue("RUDEZO");
        addUser("SUP", "x", true);
        addUser("DEL", "x", false);
        seedGrantsForUser(CodAplicacao, "SUP");
        seedGrantsForUser(CodAplicacao, "DEL");
        // A grant in another application: deleting the user has to remove this one as well, not
        // only those of CodAplicacao.
        db::exec(db::general(), "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER) VALUES ('OUTRA', 'C', 'P', 'DEL', 'S')");
        db::exec(db::club(), "INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('DEL', 1), ('DEL', 2), ('SUP', 1)");
        QVERIFY(grantsOf("DEL") > 0);
        QVERIFY(deleteUser("DEL"));
        QCOMPARE(grantsOf("DEL"), 0);
        QCOMPARE(warehousesOf("DEL"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'DEL'"), 0);
        QCOMPARE(grantsOf("SUP"), catalogueSize());
        QCOMPARE(warehousesOf("SUP"), 1);
        // Deleting a code that no longer exists is not an error; it returns false. An exception is
        // kept for a deletion that is refused.
        QVERIFY(!deleteUser("DEL"));
        // A new user with the same code starts without grants.
        addUser("DEL", "y", false);
        QCOMPARE(grantsOf("DEL"), 0);
        QCOMPARE(warehousesOf("DEL"), 0);
        // The last supervisor stays, and so do his warehouses.
        QVERIFY_THROWS_EXCEPTION(db::DbError, deleteUser("SUP"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'SUP'"), 1);
        // The warehouses are in a different database from the user row, so this shows that the
        // refusal reached the club side too.
        QCOMPARE(warehousesOf("SUP"), 1);
    }

    // Warehouses left under a code no user holds (a deletion before they went with the user) are
    // taken back when a user of that code is written, by the users screen's save or as the first
    // supervisor; an existing user's are never touched, whoever writes.
    void newUserStartsWithoutLeftWarehouses()
    {
        addUser("SUP", "x", true);
        // Four rows for three cases: NOVO is about to be created, SUP already exists and will be
        // edited, and CHEFE is not a user yet and takes no part in the first save.
        db::exec(db::club(), "INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('NOVO', 1), ('NOVO', 3), ('SUP', 2), ('CHEFE', 4)");
        Dataset util(db::General);
        util.setSql(QStringLiteral("SELECT * FROM UTILIZADORES ORDER BY NRO"));
        util.setUpdateTable(QStringLiteral("UTILIZADORES"), {QStringLiteral("NRO")});
        util.open();
        util.fetchAll();
        // Values for the new user are set by row number. The locate further down moves the current
        // row to SUP, and the setValue without a row then edits that one.
        const int r = util.append();
        setNewUserDefaults(util, r, QStringLiteral("NOVO"));
        util.setValue(r, QStringLiteral("NOM"), QStringLiteral("Novo"));
        util.setValue(r, QStringLiteral("PASSWOR"), passwords::hash(QStringLiteral("N")));
        QVERIFY(util.locate({QStringLiteral("NRO")}, {QStringLiteral("SUP")}));
        util.setValue(QStringLiteral("NOM"), QStringLiteral("Outro nome"));
        // One save writes an insert and an update together, and must tell them apart: NOVO goes
        // from 2 warehouses to 0, while SUP keeps his 1.
        saveUsers(util);
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'NOVO'"), 1);
        QCOMPARE(warehousesOf("NOVO"), 0);
        QCOMPARE(warehousesOf("SUP"), 1);
        QCOMPARE(warehousesOf("CHEFE"), 1);

        // createFirstSupervisor does nothing while any user exists, so SUP and NOVO have to go
        // first.
        test::clearUsersAndGrants();
        QCOMPARE(createFirstSupervisor("CHEFE", "Chefe", "abc", "abc"), FirstSupervisor::Created);
        QCOMPARE(warehousesOf("CHEFE"), 0);
    }

    // Being the last means being a supervisor and the only one. B is not a supervisor, so the
    // answer for B is false even while A is alone, and adding C makes it false for A.
    void lastSupervisorIsKnown()
    {
        addUser("A", "x", true);
        addUser("B", "x", false);
        QVERIFY(isLastSupervisor("A"));
        QVERIFY(!isLastSupervisor("B"));
        addUser("C", "x", true);
        QVERIFY(!isLastSupervisor("A"));
    }

    // An unknown code costs the password check a wrong password costs.
    void unknownCodeCostsAPasswordCheck()
    {
        addUser("ANA", "Segredo1", true);
        // hashChecks is a running counter, so each case takes its value first and compares the
        // difference. Both refusals must add exactly 1; a quicker answer for an unknown code would
        // show which codes exist.
        int before = passwords::hashChecks();
        QCOMPARE(checkSupervisor("NINGUEM", "Segredo1"), SignIn::UnknownUser);
        QCOMPARE(passwords::hashChecks(), before + 1);
        before = passwords::hashChecks();
        QCOMPARE(checkSupervisor("ANA", "errada"), SignIn::WrongPassword);
        QCOMPARE(passwords::hashChecks(), before + 1);
    }

    // Two supervisors deleting each other: each saw the other as a supervisor before writing;
    // the second deletion is refused inside its own transaction. A user table left empty is a
    // new start (the first supervisor is asked for again), not a refusal.
    void deletingTheLastSupervisorIsRefusedInTheWrite()
    {
        addUser("A", "x", true);
        addUser("B", "x", true);
        addUser("C", "x", false);
        QVERIFY(!isLastSupervisor("A"));
        QVERIFY(!isLastSupervisor("B"));
        // Allowed because B is still a supervisor. From here B is the last one, although the
        // answer obtained for B above was false, so deleteUser cannot lean on an earlier check.
        QVERIFY(deleteUser("A"));
        try {
            deleteUser("B");
            QFAIL("the last supervisor was deleted");
        } catch (const db::DbError &e) {
            // The text is compared in full, so a failure of another kind that also raises DbError
            // would not pass for this refusal.
            QCOMPARE(e.message, QStringLiteral("Não pode eliminar o último Super Utilizador ... <Enter>"));
        }
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'B' AND SUPUTIL = 'S'"), 1);
        // C goes first, which leaves B as the only user. B can then be deleted, because the
        // refusal holds only while other users would be left without a supervisor.
        QVERIFY(deleteUser("C"));
        QVERIFY(deleteUser("B"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES"), 0);
    }

    // A series value is a whole number from 1 to 999. The rows sit on both sides of each limit,
    // and 1a shows that the entire text must be a number, not just its start.
    void fieldValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("series");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("999") << "999" << true;
        QTest::newRow("1000") << "1000" << false;
        QTest::newRow("-5") << "-5" << false;
        QTest::newRow("letters") << "1a" << false;
    }
    void fieldValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, series);
        QCOMPARE(isSeriesValue(text), series);
    }

    // The listing is built from the grant rows alone; no user is added here, so a code needs no
    // row in UTILIZADORES to appear.
    void listingShowsOnlyProgramsThatOpen()
    {
        const auto grant = [](const char *u, const char *cap, const char *prog, const char *ac, const char *ins) {
            db::exec(db::general(),
                     "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, "
                     "IMPORTAR, IMPRIMIR, ARQUIVAR, MAIL, SCANNER) VALUES ('RUDEZO', :C, :P, :U, :A, :I, 'S', 'N', 'S', 'S', 'S', 'S', 'S')",
                     {{":C", cap}, {":P", prog}, {":U", u}, {":A", ac}, {":I", ins}});
        };
        // Inserted out of order on purpose: the listing has to sort by user, then chapter, then
        // program. BB's lines come out as Facturacao, Artigos, Bancos, and Guias is left out
        // because its ACEDER is N, whatever its other flags say.
        grant("BB", "Tabelas", "Bancos", "S", "S");
        grant("BB", "Tabelas", "Artigos", "S", "N");
        grant("BB", "RerAre - Vendas", "Facturacao", "S", "S");
        grant("BB", "RerAre - Vendas", "Guias", "N", "S");
        grant("AA", "Tabelas", "Bancos", "S", "N");
        grant("CC", "Tabelas", "Bancos", "N", "S");   // opens nothing: not listed
        db::exec(db::general(), "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER) VALUES ('OUTRA', 'X', 'Y', 'DD', 'S')");

        // An empty user code asks for all users. CC is dropped for having no program that opens,
        // and DD because its grant belongs to another application, which leaves AA and BB.
        const QList<ListingGroup> all = grantsListing("RUDEZO", QString());
        QCOMPARE(all.size(), 2);
        QCOMPARE(all[0].util, QStringLiteral("AA"));
        QCOMPARE(all[1].util, QStringLiteral("BB"));
        const QList<ListingLine> &b = all[1].lines;
        QCOMPARE(b.size(), 3);
        // Chapter once per run of lines (and again at each group's first line); application on the first line.
        QCOMPARE(b[0].capitulo, QStringLiteral("RerAre - Vendas"));
        QCOMPARE(b[0].programa, QStringLiteral("Facturacao"));
        QCOMPARE(b[0].aplicacaoCell, QStringLiteral("RUDEZO"));
        QCOMPARE(b[1].capitulo, QStringLiteral("Tabelas"));
        QCOMPARE(b[1].programa, QStringLiteral("Artigos"));
        QCOMPARE(b[1].inserir, QStringLiteral("N"));
        // Bancos follows Artigos in the same chapter, so its printed chapter is blank, while
        // capituloLinha still holds the name on every line.
        QCOMPARE(b[2].capitulo, QString());
        QCOMPARE(b[2].capituloLinha, QStringLiteral("Tabelas"));   // for a page that goes on with it
        QCOMPARE(b[2].aplicacaoCell, QString());
        QCOMPARE(b[2].eliminar, QStringLiteral("N"));
        QCOMPARE(all[0].lines[0].capitulo, QStringLiteral("Tabelas"));   // new group: printed again

        const QList<ListingGroup> one = grantsListing("RUDEZO", "BB");
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0].lines.size(), 3);
        // A user who can open nothing and a code that does not exist give the same empty list,
        // with no group that lacks lines.
        QVERIFY(grantsListing("RUDEZO", "CC").isEmpty());
        QVERIFY(grantsListing("RUDEZO", "NINGUEM").isEmpty());
    }
};

// The class is declared in a .cpp file, so the moc code for its Q_OBJECT has to be included here,
// after the class, for the test slots to be found.
RZ_TEST_GUILESS_MAIN(tst_users_rules, TstUsersRules)
#include "tst_users_rules.moc"
