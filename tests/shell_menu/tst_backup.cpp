// Database backup from the main menu: both files written and restorable, runs added rather than
// overwritten, the question and the messages of the screen, failures that keep it open.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QTest>
#include <QUuid>

#include "menu_fixture.h"
#include "platform/core/settings.h"
#include "shell/rules/backup.h"
#include "shell/rules/catalogue.h"
#include "shell/screens/database_backup.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;

namespace {

// Rows of a table in a restored copy. SQLite: the backup file is itself a database; PostgreSQL:
// the dump is restored into a new database with pg_restore.
int countInCopy(const backup::BackupFile &f, const QString &table)
{
    // A random suffix keeps the connection names of successive calls apart, since one test may
    // count in several copies.
    const QString conn = QStringLiteral("copy_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    // Stays -1 when the copy cannot be opened or queried, so a failure is never mistaken for an
    // empty table, which gives 0.
    int n = -1;
    QString pgName;
    {
        // The block ends the life of the QSqlDatabase and QSqlQuery objects before removeDatabase
        // is called below; Qt warns that the connection is still in use when a handle outlives
        // that call.
        QSqlDatabase d;
        if (!test::wantPostgres()) {
            d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
            d.setDatabaseName(f.path);
            // Read-only, so that counting cannot change the backup, and a missing file fails to
            // open instead of being created as an empty database.
            d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        } else {
            const db::Target t = db::Connections::target(f.alias);
            pgName = QStringLiteral("rzt_restore_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
            {
                // pg_restore is given an existing database to fill, so an empty one is made first,
                // over a separate connection to "postgres" with the login of the backed-up
                // database.
                QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn + QStringLiteral("_adm"));
                admin.setHostName(t.host);
                admin.setPort(t.port);
                admin.setUserName(t.user);
                admin.setPassword(t.password);
                admin.setDatabaseName(QStringLiteral("postgres"));
                if (!admin.open())
                    qWarning() << admin.lastError().text();
                QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE %1").arg(pgName));
            }
            QSqlDatabase::removeDatabase(conn + QStringLiteral("_adm"));
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // pg_restore reads the password from this variable, so it does not stop to ask for
            // one.
            env.insert(QStringLiteral("PGPASSWORD"), t.password);
            p.setProcessEnvironment(env);
            // With --no-owner the restored objects belong to the login used here, whoever owned
            // them in the source database.
            p.start(QStringLiteral("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("--host"), t.host,
                                                   QStringLiteral("--port"), QString::number(t.port),
                                                   QStringLiteral("--username"), t.user, QStringLiteral("--dbname"), pgName,
                                                   f.path});
            // Waits at most 120000 ms, two minutes. A nonzero exit code is only logged; the count
            // returned to the caller decides whether the test passes.
            p.waitForFinished(120000);
            if (p.exitCode() != 0)
                qWarning() << p.readAllStandardError();
            d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
            d.setHostName(t.host);
            d.setPort(t.port);
            d.setUserName(t.user);
            d.setPassword(t.password);
            d.setDatabaseName(pgName);
        }
        if (d.open()) {
            QSqlQuery q(d);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next())
                n = q.value(0).toInt();
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(conn);
    // pgName is filled in the PostgreSQL branch only; for SQLite the backup file itself was read
    // and there is no extra database to drop.
    if (!pgName.isEmpty()) {
        const db::Target t = db::Connections::target(f.alias);
        {
            // PostgreSQL does not drop the database a session is connected to, so the drop also
            // goes through "postgres", after the reading connection has been removed. FORCE ends
            // sessions that are still open on the copy.
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn + QStringLiteral("_drop"));
            admin.setHostName(t.host);
            admin.setPort(t.port);
            admin.setUserName(t.user);
            admin.setPassword(t.password);
            admin.setDatabaseName(QStringLiteral("postgres"));
            if (admin.open())
                QSqlQuery(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName));
        }
        QSqlDatabase::removeDatabase(conn + QStringLiteral("_drop"));
    }
    return n;
}

QStringList backupFiles()
{
    // Counts dated files and the fixed-name pair alike, since both end in ".bak"; links that lead
    // to files are listed too. A folder that does not exist gives an empty list.
    return QDir(backup::backupFolder()).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    // A file that cannot be opened reads as empty.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The menu's backup screen, confirmed; true when it reported the end of the backup.
bool backupFromTheScreen(test::ScriptedMessages &msgs)
{
    DatabaseBackupScreen f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return false;
    // Messages and answers of an earlier run are dropped first, so that the last message checked
    // below belongs to this backup. The single true answers the confirmation question.
    msgs.script.clear();
    msgs.script.answers = {true};
    f.BotBeginClick();
    // The emptiness check comes first because last() needs at least one message. After a failed
    // backup the last message is the error, so the result is false.
    return !msgs.script.shown.isEmpty() && msgs.script.last() == QStringLiteral("Fim do Processo de Backup ...");
}

} // namespace

// Runs the backup rules and the backup screen against real test databases and proves the results
// by reading the copies back. The databases, the seeded catalogue and two members are shared by
// the whole class, while init clears the backup folder before each test. A test that adds a member
// or redirects the club database therefore puts things back at its end, because later tests count
// on two members and a working connection.
class TstBackup : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Rows of APLICACAOMST after seeding; a restored general database must hold the same number.
    int programs = 0;

private slots:
    void initTestCase()
    {
        // Has to come first: the statements below write to these databases.
        dbs = std::make_unique<test::TestDatabases>();
        test::clearMenuTables();
        rights::seedCatalogue();
        // Counted instead of written as a constant, so a longer or shorter catalogue does not
        // break the comparisons.
        programs = test::count(db::general(), QStringLiteral("SELECT COUNT(*) FROM APLICACAOMST"));
        db::exec(db::club(), QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO, PATHFOTOS) VALUES (1, 'fotos')"));
        // One active and one inactive member: a full copy holds 2 rows in CLB_SOCIOS, whatever
        // ACTIVO says.
        test::member(1, true);
        test::member(2, false);
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // The path may hold a folder left by the previous test or a plain file such as the blocker
        // of the failure test; the first call clears a folder, the second a file.
        QDir(backup::backupFolder()).removeRecursively();
        QFile::remove(QDir::cleanPath(backup::backupFolder()));
    }

    void bothDatabasesWrittenAndRestorable()
    {
        // A fixed moment makes the file names predictable: 08:30:00 on 14 December 2026 becomes
        // "_2026-12-14_083000".
        const QDateTime at(QDate(2026, 12, 14), QTime(8, 30, 0));
        // The order matters throughout these tests: index 0 is the general database, index 1 the
        // club database.
        const QList<backup::BackupFile> files = backup::plannedFiles(at);
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.at(0).name, QStringLiteral("VIDOVOVUDAR"));
        QCOMPARE(files.at(1).name, QStringLiteral("RUDEZO"));
        QCOMPARE(QFileInfo(files.at(0).path).fileName(), QStringLiteral("VIDOVOVUDAR_2026-12-14_083000.bak"));
        QCOMPARE(backup::batchLines(files),
                 (QStringList{QStringLiteral("Cópia de segurança da base de dados VIDOVOVUDAR"),
                              QStringLiteral("  para o ficheiro \"%1\"").arg(QDir::toNativeSeparators(files.at(0).path)),
                              QStringLiteral("Cópia de segurança da base de dados RUDEZO"),
                              QStringLiteral("  para o ficheiro \"%1\"").arg(QDir::toNativeSeparators(files.at(1).path))}));
        // The files are planned first and written only here; the count in each copy then shows
        // that its contents can be read back, not merely that a file exists.
        backup::run(files);
        QCOMPARE(countInCopy(files.at(0), QStringLiteral("APLICACAOMST")), programs);
        QCOMPARE(countInCopy(files.at(1), QStringLiteral("CLB_SOCIOS")), 2);
        QCOMPARE(countInCopy(files.at(1), QStringLiteral("CLB_PARAMTABLES")), 1);
    }

    void laterBackupsAreAddedNotOverwritten()
    {
        const QDateTime at(QDate(2026, 12, 14), QTime(9, 0, 0));
        const QList<backup::BackupFile> first = backup::plannedFiles(at);
        backup::run(first);
        const QByteArray before = [&] {
            QFile f(first.at(1).path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // The same second again: new names, the first files untouched.
        db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (3, 'Novo', 'S')"));
        // Planned only after the first run has written its files, with the same moment, so the
        // names differ because the first ones are taken.
        const QList<backup::BackupFile> second = backup::plannedFiles(at);
        QVERIFY(second.at(1).path != first.at(1).path);
        backup::run(second);
        // Two runs of two files. run() writes the dated files alone; the fixed-name pair comes
        // with runAndPublish and the screen.
        QCOMPARE(backupFiles().size(), 4);
        QFile f(first.at(1).path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(countInCopy(second.at(1), QStringLiteral("CLB_SOCIOS")), 3);
        // Back to the two members that the other tests expect.
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = 3"));
    }

    void screenAsksThenReports()
    {
        test::ScriptedMessages msgs;
        DatabaseBackupScreen f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Two lines for each database, a heading and its target file, so the headings stand at 0
        // and 2.
        const QStringList lines = f.Edit_Sql->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("Cópia de segurança da base de dados VIDOVOVUDAR"));
        QCOMPARE(lines.at(2), QStringLiteral("Cópia de segurança da base de dados RUDEZO"));
        QVERIFY(f.Edit_Sql->isReadOnly());

        // No: nothing written, the screen stays.
        msgs.script.answers = {false};
        f.BotBeginClick();
        // Exactly one message, the question itself: after a No neither an end message nor an error
        // follows.
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(msgs.script.last(), QStringLiteral("Executar Backup !!! Confirma ?"));
        QVERIFY(backupFiles().isEmpty());
        QVERIFY(f.isVisible());

        // The first answer list was for the refused question; the same screen, still open, is now
        // asked again and told yes.
        msgs.script.clear();
        msgs.script.answers = {true};
        f.BotBeginClick();
        QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Backup ..."));
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Info);
        // The dated pair, and the pair the restore reads.
        QCOMPARE(backupFiles().size(), 4);
        // Only two files are reported although four lie in the folder.
        QCOMPARE(f.written().size(), 2);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());
    }

    // The backup program restores "RUDEZO.bak" and "VIDOVOVUDAR.bak": after every backup taken
    // from the menu they hold the newest one; a failed backup leaves them as they were.
    void restorableFilesHoldTheNewestBackup()
    {
        test::ScriptedMessages msgs;
        // These names carry no date, so the paths can be asked for before any backup exists and
        // stay valid for all the runs below.
        const QList<backup::BackupFile> restorable = backup::restorableFiles();
        QCOMPARE(QFileInfo(restorable.at(0).path).fileName(), QStringLiteral("VIDOVOVUDAR.bak"));
        QCOMPARE(QFileInfo(restorable.at(1).path).fileName(), QStringLiteral("RUDEZO.bak"));
        QVERIFY(backupFromTheScreen(msgs));
        QCOMPARE(countInCopy(restorable.at(0), QStringLiteral("APLICACAOMST")), programs);
        QCOMPARE(countInCopy(restorable.at(1), QStringLiteral("CLB_SOCIOS")), 2);

        // A third member between the two backups tells them apart: the restorable club copy must
        // go from 2 rows to 3.
        db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (3, 'Novo', 'S')"));
        QVERIFY(backupFromTheScreen(msgs));
        QCOMPARE(countInCopy(restorable.at(1), QStringLiteral("CLB_SOCIOS")), 3);
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = 3"));
        // Two dated pairs and the restorable pair; nothing temporary left behind.
        QCOMPARE(backupFiles().size(), 6);
        // The same number without the "*.bak" filter, so a leftover file under another ending
        // would show as a seventh.
        QCOMPARE(QDir(backup::backupFolder()).entryList(QDir::Files).size(), 6);
        // Each restorable file is the newest dated file of its database.
        for (const backup::BackupFile &r : restorable) {
            // The underscore in the pattern leaves out the restorable file: "RUDEZO_*.bak" does
            // not match "RUDEZO.bak".
            const QStringList dated = QDir(backup::backupFolder())
                                          .entryList({r.name + QStringLiteral("_*.bak")}, QDir::Files, QDir::Name);
            QCOMPARE(dated.size(), 2);   // by name: oldest first ("..._083000.bak" before "..._083000_2.bak")
            QCOMPARE(contentOf(r.path), contentOf(QDir(backup::backupFolder()).filePath(dated.last())));
        }

        // A backup that fails leaves the restorable pair untouched.
        const QByteArray general = contentOf(restorable.at(0).path);
        // Contents are compared, not just existence, so a pair replaced by a partial or newer copy
        // would be noticed.
        const QByteArray club = contentOf(restorable.at(1).path);
        if (test::wantPostgres()) {
            const QString saved = settings().pgDumpProgram;
            // No program exists at this path, so the dump cannot start. The earlier value is put
            // back because settings() is shared with the other tests.
            settings().pgDumpProgram = QStringLiteral("/nonexistent/pg_dump");
            QVERIFY(!backupFromTheScreen(msgs));
            settings().pgDumpProgram = saved;
        } else {
            db::Target broken = db::Connections::target(db::Club);
            const db::Target saved = broken;
            // Connections are closed before the target changes, and again before it is restored,
            // so that none stays open on the previous target.
            db::Connections::closeAll();
            broken.sqliteFile = dbs->folderRoot();   // a folder, not a database file
            db::Connections::setTarget(db::Club, broken);
            QVERIFY(!backupFromTheScreen(msgs));
            db::Connections::closeAll();
            db::Connections::setTarget(db::Club, saved);
        }
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
        QCOMPARE(contentOf(restorable.at(0).path), general);
        QCOMPARE(contentOf(restorable.at(1).path), club);
        // Still the two dated pairs and the restorable pair: the failed run left no dated file of
        // its own.
        QCOMPARE(QDir(backup::backupFolder()).entryList(QDir::Files).size(), 6);
    }

    // The restorable pair is switched as a pair: both names lead through one link into one
    // folder, replaced by one rename; what a stopped run left is removed at the next.
    void restorablePairSwitchesInOneStep()
    {
        // init has removed the folder, so it must be made before files can be placed in it.
        const QDir dir(backup::backupFolder());
        QVERIFY(QDir().mkpath(dir.path()));
        // Ordinary files stand where the links have to go, so the first publication must replace
        // them; the check for "old" further down fails if it does not.
        for (const backup::BackupFile &r : backup::restorableFiles()) {   // plain files of an earlier layout
            QFile f(r.path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        backup::runAndPublish(backup::plannedFiles(QDateTime(QDate(2026, 12, 14), QTime(12, 0, 0))));
        // Planted between the two publications, so that it is the second one that meets a leftover
        // folder and a leftover ".tmp" file.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Restauro.parado"))));   // left by a stopped run
        QFile tmp(dir.filePath(QStringLiteral("RUDEZO.bak.parado.tmp")));
        QVERIFY(tmp.open(QIODevice::WriteOnly));
        tmp.close();
        // Five minutes later than the first, which gives these dated files names of their own.
        backup::runAndPublish(backup::plannedFiles(QDateTime(QDate(2026, 12, 14), QTime(12, 5, 0))));
        const QFileInfo link(dir.filePath(QStringLiteral("Restauro")));
        QVERIFY(link.isSymLink());
        for (const backup::BackupFile &r : backup::restorableFiles()) {
            QVERIFY(QFileInfo(r.path).isSymLink());
            // canonicalFilePath follows every link to the real file. The folder of each real file
            // must equal the folder "Restauro" leads to, which proves that both names pass to a
            // new backup together when that one link changes.
            QCOMPARE(QFileInfo(QFileInfo(r.path).canonicalFilePath()).absolutePath(), QFileInfo(link.canonicalFilePath()).absoluteFilePath());
            QVERIFY(contentOf(r.path) != "old");
        }
        QCOMPARE(countInCopy(backup::restorableFiles().at(1), QStringLiteral("CLB_SOCIOS")), 2);
        // The pattern needs the dot, so the link "Restauro" is not counted. One folder may remain,
        // the one in use; that of the first publication and the planted one must be gone.
        QCOMPARE(dir.entryList({QStringLiteral("Restauro.*")}, QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        // QDir::System also lists links whose target is missing, so a temporary link that leads
        // nowhere would be found as well.
        QVERIFY(dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::System).isEmpty());
    }

    // A database that is missing or holds no table is not backed up: the restorable pair stays
    // as it was and nothing is reported as done.
    void missingOrEmptyDatabaseIsNotBackedUp()
    {
        // A good backup comes first, so that there is a restorable pair the refused one could
        // damage.
        backup::runAndPublish(backup::plannedFiles(QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0))));
        const QList<backup::BackupFile> restorable = backup::restorableFiles();
        const QByteArray club = contentOf(restorable.at(1).path);
        // Taken before the refused run and compared after it, so the check does not depend on how
        // many files a backup makes.
        const int files = QDir(backup::backupFolder()).entryList(QDir::Files).size();
        const db::Target saved = db::Connections::target(db::Club);
        db::Target empty = saved;
        if (test::wantPostgres())
            empty.database = QStringLiteral("postgres");   // a database of the server with no table of ours
        else
            empty.sqliteFile = QDir(dbs->folderRoot()).filePath(QStringLiteral("BDados/NAOEXISTE.db"));
        // The target is swapped only for the club database; the general one stays good, so the
        // refusal must come from the second of the two.
        db::Connections::closeAll();
        db::Connections::setTarget(db::Club, empty);
        try {
            backup::runAndPublish(backup::plannedFiles(QDateTime(QDate(2026, 12, 14), QTime(11, 0, 0))));
            QFAIL("an empty database was backed up");
        } catch (const backup::BackupError &e) {
            // The message has to name the database that was refused, here the club's.
            QVERIFY2(e.message.contains(QStringLiteral("RUDEZO")), qPrintable(e.message));
        }
        db::Connections::closeAll();
        db::Connections::setTarget(db::Club, saved);
        QCOMPARE(contentOf(restorable.at(1).path), club);
        // An unchanged number means that no dated file stays behind, not even for the general
        // database, which could have been copied.
        QCOMPARE(QDir(backup::backupFolder()).entryList(QDir::Files).size(), files);
        if (!test::wantPostgres())
            QVERIFY(!QFileInfo::exists(empty.sqliteFile));
    }

    void failureIsShownAndKeepsTheScreenOpen()
    {
        test::ScriptedMessages msgs;
        // The backup folder's name is taken by a file.
        QDir().mkpath(QFileInfo(QDir::cleanPath(backup::backupFolder())).path());
        {
            // While an ordinary file has this path, no folder can be made there. The block closes
            // the file and leaves it in place.
            QFile blocker(QDir::cleanPath(backup::backupFolder()));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        DatabaseBackupScreen f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        msgs.script.answers = {true};
        f.BotBeginClick();
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
        // The error names the folder that could not be used.
        QVERIFY(msgs.script.last().contains(QStringLiteral("Backup_Diario")));
        QVERIFY(f.isVisible());
        // Nothing may be reported as written after a failure.
        QVERIFY(f.written().isEmpty());
        // Clears the way, so that the second failure below comes from the dump or the database and
        // not from the folder.
        QFile::remove(QDir::cleanPath(backup::backupFolder()));

        if (test::wantPostgres()) {
            // The dump program cannot run: the error is shown and no half file is left behind.
            const QString saved = settings().pgDumpProgram;
            settings().pgDumpProgram = QStringLiteral("/nonexistent/pg_dump");
            msgs.script.clear();
            msgs.script.answers = {true};
            // The same screen is confirmed a second time, which also shows that it still works
            // after an error.
            f.BotBeginClick();
            settings().pgDumpProgram = saved;
            QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
            QVERIFY(f.isVisible());
            QVERIFY(backupFiles().isEmpty());
        } else {
            // A database that cannot be read: the same.
            db::Target broken = db::Connections::target(db::Club);
            const db::Target saved = broken;
            db::Connections::closeAll();
            // SQLite cannot open a folder as a database, so the club's part fails while the
            // general database stays readable.
            broken.sqliteFile = dbs->folderRoot();   // a folder, not a database file
            db::Connections::setTarget(db::Club, broken);
            msgs.script.clear();
            msgs.script.answers = {true};
            f.BotBeginClick();
            // Closes whatever was opened on the broken target before the saved one returns, ahead
            // of the checks, so that a failed check does not leave the club database redirected.
            db::Connections::closeAll();
            db::Connections::setTarget(db::Club, saved);
            QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
            QVERIFY(f.isVisible());
            // The general database's file was written before the club database failed: removed too.
            QVERIFY(backupFiles().isEmpty());
        }
    }
};

RZ_TEST_MAIN(tst_backup, TstBackup)
#include "tst_backup.moc"
