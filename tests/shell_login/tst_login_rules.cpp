// Rules of the login: user check, slow-down of failures, open-session row, company record,
// password change, data modules.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "fixtures.h"
#include "platform/core/session.h"
#include "shell/rules/company.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/login.h"
#include "shell/rules/password_throttle.h"
#include "shell/rules/password.h"
#include "shell/rules/rights.h"
#include "shell/rules/schema/ladder.h"
#include "shell/rules/startup.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;

// Runs the login rules against real test databases and the session globals, with a made-up clock
// where waiting is measured. The Qt Test runner calls initTestCase() once, init() before each test
// and cleanupTestCase() at the end, so the tests share one pair of databases but start without
// data modules, with cleared shell tables and a reset session. Tests that need users, a company or
// modules make them first and then compare what the rules return with what the tables hold. Those
// that tear the databases down to nothing finish with recreate(), because the later tests write
// straight into the finished tables.
class TstLoginRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase()
    {
        // The modules hold datasets that work on these databases, so they go before the databases
        // do.
        DestroyDataModules();
        dbs.reset();
    }
    void init()
    {
        // CreateDataModules() does nothing when the modules already exist. Without this, a test
        // would inherit the datasets and the update-error handler of the one before, and the
        // handler it passes itself would be ignored.
        DestroyDataModules();
        test::clearShellTables();
        session::reset();
        // Set after the reset so that it outlasts it; sessionRowIsWrittenOnceAndCut() reads this
        // value back from the APLICACAO column.
        session::CodAplicacao = QStringLiteral("RUDEZO");
    }

    // Fixes the shape of the delay curve without fixing its figures: nothing for 0 or 1 failure,
    // then a rise at each further failure until MaxDelayMs, and flat from there.
    void throttleDelayGrowsAndIsCapped()
    {
        QCOMPARE(PasswordThrottle::delayFor(0), 0);
        QCOMPARE(PasswordThrottle::delayFor(1), 0);   // one typing slip costs nothing
        qint64 previous = 0;
        for (int n = 2; n < 12; ++n) {
            const qint64 d = PasswordThrottle::delayFor(n);
            // The delay may stand still only once it has reached the cap. As previous starts at 0,
            // the second failure must already cost something.
            QVERIFY2(d > previous || d == PasswordThrottle::MaxDelayMs, qPrintable(QString::number(n)));
            QVERIFY(d <= PasswordThrottle::MaxDelayMs);
            previous = d;
        }
        // A count far beyond the cap must still give the cap; a delay that simply doubled for each
        // failure would have overflowed long before 1000.
        QCOMPARE(PasswordThrottle::delayFor(1000), PasswordThrottle::MaxDelayMs);
    }

    // No real time passes here. The sleeper notes the wait and moves the same clock forward by it,
    // so the throttle sees each wait as served when the next attempt comes.
    void throttleWaitsWhatIsOwedPerUser()
    {
        PasswordThrottle t;
        qint64 now = 100000;
        QList<qint64> slept;
        t.setClock([&] { return now; });
        t.setSleeper([&](qint64 ms) {
            slept << ms;
            now += ms;
        });
        for (int i = 0; i < 4; ++i) {
            // The attempt is announced in lower case and its failure in upper case, so the waits
            // build up only if both spellings lead to the same counter.
            t.beforeAttempt(QStringLiteral("ana"));
            t.failed(QStringLiteral("ANA"));   // the code counts without regard to case
        }
        // The four attempts find 0, 1, 2 and 3 earlier failures. The first two owe nothing and the
        // sleeper is not called even with 0, which leaves two entries: the waits for 2 and for 3
        // failures.
        QCOMPARE(slept, (QList<qint64>{PasswordThrottle::delayFor(2), PasswordThrottle::delayFor(3)}));
        QCOMPARE(t.failures(QStringLiteral("ANA")), 4);
        // Time already gone by counts against the wait; another code owes nothing.
        now += 1500;
        // The fourth failure was counted at the present clock and 1500 ms have gone by since, so
        // only the rest is owed. beforeAttempt() returns the time it waited, which is what is
        // compared here.
        QCOMPARE(t.beforeAttempt(QStringLiteral("ANA")), PasswordThrottle::delayFor(4) - 1500);
        QCOMPARE(t.beforeAttempt(QStringLiteral("RUI")), 0);
        // The wait for the fourth failure has been served by now, so it is the count going back to
        // 0 that shows a good login wiping the record.
        t.succeeded(QStringLiteral("ANA"));
        QCOMPARE(t.beforeAttempt(QStringLiteral("ANA")), 0);
        QCOMPARE(t.failures(QStringLiteral("ANA")), 0);
    }

    // Ending the program does not clear the slow-down: the failures are kept in a file of the
    // owner's that the next run reads.
    void throttleSurvivesARestart()
    {
        QTemporaryDir dir;
        // The folder "state" does not exist yet in the temporary directory, so the throttle has to
        // make it before it can write the file.
        const QString file = dir.filePath(QStringLiteral("state/failures.json"));
        qint64 now = 100000;
        {
            // The block ends the first throttle's life as the end of a run would. What the second
            // one knows can then come only from the file.
            PasswordThrottle t;
            t.setClock([&] { return now; });
            t.setStateFile(file);
            for (int i = 0; i < 3; ++i)
                t.failed(QStringLiteral("ana"));
            // RUI fails once and then gets in, so the file has to follow successes too: the next
            // run must find 0 for RUI and 3 for ANA.
            t.failed(QStringLiteral("RUI"));
            t.succeeded(QStringLiteral("RUI"));
        }
        QVERIFY(QFileInfo(file).isFile());
        // The mask keeps only the read and write bits of group and others, and none of them may be
        // set. The owner's own bits are not looked at.
        QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        PasswordThrottle next;
        QList<qint64> slept;
        // The clock still shows 100000, the time of the failures, so none of the wait has run off
        // and the next run owes the whole delayFor(3).
        next.setClock([&] { return now; });
        next.setSleeper([&](qint64 ms) { slept << ms; });
        next.setStateFile(file);
        QCOMPARE(next.failures(QStringLiteral("ANA")), 3);
        QCOMPARE(next.failures(QStringLiteral("RUI")), 0);
        QCOMPARE(next.beforeAttempt(QStringLiteral("ANA")), PasswordThrottle::delayFor(3));
        // A file that is not the program's own is passed over.
        QFile junk(file);
        QVERIFY(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write("not json");
        junk.close();
        PasswordThrottle other;
        other.setStateFile(file);
        QCOMPARE(other.failures(QStringLiteral("ANA")), 0);
    }

    // A new installation only when both databases are missing or empty; one with tables beside
    // the other missing or empty is refused and nothing is created; a first start that ended
    // half-way is completed from the step it recorded.
    void newInstallationOnlyWhenBothDatabasesAreEmpty()
    {
        // Each database takes a turn as the one with data, since the refusal must not depend on
        // which side is checked first.
        for (const bool generalHasData : {true, false}) {
            // With false the databases are left without tables, which the counts of 1 and 0 below
            // rely on.
            dbs->recreate(false);
            const QString withData = generalHasData ? db::General : db::Club;
            const QString other = generalHasData ? db::Club : db::General;
            db::execScript(db::Connections::get(withData), {QStringLiteral("CREATE TABLE RZ_DADOS (A INTEGER)")});
            try {
                startup::prepareNewDatabases();
                QFAIL("taken for a new installation");
            } catch (const db::DbError &e) {
                QVERIFY2(e.message.contains(generalHasData ? QStringLiteral("RUDEZO") : QStringLiteral("VIDOVOVUDAR")),
                         qPrintable(e.message));
            }
            // The counts show that the refusal came before any change: the side with data still
            // has just its own table and the other side still has none.
            QCOMPARE(db::dialect::tableCount(db::Connections::get(withData)), 1);
            QCOMPARE(db::dialect::tableCount(db::Connections::get(other)), 0);
        }
        // Killed after the version table was made: the next start completes the installation.
        dbs->recreate(false);
        // Leaves what a first start has after its first step: the version table and nothing more.
        // prepareNewDatabases() must take this for its own unfinished work, not for a database
        // with data, and answer true.
        schema::testActualVersao();
        QVERIFY(startup::prepareNewDatabases());
        // The stored version is the record of how far the installation got, so reaching
        // VersaoPrograma means the remaining steps were run.
        QCOMPARE(schema::storedVersion(), schema::VersaoPrograma);
        QVERIFY(db::dialect::tableExists(db::club(), QStringLiteral("CLB_SOCIOS")));
        QVERIFY(!startup::prepareNewDatabases());   // both complete: left alone
        dbs->recreate(false);
        // The plain case: both databases empty, so everything is created. True means that an
        // installation was done, false that there was nothing to do.
        QVERIFY(startup::prepareNewDatabases());
        QVERIFY(db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES")));
        dbs->recreate();
    }

    // Another program's database given as one of ours (tables, none of this program's) is refused
    // at the start by its name and place, and nothing is created in it; a half-made installation
    // beside it is not completed into it.
    void anotherProgramsDatabaseIsRefusedByName()
    {
        // The club database is foreign in both rounds. In the first the general one is a half-made
        // installation of ours, in the second it is foreign as well.
        for (const bool foreignGeneral : {false, true}) {
            dbs->recreate(false);
            if (foreignGeneral)
                db::execScript(db::general(), {QStringLiteral("CREATE TABLE MOZ_PLACES (ID INTEGER)")});
            else
                schema::testActualVersao();   // ours, and a first start that stopped half-way
            db::execScript(db::club(), {QStringLiteral("CREATE TABLE MOZ_COOKIES (ID INTEGER)")});
            // When both are foreign the message is expected to speak of the general database;
            // otherwise it must speak of the club one, the only foreign one.
            const QString alias = foreignGeneral ? db::General : db::Club;
            const db::Target t = db::Connections::target(alias);
            // The place is what the user would recognise: the file path, written in the system's
            // own separators, for SQLite, and the database name for a server.
            const QString place = t.backend == db::Backend::SQLite ? QDir::toNativeSeparators(t.sqliteFile) : t.database;
            try {
                startup::prepareNewDatabases();
                QFAIL("another program's database was taken");
            } catch (const db::DbError &e) {
                QVERIFY2(e.message.contains(place) && e.message.contains(QStringLiteral("outro programa")),
                         qPrintable(e.message));
            }
            // Only MOZ_COOKIES may be there. In the first round a higher count would mean that the
            // half-made installation had been carried on into the foreign database.
            QCOMPARE(db::dialect::tableCount(db::club()), 1);
        }
        dbs->recreate();
    }

    // An unknown code costs the password check a known one costs (the time of the answer does not
    // tell which codes exist), with or without a password typed.
    void unknownCodeCostsAPasswordCheck()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        // Known and unknown code, each with and without a typed password. The result still tells
        // NoUser from BadPassword; only the cost has to be equal.
        const struct {
            const char *util, *password;
            login::Result result;
        } cases[] = {{"NINGUEM", "SEGREDO", login::Result::NoUser}, {"ANA", "ERRADA", login::Result::BadPassword},
                     {"NINGUEM", "", login::Result::NoUser}, {"ANA", "", login::Result::BadPassword}};
        for (const auto &c : cases) {
            // hashChecks() is a running count, so the difference is compared. An early return for
            // an unknown code or an empty password would show up as a difference of 0.
            const int before = passwords::hashChecks();
            QCOMPARE(login::ReadUtilizadores(QLatin1String(c.util), QLatin1String(c.password)), c.result);
            QVERIFY2(passwords::hashChecks() == before + 1, c.util);
        }
        const int before = passwords::hashChecks();
        QCOMPARE(login::checkSupervisor(QStringLiteral("NINGUEM"), QStringLiteral("X")), login::SupervisorCheck::NoUser);
        QCOMPARE(passwords::hashChecks(), before + 1);
    }

    void readUtilizadores()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("ANA"), QStringLiteral("SEGREDO")), login::Result::Ok);
        // Passwords are compared without regard to case, unlike the user codes further down.
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("ANA"), QStringLiteral("segredo")), login::Result::Ok);
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("ANA"), QStringLiteral("OUTRA")), login::Result::BadPassword);
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("ANA"), QString()), login::Result::BadPassword);
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("RUI"), QStringLiteral("SEGREDO")), login::Result::NoUser);
        // The code must match exactly.
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("ana"), QStringLiteral("SEGREDO")), login::Result::NoUser);
        // The beginning of an existing code is not a match: AN must not find ANA.
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("AN"), QStringLiteral("SEGREDO")), login::Result::NoUser);
    }

    void plainPasswordIsHashedAtFirstGoodLogin()
    {
        // The last argument stores the password as typed instead of as a hash, as the comparison
        // with ANTIGA two lines on shows.
        test::addUser(QStringLiteral("VELHO"), QStringLiteral("ANTIGA"), false, true);
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("VELHO"), QStringLiteral("ERRADA")), login::Result::BadPassword);
        QCOMPARE(test::storedPassword(QStringLiteral("VELHO")), QStringLiteral("ANTIGA"));   // a failure changes nothing
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("VELHO"), QStringLiteral("antiga")), login::Result::Ok);
        const QString stored = test::storedPassword(QStringLiteral("VELHO"));
        QVERIFY(passwords::isHash(stored));
        QVERIFY(!stored.contains(QStringLiteral("ANTIGA")));
        // This login is checked against the new hash. The hash was made at a login typed in lower
        // case and must still accept the upper-case spelling.
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("VELHO"), QStringLiteral("ANTIGA")), login::Result::Ok);
    }

    void supervisorCheck()
    {
        test::addUser(QStringLiteral("CHEFE"), QStringLiteral("X1"), true);
        test::addUser(QStringLiteral("ANA"), QStringLiteral("X2"), false);
        using C = login::SupervisorCheck;
        QCOMPARE(login::checkSupervisor(QStringLiteral("CHEFE"), QStringLiteral("X1")), C::Ok);
        QCOMPARE(login::checkSupervisor(QStringLiteral("CHEFE"), QStringLiteral("X2")), C::BadPassword);
        // ANA's password is right here, so the refusal is for the missing supervisor right and not
        // for the password.
        QCOMPARE(login::checkSupervisor(QStringLiteral("ANA"), QStringLiteral("X2")), C::NotSupervisor);
        QCOMPARE(login::checkSupervisor(QStringLiteral("ZE"), QStringLiteral("X2")), C::NoUser);
        QVERIFY(!login::usersEmpty());
        test::clearShellTables();
        QVERIFY(login::usersEmpty());
    }

    void sessionRowIsWrittenOnceAndCut()
    {
        // CreateParamTmp() edits the PARAMTMP dataset of usersData, so the modules have to exist
        // before the first login.
        CreateDataModules({});
        session::UtilActual = QStringLiteral("ANA");
        // Five characters more than the 40 that are kept, to show that the name is cut and the
        // write not refused.
        session::NomeEmpresa = QString(45, QLatin1Char('N'));
        session::setDataTrabalho(QDate(2026, 3, 9));
        login::CreateParamTmp();
        session::setDataTrabalho(QDate(2026, 3, 10));
        login::CreateParamTmp();   // a second login edits the row
        auto g = db::general();
        // One row after two logins: the second call changed the date from the 9th to the 10th in
        // the row it found and added none.
        QCOMPARE(db::scalar(g, QStringLiteral("SELECT COUNT(*) FROM PARAMTMP")).toInt(), 1);
        QSqlQuery q = db::exec(g, QStringLiteral("SELECT UTIL, APLICACAO, EMPNRO, EMPNOM, DATA FROM PARAMTMP"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ANA"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("RUDEZO"));
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toString(), QString(40, QLatin1Char('N')));
        QCOMPARE(q.value(4).toDate(), QDate(2026, 3, 10));
        Dataset *p = usersData->dataset(QStringLiteral("PARAMTMP"));
        QCOMPARE(p->value(QStringLiteral("UTIL")).toString(), QStringLiteral("ANA"));   // the current row
        // Its company name is the one of the print footers and the menu's company field.
        QCOMPARE(session::EmpNomSessao, QString(40, QLatin1Char('N')));
        // Leaving the menu deletes the row; the next login of the same run writes it again
        // instead of taking the row it still held for a change made elsewhere.
        db::exec(g, QStringLiteral("DELETE FROM PARAMTMP"));
        login::CreateParamTmp();
        QCOMPARE(db::scalar(g, QStringLiteral("SELECT COUNT(*) FROM PARAMTMP")).toInt(), 1);
    }

    void companyRecord()
    {
        // Made without a parent, so the unique_ptr is the only owner.
        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        // False means that there is no company row yet; the caller is then expected to make it
        // with createCompany1().
        QVERIFY(!company::reopenAndSeek(*e));
        company::createCompany1(*e);
        QCOMPARE(e->value(QStringLiteral("EMPNRO")).toInt(), 1);
        QVERIFY(e->value(QStringLiteral("NOME")).toString().isEmpty());

        // Values longer than their columns are cut at saving: the name from 60 to 50 characters,
        // the ten-digit NIF to its first nine. The accented Évora has to come back unharmed.
        company::saveCompany(*e, {{QStringLiteral("NOME"), QString(60, QLatin1Char('C'))},
                                  {QStringLiteral("NIF"), QStringLiteral("5012345678")},
                                  {QStringLiteral("LOCALIDADE"), QStringLiteral("Évora")},
                                  {QStringLiteral("LOGOCOMPRIM"), 200},
                                  {QStringLiteral("LOGOLARGURA"), 80}});
        auto g = db::general();
        QSqlQuery q = db::exec(g, QStringLiteral("SELECT NOME, NIF, LOCALIDADE, LOGOCOMPRIM, LOGOLARGURA FROM EMPRESAS"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString(50, QLatin1Char('C')));
        QCOMPARE(q.value(1).toString(), QStringLiteral("501234567"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("Évora"));
        QCOMPARE(q.value(3).toInt(), 200);
        QCOMPARE(q.value(4).toInt(), 80);
        // Creating and saving together leave a single row; the save must not add a second one
        // beside the new record.
        QVERIFY(!q.next());

        // An edit that is not saved is dropped by the next showing.
        e->setValue(QStringLiteral("PATHFOTOSLOGO"), QStringLiteral("/tmp/logo.jpg"));
        QVERIFY(company::reopenAndSeek(*e));
        QVERIFY(e->value(QStringLiteral("PATHFOTOSLOGO")).toString().isEmpty());
        // The session takes its values from the row as stored, hence the name of 50 characters and
        // not the 60 that were entered.
        company::toSession(*e);
        QCOMPARE(session::NroEmpresa, 1);
        QCOMPARE(session::NomeEmpresa, QString(50, QLatin1Char('C')));
        QCOMPARE(session::LocalidadeEmpresa, QStringLiteral("Évora"));
    }

    // A new password has 1 to 15 characters. store() checks the length again by itself, so a
    // caller that skipped checkText() still cannot get 16 characters into the table.
    void passwordChange()
    {
        using T = password::TextCheck;
        QCOMPARE(password::checkText(QString()), T::Empty);
        QCOMPARE(password::checkText(QString(1, QLatin1Char('A'))), T::Ok);
        QCOMPARE(password::checkText(QString(15, QLatin1Char('A'))), T::Ok);
        QCOMPARE(password::checkText(QString(16, QLatin1Char('A'))), T::TooLong);

        test::addUser(QStringLiteral("ANA"), QStringLiteral("VELHA"));
        QVERIFY(!password::verifyCurrent(QStringLiteral("ANA"), QStringLiteral("ERRADA")));
        QVERIFY(password::verifyCurrent(QStringLiteral("ANA"), QStringLiteral("VELHA")));
        QVERIFY(password::store(QStringLiteral("ANA"), QStringLiteral("nova")));
        const QString stored = test::storedPassword(QStringLiteral("ANA"));
        QVERIFY(passwords::isHash(stored));
        // Stored as "nova" and checked as "NOVA": a changed password is as indifferent to case as
        // one at the login.
        QVERIFY(passwords::verify(stored, QStringLiteral("NOVA")));
        QVERIFY(!passwords::verify(stored, QStringLiteral("VELHA")));
        QVERIFY(!password::store(QStringLiteral("ZE"), QStringLiteral("NOVA")));        // no such user
        QVERIFY(!password::store(QStringLiteral("ANA"), QString(16, QLatin1Char('A'))));  // too long: nothing stored
        // The stored text is compared whole, so it shows that neither refused call touched ANA's
        // row.
        QCOMPARE(test::storedPassword(QStringLiteral("ANA")), stored);
    }

    void dataModules()
    {
        int calls = 0;
        // Stands in for the update-error dialog. It counts how often it is asked and gives the
        // write up, so each refused row leads to one question and then to the end of the apply.
        CreateDataModules([&](Dataset &, int, Dataset::UpdateKind, const db::DbError &) {
            ++calls;
            return Dataset::UpdateAction::Abort;
        });
        QVERIFY(rights::grantsLoaded());
        QVERIFY(databaseConnections && usersData && memberData && commercialData && stockData && accountsTreasuryData);
        DataModule *first = usersData;
        // The second call passes an empty handler; the first one must stay in force, or the counts
        // further down would stand still.
        CreateDataModules({});   // once per run
        QCOMPARE(static_cast<DataModule *>(usersData), first);

        // These are opened together with the modules, while UTIL stays closed until someone needs
        // it.
        for (const char *n : {"APLICACAOCAP", "APLICACAOMST", "APLICACAODET", "PARAMTMP"})
            QVERIFY2(usersData->dataset(QLatin1String(n))->isOpen(), n);
        QVERIFY(!usersData->dataset(QStringLiteral("UTIL"))->isOpen());

        // Which datasets reach the update-error dialog: a new row the database refuses is asked
        // about there (once; the handler here gives the write up), or else only thrown.
        const auto reachesDialog = [&calls](Dataset *ds, const QString &table) {
            test::RefusedRows refused(table, test::RefusedRows::Inserts);
            // The count runs on from call to call, so only its growth says something about this
            // dataset.
            const int before = calls;
            ds->open();
            ds->append();
            try {
                ds->applyUpdates();
            } catch (const db::DbError &) {
            }
            // The refused row is still pending in the dataset and has to be dropped before the
            // close, so that nothing of it reaches the later checks on the same dataset.
            ds->cancelUpdates();
            ds->close();
            return calls == before + 1;
        };
        for (const char *n : {"CCDOCPARAM", "LIQDOCPARAM", "TESMOVIM", "TESPARGER", "RECCOBDET"})
            QVERIFY2(reachesDialog(accountsTreasuryData->dataset(QLatin1String(n)), QLatin1String(n)), n);
        QVERIFY(!reachesDialog(accountsTreasuryData->dataset(QStringLiteral("TESTIPOMOV")), QStringLiteral("TESTIPOMOV")));
        QVERIFY(reachesDialog(stockData->dataset(QStringLiteral("STKTRS")), QStringLiteral("STKTRS")));
        QVERIFY(reachesDialog(stockData->dataset(QStringLiteral("STKARMZ")), QStringLiteral("STKARMAZEM")));
        QVERIFY(!reachesDialog(stockData->dataset(QStringLiteral("STKPARGER")), QStringLiteral("STKPARGER")));
        QVERIFY(!reachesDialog(commercialData->dataset(QStringLiteral("CLIENTES")), QStringLiteral("CLIENTES")));
        // A deposit slip's line is deleted at once; a member waits for the apply.
        test::run(QStringLiteral("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, LINHA, ORIGEM, TIPDOCLIQ, CHEQUENRO) VALUES (1, :D, 5, 1, 'C', 1, '')"), {{":D", QDate(2026, 3, 9)}});
        test::run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (7, 'Maria')"));
        Dataset *slipLines = accountsTreasuryData->dataset(QStringLiteral("TESDEPOSITOSDET"));
        // The query lists the lines of one slip, named by bank, date and number, so the three
        // parameters must be set before the opening. They match the row inserted above, hence the
        // row count of 1.
        slipLines->setParam(QStringLiteral("WBANCO"), 1);
        slipLines->setParam(QStringLiteral("WDATDEP"), QDate(2026, 3, 9));
        slipLines->setParam(QStringLiteral("WDEPNRO"), 5);
        slipLines->open();
        QCOMPARE(slipLines->rowCount(), 1);
        slipLines->remove(0);
        // The line is gone from the table although applyUpdates() was not called.
        QCOMPARE(test::val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE DEPNRO = 5")).toInt(), 0);
        slipLines->close();
        Dataset *members = memberData->dataset(QStringLiteral("CLB_SOCIOS"));
        members->open();
        members->fetchAll();
        // locate() makes the found row the current one, which is the row that the removal below
        // takes.
        QVERIFY(members->locate({QStringLiteral("CODIGO")}, {7}));
        members->remove(members->current());
        // The member is still in the table; the deletion waits in the dataset and is thrown away
        // by cancelUpdates(). The test row therefore has to be deleted by SQL afterwards.
        QCOMPARE(test::val(QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 7")).toInt(), 1);
        QVERIFY(members->updatesPending());
        members->cancelUpdates();
        members->close();
        test::run(QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = 7"));
        // The members' CLICOBMAS is the club's CLB_CLICOBMAS.
        test::run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO) VALUES (7, 'Q', 1)"));
        Dataset *documents = memberData->dataset(QStringLiteral("CLICOBMAS"));
        documents->open();
        documents->fetchAll();
        QVERIFY(documents->locate({QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC")}, {7, QStringLiteral("Q")}));
        documents->remove(documents->current());
        // This deletion waits for the apply as well, and it must arrive in CLB_CLICOBMAS although
        // the dataset carries the shorter name.
        documents->applyUpdates();
        QCOMPARE(test::val(QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 7")).toInt(), 0);
        documents->close();

        // Every dataset's query runs on a database of the present layout.
        for (DataModule *m : std::initializer_list<DataModule *>{usersData, memberData, commercialData, stockData, accountsTreasuryData})
            for (Dataset *d : m->findChildren<Dataset *>(QString(), Qt::FindDirectChildrenOnly)) {
                // Opening runs the query, so a table or column that the layout lacks is found
                // here, with the name of the dataset in the message.
                d->open();
                QVERIFY2(d->isOpen(), qPrintable(d->objectName()));
                d->close();
            }

        // A failing insert into TESMOVIM goes to the dialog; one into a dataset without a handler
        // (TESTIPOMOV) raises the database error.
        db::exec(db::club(), QStringLiteral("INSERT INTO TESMOVIM (CLASS, DOCNRO) VALUES ('T', 7)"));
        // Together with the TESMOVIM row before it, this row is in the way of the inserts below:
        // both datasets are given the same keys again and the database refuses the duplicates.
        db::exec(db::club(), QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO) VALUES ('D')"));
        // Here calls is the number of questions expected of the handler: 1 for TESMOVIM, 0 for
        // TESTIPOMOV.
        struct Case {
            Dataset *ds;
            QVariantMap row;
            int calls;
        };
        for (const Case &c : {Case{accountsTreasuryData->dataset(QStringLiteral("TESMOVIM")),
                                   {{QStringLiteral("CLASS"), QStringLiteral("T")}, {QStringLiteral("DOCNRO"), 7}}, 1},
                              Case{accountsTreasuryData->dataset(QStringLiteral("TESTIPOMOV")), {{QStringLiteral("CODIGO"), QStringLiteral("D")}}, 0}}) {
            calls = 0;
            c.ds->open();
            c.ds->append();
            for (auto it = c.row.constBegin(); it != c.row.constEnd(); ++it)
                c.ds->setValue(it.key(), it.value());
            // The error reaches the caller in both cases. Giving up in the dialog does not turn
            // the failed write into a silent success.
            QVERIFY_THROWS_EXCEPTION(db::DbError, c.ds->applyUpdates());
            QCOMPARE(calls, c.calls);
            c.ds->cancelUpdates();
            c.ds->close();
        }
        db::exec(db::club(), QStringLiteral("DELETE FROM TESTIPOMOV"));
        db::exec(db::club(), QStringLiteral("DELETE FROM TESMOVIM"));

        // Postal codes are listed with their district, area and country, and only when those
        // line up; a change is written to the postal-code table alone.
        db::execScript(db::club(), {
            QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO, SIGLA) VALUES (1, 'PT', 'Portugal', 'P')"),
            QStringLiteral("INSERT INTO CLB_ZONGEO (CODIGO, DESIGNACAO, SIGLA, CODPAIS) VALUES (1, 'Continente', 'PT', 1)"),
            QStringLiteral("INSERT INTO CLB_DIST_PROV_EST (CODIGO, DESIGNACAO, SIGLA, CODIGOAREA) VALUES (1, 'Lisboa', 'LX', 1)"),
            QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODIGOAREA, CODPAIS) "
                           "VALUES (1, '1000-001', 'Lisboa', 'LX', 1, 1)"),
            QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODIGOAREA, CODPAIS) "
                           "VALUES (2, '9999-999', 'Nenhures', 'LX', 1, 7)")});
        Dataset *cp = memberData->dataset(QStringLiteral("CLB_CODPOSTAL"));
        cp->open();
        // Of the two codes only 1000-001 is listed: 9999-999 names country 7, which is not in
        // CLB_PAISES.
        QCOMPARE(cp->rowCount(), 1);
        QCOMPARE(cp->value(0, QStringLiteral("DISTDESIGN")).toString(), QStringLiteral("Lisboa"));
        QCOMPARE(cp->value(0, QStringLiteral("PAISDESIGN")).toString(), QStringLiteral("Portugal"));
        // The row shown is put together from several tables, so the apply has to pick out the one
        // table and the one field to write.
        cp->setValue(0, QStringLiteral("LOCALIDADE"), QStringLiteral("Lisboa Centro"));
        cp->applyUpdates();
        cp->close();
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT LOCALIDADE FROM CLB_CODPOSTAL WHERE CODIGO = 1")).toString(),
                 QStringLiteral("Lisboa Centro"));
        Dataset *dist = memberData->dataset(QStringLiteral("CLB_DIST_PROV_EST"));
        dist->open();
        QCOMPARE(dist->rowCount(), 1);
        // The name comes from the area that CODIGOAREA points to: the district has 1, and area 1
        // is Continente.
        QCOMPARE(dist->value(0, QStringLiteral("AREAZONDESIGN")).toString(), QStringLiteral("Continente"));
        dist->close();
        // Deleted in the reverse order of the inserts, so that at no moment a row is left pointing
        // at one already gone.
        db::execScript(db::club(), {QStringLiteral("DELETE FROM CLB_CODPOSTAL"), QStringLiteral("DELETE FROM CLB_DIST_PROV_EST"),
                                    QStringLiteral("DELETE FROM CLB_ZONGEO"), QStringLiteral("DELETE FROM CLB_PAISES")});
    }
};

// The test class is declared in this source file and not in a header, so the moc output has to be
// included below it; without it the Q_OBJECT class would not link.
RZ_TEST_GUILESS_MAIN(tst_login_rules, TstLoginRules)
#include "tst_login_rules.moc"
