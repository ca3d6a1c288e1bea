// Backup program: files replaced only by a complete backup, restores that bring the data back
// and refuse a database in use, a missing file, another database's file or an edited one (a table
// missing or added, no version row), replacing the whole database; the tables of each version.
#include "tests/backup/fixture.h"
#include "tests/support/test_classes.h"

class TstTenbrisk : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = backupDatabases();
    }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startBackupCase(); }

    void backupReplacesFilesAndRestoreBringsDataBack()
    {
        test::usualFileMask();
        backupAll();
        addMember(3);
        backupAll();
        // One file each, the second run's; no temporary file left.
        QCOMPARE(folderEntries(), (QStringList{QStringLiteral("RUDEZO.bak"), QStringLiteral("VIDOVOVUDAR.bak")}));
        // The copies and the note of their version are their owner's only.
        QCOMPARE(test::filesOthersMayRead(shell::backup::backupFolder()), QStringList());
        QVERIFY(QFileInfo::exists(QDir(shell::backup::backupFolder()).filePath(QStringLiteral("Restauro/VERSAO.txt"))));

        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS"));
        db::exec(db::general(), QStringLiteral("DELETE FROM UTILIZADORES"));
        addUser(QStringLiteral("RUI"));
        restore(db::Club);
        QCOMPARE(members(), 3);
        QCOMPARE(users(), 1);   // the general database untouched
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT NRO FROM UTILIZADORES")).toString(), QStringLiteral("RUI"));
        restore(db::General);
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT NRO FROM UTILIZADORES")).toString(), QStringLiteral("ANA"));
        QCOMPARE(members(), 3);
        // The restored database works as before.
        addMember(4);
        QCOMPARE(members(), 4);
    }

    // A restore that would leave the two databases at different schema versions is refused,
    // naming the backup to restore with it; both together are restored.
    void restoreKeepsBothDatabasesAtOneVersion()
    {
        backupAll();
        test::setStoredVersion(QStringLiteral("01.031"), QDate(2026, 12, 14));   // the databases moved on
        for (const QString &alias : {db::Club, db::General}) {
            try {
                restore(alias);
                QFAIL("restored alone at another version");
            } catch (const BackupError &e) {
                QVERIFY2(e.message.contains(alias == db::Club ? QStringLiteral("VIDOVOVUDAR.bak") : QStringLiteral("RUDEZO.bak")),
                         qPrintable(e.message));
            }
        }
        QCOMPARE(schema::storedVersion(), QStringLiteral("01.031"));
        QVERIFY(!versionMismatch(db::Club).isEmpty());
        restoreBoth();
        QCOMPARE(schema::storedVersion(), schema::VersaoPrograma);
        QVERIFY(versionMismatch(db::Club).isEmpty());
        restore(db::Club);   // at one version again: alone is fine
        QCOMPARE(members(), 2);
    }

    void failedBackupKeepsThePreviousFiles()
    {
        backupAll();
        const QByteArray general = bytes(backupFile(db::General).path);
        const QByteArray club = bytes(backupFile(db::Club).path);
        QVERIFY(!general.isEmpty() && !club.isEmpty());
        addMember(3);

        // The club database cannot be read: the general one is written first, then the run fails.
        const db::Target good = db::Connections::target(db::Club);
        db::Target broken = good;
        if (dbs->isPostgres()) {
            broken.database = QStringLiteral("rzt_no_such_database");
        } else {
            broken.sqliteFile = dbs->folderRoot() + QStringLiteral("/not-a-database.db");
            QFile f(broken.sqliteFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        }
        db::Connections::setTarget(db::Club, broken);
        bool failed = false;
        try {
            backupAll();
        } catch (const BackupError &) {
            failed = true;
        } catch (const db::DbError &) {
            failed = true;
        }
        db::Connections::setTarget(db::Club, good);
        QVERIFY(failed);
        QCOMPARE(folderEntries(), (QStringList{QStringLiteral("RUDEZO.bak"), QStringLiteral("VIDOVOVUDAR.bak")}));
        QCOMPARE(bytes(backupFile(db::General).path), general);
        QCOMPARE(bytes(backupFile(db::Club).path), club);
        // And it still restores.
        restore(db::Club);
        QCOMPARE(members(), 2);
    }

    void restoreRefusedWhileInUse()
    {
        backupAll();
        addMember(3);
        {
            OtherConnection other(db::Club);
            const QString error = restoreError(db::Club);
            QVERIFY2(error.contains(QStringLiteral("está a ser utilizada")), qPrintable(error));
            QCOMPARE(members(), 3);
            addMember(4);   // still fully usable
        }
        QCOMPARE(members(), 4);
        restore(db::Club);
        QCOMPARE(members(), 2);
    }

    // A damaged database file opens nowhere and says to restore it: the restore puts it right.
    // On a server the damage is a lost table: reading it fails, the restore brings it back.
    void damagedDatabaseIsRestored()
    {
        if (dbs->isPostgres()) {
            backupAll();
            db::execScript(db::club(), {QStringLiteral("DROP TABLE CLB_SOCIOS")});
            QVERIFY_THROWS_EXCEPTION(db::DbError, members());
            restore(db::Club);
            QCOMPARE(members(), 2);
            return;
        }
        backupAll();
        db::Connections::closeAll();
        const QString live = db::Connections::target(db::Club).sqliteFile;
        for (const char *side : {"-wal", "-shm"})
            QFile::remove(live + QLatin1String(side));
        {
            QFile f(live);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(8192, 'x'));
        }
        try {
            members();
            QFAIL("a damaged database opened");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message.contains(QDir::toNativeSeparators(live)) && e.message.contains(QStringLiteral("tenbrisk")),
                     qPrintable(e.message));
        }
        restore(db::Club);
        QCOMPARE(members(), 2);
    }

    void refusedFilesChangeNothing()
    {
        backupAll();
        addMember(3);
        const QString club = backupFile(db::Club).path;
        const QString general = backupFile(db::General).path;
        const QByteArray clubBytes = bytes(club);
        struct Case {
            const char *name;
            std::function<void()> prepare;
            QString expected;
        };
        const Case cases[] = {
            {"missing file", [&] { QFile::remove(club); }, QStringLiteral("não existe")},
            {"the general database's file", [&] { QFile::remove(club); QFile::copy(general, club); },
             QStringLiteral("não é uma cópia de segurança da base de dados RUDEZO")},
            {"not a backup", [&] {
                 QFile::remove(club);
                 QFile f(club);
                 f.open(QIODevice::WriteOnly);
                 f.write("RESTORE DATABASE RUDEZO\n");
             }, QStringLiteral("não é uma cópia de segurança da base de dados RUDEZO")},
        };
        for (const Case &c : cases) {
            c.prepare();
            const db::ErrorText error = restoreError(db::Club);
            QVERIFY2(error.contains(c.expected), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), error)));
            // The database's or the restore tool's own words stay in the detail.
            QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
            QCOMPARE(members(), 3);
            QCOMPARE(users(), 1);
        }
        // The club's file into the general database is refused too.
        QFile::remove(general);
        {
            QFile f(general);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(clubBytes);
        }
        QVERIFY(restoreError(db::General).contains(QStringLiteral("não é uma cópia de segurança da base de dados VIDOVOVUDAR")));
        QCOMPARE(users(), 1);
    }

    // A backup is put back only whole: a file missing a table of its version, holding a table no
    // version of the program has, or a general backup without its version row is refused before
    // anything is touched, alone or with its pair; the rows written since the backup stay.
    void editedBackupsAreRefused_data()
    {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("statements");   // on the SQLite file
        QTest::addColumn<QStringList>("dumpOptions");  // on a server: the dump made again with these
        QTest::addColumn<QStringList>("before");       // ... after these statements on the database
        QTest::addColumn<QString>("expected");
        QTest::newRow("a table missing") << QString(db::Club) << QStringList{QStringLiteral("DROP TABLE CLICOBMAS")}
                                         << QStringList{QStringLiteral("--exclude-table=clicobmas")} << QStringList()
                                         << QStringLiteral("Faltam as tabelas CLICOBMAS.");
        QTest::newRow("a table added") << QString(db::Club) << QStringList{QStringLiteral("CREATE TABLE RZ_ESTRANHA (CODIGO INT)")}
                                       << QStringList() << QStringList{QStringLiteral("CREATE TABLE RZ_ESTRANHA (CODIGO INT)")}
                                       << QStringLiteral("Tem tabelas que esta versão não tem: RZ_ESTRANHA.");
        QTest::newRow("no version row") << QString(db::General) << QStringList{QStringLiteral("DELETE FROM ACTUAL_VERSAO")}
                                        << QStringList{QStringLiteral("--exclude-table-data=actual_versao")} << QStringList()
                                        << QStringLiteral("Não se sabe de que versão é a cópia");
    }
    void editedBackupsAreRefused()
    {
        QFETCH(QString, alias);
        QFETCH(QStringList, statements);
        QFETCH(QStringList, dumpOptions);
        QFETCH(QStringList, before);
        QFETCH(QString, expected);
        db::exec(db::club(), QStringLiteral("DELETE FROM CLICOBMAS"));
        backupAll();
        editBackup(alias, statements, dumpOptions, before, before.isEmpty() ? QStringList() : QStringList{QStringLiteral("DROP TABLE RZ_ESTRANHA")});
        const QByteArray edited = bytes(backupFile(alias).path);
        addMember(3);
        addUser(QStringLiteral("RUI"));
        db::exec(db::club(), QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, VALDOC) VALUES (1, 1, 1, 1880, 19.2)"));
        const db::ErrorText error = restoreError(alias);
        QVERIFY2(error.contains(expected), qPrintable(error));
        QVERIFY2(!error.contains(QLatin1Char('\n')), qPrintable(error));
        try {
            restoreBoth();
            QFAIL("an edited backup restored with its pair");
        } catch (const BackupError &e) {
            QVERIFY2(e.message.contains(expected), qPrintable(e.message));
        }
        QCOMPARE(members(), 3);
        QCOMPARE(users(), 2);
        QCOMPARE(count(db::Club, QStringLiteral("CLICOBMAS")), 1);
        QVERIFY(!db::dialect::tableExists(db::club(), QStringLiteral("RZ_ESTRANHA")));
        QCOMPARE(bytes(backupFile(alias).path), edited);
    }

    // The restore replaces the whole database: a table made after the backup goes with the rest.
    // On a server the database keeps who may use it.
    void restoreReplacesTheWholeDatabase()
    {
        backupAll();
        addMember(3);
        db::execScript(db::club(), {QStringLiteral("CREATE TABLE RZ_DEPOIS (CODIGO INT)")});
        const auto grants = [] {
            return db::scalar(db::club(), QStringLiteral("SELECT string_agg(A.grantee || ':' || A.privilege_type, ',' ORDER BY A.grantee, A.privilege_type) "
                                                         "FROM pg_database D, aclexplode(D.datacl) A WHERE D.datname = current_database()"))
                .toString();
        };
        QString granted;
        if (dbs->isPostgres()) {
            db::execScript(db::club(), {QStringLiteral("REVOKE TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(db::Connections::target(db::Club).database)});
            granted = grants();
            QVERIFY(!granted.isEmpty());
        }
        restore(db::Club);
        if (dbs->isPostgres())
            QCOMPARE(grants(), granted);
        QCOMPARE(members(), 2);
        QVERIFY(!db::dialect::tableExists(db::club(), QStringLiteral("RZ_DEPOIS")));
        // Every table of the catalogue is back and usable.
        for (const schema::Table &t : schema::allTables())
            if (t.db == schema::Db::Club)
                QVERIFY2(db::dialect::tableExists(db::club(), QString::fromLatin1(t.name)), t.name);
        addMember(4);
        QCOMPARE(members(), 3);
    }

    // A restore ended by force leaves its copy beside the SQLite file, or its database on the
    // server: the next restore (as the program's start) removes exactly those, never a file or a
    // database of another name, nor the live ones, nor what a restore at work holds (its locked
    // copy; on a server a name it claimed or a database the restore tool is filling).
    void interruptedRestoresLeaveNothingBehind()
    {
        backupAll();
        QStringList left, foreign, atWork;
        std::unique_ptr<RestoreCopy> copyAtWork;
        std::unique_ptr<ServerConnection> server, claiming;
        const QString filler = QStringLiteral("filler");
        const auto exists = [&](const QString &name) {
            if (!dbs->isPostgres())
                return QFileInfo::exists(name);
            return db::scalar(server->db(), QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :N"), {{QStringLiteral(":N"), name}}).isValid();
        };
        if (dbs->isPostgres()) {
            const db::Target t = db::Connections::target(db::Club);
            const QString club = t.database.left(30), general = db::Connections::target(db::General).database.left(30);
            left = QStringList{club + QStringLiteral("_restauro_0123456789ab"), club + QStringLiteral("_anterior_0123456789ab"),
                               general + QStringLiteral("_restauro_bbbbbbbbbbbb")};
            foreign = QStringList{club + QStringLiteral("_restauro_0123456789abc"), club + QStringLiteral("_restauro_x"),
                                  QStringLiteral("outra_restauro_0123456789ab"), club + QStringLiteral("_copia_0123456789ab")};
            atWork = QStringList{club + QStringLiteral("_restauro_dddddddddddd"), club + QStringLiteral("_restauro_eeeeeeeeeeee")};
            server = std::make_unique<ServerConnection>(t);
            QVERIFY(server->isOpen());
            for (const QString &name : left + foreign + atWork)
                QVERIFY2(server->run(QStringLiteral("CREATE DATABASE %1").arg(quotedName(name))), qPrintable(server->error()));
            // The restore tool filling one; another restore's claim on the other.
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), filler);
            d.setHostName(t.host);
            d.setPort(t.port);
            d.setUserName(t.user);
            d.setPassword(t.password);
            d.setDatabaseName(atWork[0]);
            QVERIFY2(d.open(), qPrintable(d.lastError().text()));
            claiming = std::make_unique<ServerConnection>(t);
            QString error;
            QVERIFY2(claimRestoreNames(*claiming, {atWork[1]}, &error), qPrintable(error));
        } else {
            const QString club = QFileInfo(db::Connections::target(db::Club).sqliteFile).absoluteFilePath();
            const QString general = QFileInfo(db::Connections::target(db::General).sqliteFile).absoluteFilePath();
            left = QStringList{club + QStringLiteral(".restauro-0123456789ab"), club + QStringLiteral(".restauro-0123456789ab-journal"),
                               club + QStringLiteral(".verifica-abcdef012345"), club + QStringLiteral(".restauro-aaaaaaaaaaaa-wal"),
                               general + QStringLiteral(".restauro-bbbbbbbbbbbb")};
            foreign = QStringList{club + QStringLiteral(".restauro-0123456789abc"), club + QStringLiteral(".restauro-0123456789AB"),
                                  club + QStringLiteral(".restauro-0123456789ab.txt"), club + QStringLiteral(".anterior-0123456789ab"),
                                  QFileInfo(club).absoluteDir().filePath(QStringLiteral("OUTRO.db.restauro-0123456789ab"))};
            for (const QString &path : left + foreign) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("restauro");
            }
            copyAtWork = std::make_unique<RestoreCopy>(club, QStringLiteral("restauro"));
            QString error;
            QVERIFY2(copyAtWork->fill(backupFile(db::Club).path, &error), qPrintable(error));
            atWork = QStringList{copyAtWork->path()};
        }
        QStringList removed = removeInterruptedRestores();
        removed.sort();
        left.sort();
        QCOMPARE(removed, left);
        for (const QString &name : left)
            QVERIFY2(!exists(name), qPrintable(name));
        for (const QString &name : foreign + atWork)
            QVERIFY2(exists(name), qPrintable(name));
        QCOMPARE(members(), 2);

        // Once those restores stopped, the next restore removes what they left.
        QSqlDatabase::database(filler, false).close();
        QSqlDatabase::removeDatabase(filler);
        claiming.reset();
        if (copyAtWork)
            copyAtWork->release();   // as if its program ended by force: the file stays, unlocked
        copyAtWork.reset();
        addMember(3);
        restore(db::Club);
        QCOMPARE(members(), 2);
        for (const QString &name : atWork)
            QVERIFY2(!exists(name), qPrintable(name));
        for (const QString &name : foreign) {
            QVERIFY2(exists(name), qPrintable(name));
            if (server)
                server->run(QStringLiteral("DROP DATABASE %1").arg(quotedName(name)));
            else
                QFile::remove(name);
        }
    }

    // The tables a backup must hold are those the version ladder leaves: climbed step by step from
    // a new installation, both databases hold at every version exactly the tables of that version
    // (with any a step holds aside), and at the program's version every table of the catalogue.
    void tablesOfEachVersion()
    {
        dbs->recreate(false);
        const auto tablesOf = [](const QString &alias) {
            const QSqlDatabase d = db::Connections::get(alias);
            if (db::isSqlite(d))
                return sqliteTables(d);
            QStringList out;
            QSqlQuery q = db::exec(d, QStringLiteral("SELECT UPPER(table_name) FROM information_schema.tables WHERE table_schema = current_schema() "
                                                     "AND table_type = 'BASE TABLE' ORDER BY 1"));
            while (q.next())
                out << q.value(0).toString();
            return out;
        };
        QStringList wrong;
        int versions = 0;
        schema::runLadder(QDate(2026, 12, 14), [&](const QString &version) {
            ++versions;
            const int n = schema::versionNumber(version);
            for (const schema::Db which : {schema::Db::Club, schema::Db::General}) {
                const QStringList found = tablesOf(which == schema::Db::Club ? db::Club : db::General);
                QStringList expected = tablesAtVersion(which, n);
                for (const QString &t : heldAsideAtVersion(which, n))
                    if (found.contains(t))
                        expected << t;
                expected.sort();
                if (found != expected)
                    wrong << QStringLiteral("%1 %2: %3 / %4").arg(version).arg(int(which)).arg(found.join(QLatin1Char(',')), expected.join(QLatin1Char(',')));
            }
        });
        QCOMPARE(versions, schema::versionNumber(schema::VersaoPrograma));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        for (const schema::Db which : {schema::Db::Club, schema::Db::General}) {
            QStringList catalogue;
            for (const schema::Table &t : schema::allTables())
                if (t.db == which)
                    catalogue << QString::fromLatin1(t.name).toUpper();
            catalogue.sort();
            QCOMPARE(tablesAtVersion(which, schema::versionNumber(schema::VersaoPrograma)), catalogue);
        }
    }
};

RZ_TEST_MAIN(tst_tenbrisk, TstTenbrisk)
#include "tst_tenbrisk.moc"
