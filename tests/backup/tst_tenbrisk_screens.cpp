// Backup program's screens: their questions, messages and the statements they show; the
// supervisor's sign-in before a restore (on the worker, from the backup when the general database
// is damaged or missing); the menu.
#include "tests/backup/fixture.h"
#include "tests/support/test_classes.h"

// Ways in which the general database can be lost. DamagedFile is used just by the SQLite rows, the
// two table losses just by the PostgreSQL rows, and Missing by both. The value goes through the
// data table as an int and is cast back in the test.
enum class Damage { DamagedFile, Missing, UsersTableLost, EveryTableLost };

// The tests call the screens' click handlers directly. ScriptedMessages holds the yes or no
// answers to give and records the texts shown, questions included, so a count of shown messages
// covers both. answerSignIn has to be arranged before the click, because the click returns only
// when the sign-in is over. Rows are deleted after the backup is taken, so that the counts from
// members() and users() tell whether a restore put the data back.
class TstTenbriskScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = backupDatabases();
    }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startBackupCase(); }

    // The screens show what each operation does in the session language, naming the files.
    void statementsShown()
    {
        // The whole list is compared, so the order counts too: the general database first, then
        // the club's, with two lines for each.
        QCOMPARE(backupLines(), (QStringList{QStringLiteral("Cópia de segurança da base de dados VIDOVOVUDAR"),
                                             QStringLiteral("  para o ficheiro \"%1\"").arg(QDir::toNativeSeparators(backupFile(db::General).path)),
                                             QStringLiteral("Cópia de segurança da base de dados RUDEZO"),
                                             QStringLiteral("  para o ficheiro \"%1\"").arg(QDir::toNativeSeparators(backupFile(db::Club).path))}));
        // The path itself keeps forward slashes on each platform; just the text on the screen goes
        // through toNativeSeparators.
        QVERIFY(backupFile(db::Club).path.endsWith(QStringLiteral("/Backup_Diario/RUDEZO.bak")));
        const db::Target t = db::Connections::target(db::Club);
        // What a restore replaces is named by backend: host:port/database for a server, the file's
        // path for SQLite.
        const QString data = dbs->isPostgres() ? QStringLiteral("%1:%2/%3").arg(t.host).arg(t.port).arg(t.database)
                                               : QDir::toNativeSeparators(t.sqliteFile);
        QCOMPARE(restoreLines(db::Club),
                 (QStringList{QStringLiteral("Restauro da base de dados RUDEZO"),
                              QStringLiteral("  a partir do ficheiro \"%1\"").arg(QDir::toNativeSeparators(backupFile(db::Club).path)),
                              QStringLiteral("  substitui todo o conteúdo de \"%1\"").arg(data)}));
        QCOMPARE(restoreLines(db::General).at(0), QStringLiteral("Restauro da base de dados VIDOVOVUDAR"));
        // The lines are built at each call, so the same functions answer in the new language at
        // once. Language 0 is set again at the end because the other tests compare Portuguese
        // texts.
        i18n::setLanguage(1);
        QCOMPARE(restoreLines(db::General).at(0), QStringLiteral("Restore of the VIDOVOVUDAR database"));
        QCOMPARE(backupLines().at(0), QStringLiteral("Backup of the VIDOVOVUDAR database"));
        i18n::setLanguage(0);
    }

    // One screen goes through three clicks: refused at the question, accepted but failing,
    // accepted and done. The first two must leave the folder empty and the screen open, so that
    // the user can try again.
    void backupScreenAsksThenReports()
    {
        test::ScriptedMessages msgs;
        BackupScreen f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Backup Bases de Dados Sócios"));
        QCOMPARE(f.Edit_Sql->toPlainText(), backupLines().join(QLatin1Char('\n')));
        QVERIFY(f.Edit_Sql->isReadOnly());

        msgs.script.answers = {false};
        f.BotBeginClick();
        QCOMPARE(msgs.script.last(), QStringLiteral("Executar Backup !!! Confirma ?"));
        // The question is the one message shown: a refusal ends the click with no further text.
        QCOMPARE(msgs.script.shown.size(), 1);
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(f.isVisible());

        // A failure is shown and keeps the screen open.
        const db::Target good = db::Connections::target(db::General);
        // Just the general database's target is spoiled; the club's stays good. The empty folder
        // checked after the click therefore shows that a failed run leaves no file for the good
        // database either.
        db::Target broken = good;
        if (dbs->isPostgres())
            broken.database = QStringLiteral("rzt_no_such_database");
        else
            broken.sqliteFile = dbs->folderRoot() + QStringLiteral("/not-a-database-either.db");
        if (!dbs->isPostgres()) {
            // SQLite would take an absent or empty file for a new database. 4096 bytes of 'y' lack
            // the header that an SQLite file begins with, so reading it fails.
            QFile g(broken.sqliteFile);
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(QByteArray(4096, 'y'));
        }
        db::Connections::setTarget(db::General, broken);
        msgs.script.clear();
        msgs.script.answers = {true};
        f.BotBeginClick();
        // The good target comes back before the checks, because a failing QCOMPARE returns from
        // the test at once and would leave the broken target in force.
        db::Connections::setTarget(db::General, good);
        // Two messages: the question, then the error.
        QCOMPARE(msgs.script.shown.size(), 2);
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
        QVERIFY(f.isVisible());
        QVERIFY(folderEntries().isEmpty());

        msgs.script.clear();
        msgs.script.answers = {true};
        f.BotBeginClick();
        QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Backup ..."));
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Info);
        // Exactly these two files may remain, so a leftover working file in the folder would fail
        // here as well.
        QCOMPARE(folderEntries(), (QStringList{QStringLiteral("RUDEZO.bak"), QStringLiteral("VIDOVOVUDAR.bak")}));
        // The backup screen closes itself once it has succeeded. The restore screen stays open,
        // since two databases can be restored from it.
        QVERIFY(!f.isVisible());
    }

    // Takes one restore screen through refusal, a restore blocked by another connection, and both
    // restores. After the deletes there are 0 members and 1 user; the backup holds 2 of each, so
    // the counts show at each stage what has been restored.
    void restoreScreenRestoresBothInTurn()
    {
        addUser(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), true);
        backupAll();
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS"));
        // CHEFE has to stay in the live table, since the sign-in needs a supervisor to check
        // against.
        db::exec(db::general(), QStringLiteral("DELETE FROM UTILIZADORES WHERE NRO <> 'CHEFE'"));

        test::ScriptedMessages msgs;
        // Declared before the screen, which is given its address: locals are destroyed in reverse
        // order, so the throttle outlives the screen that uses it.
        shell::PasswordThrottle throttle([](qint64) {});
        std::optional<shell::supervisor::SignIn> signIn;
        RestoreScreen f;
        f.setSignInThrottle(&throttle);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Restauro Base de Dados Sócios"));
        QCOMPARE(f.Edit_Rudezo->toPlainText(), restoreLines(db::Club).join(QLatin1Char('\n')));
        QCOMPARE(f.Edit_Geral->toPlainText(), restoreLines(db::General).join(QLatin1Char('\n')));
        QVERIFY(f.Edit_Rudezo->isReadOnly() && f.Edit_Geral->isReadOnly());
        QCOMPARE(f.BotRudezo->text(), QStringLiteral("Restaurar BD Rudezo"));
        QCOMPARE(f.BotGeral->text(), QStringLiteral("Restaurar BD Geral"));
        // The backend's name is part of the picture's name, so the runs on the two backends do not
        // overwrite each other's picture.
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/../tbackupf002_%1.png").arg(test::backendName());
        QVERIFY(f.grab().save(shot));

        // No to both questions: nothing restored, no sign-in asked.
        msgs.script.answers = {false, false};
        // An answer is arranged although no sign-in should come: if the dialog did open, signIn
        // would receive a value and the check below would fail.
        answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn);
        QVERIFY(!f.BotRestaurarRudezoClick());
        QVERIFY(!f.BotRestaurarGeralClick());
        // Lets pending events run before signIn is checked, so that a sign-in shown late would
        // still be noticed.
        QCoreApplication::processEvents();
        QVERIFY(!signIn);
        // Two questions and nothing else: a refusal adds no message of its own.
        QCOMPARE(msgs.script.shown.size(), 2);
        QCOMPARE(msgs.script.shown.at(0).text, QStringLiteral("Executar Restauro BD Rudezo !!! Confirma ?"));
        QCOMPARE(msgs.script.shown.at(1).text, QStringLiteral("Executar Restauro BD Geral !!! Confirma ?"));
        QCOMPARE(members(), 0);
        QCOMPARE(users(), 1);

        // Refused while in use: the error, the screen stays, nothing changed.
        msgs.script.clear();
        {
            // The braces end this connection before the next stage; left open, it would block the
            // restore that must succeed there too.
            OtherConnection other(db::Club);
            msgs.script.answers = {true};
            answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn);
            QVERIFY(!f.BotRestaurarRudezoClick());
        }
        // The sign-in itself was accepted, so the error that follows comes from the restore and
        // not from a refused user.
        QCOMPARE(signIn, shell::supervisor::SignIn::Ok);
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
        QVERIFY(msgs.script.last().contains(QStringLiteral("RUDEZO")));
        QVERIFY(f.isVisible());
        QCOMPARE(members(), 0);

        // Both, one after the other, on the same screen.
        msgs.script.clear();
        // One answer for each click. The sign-in is arranged again before the second click,
        // because each restore asks for its own.
        msgs.script.answers = {true, true};
        answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn);
        QVERIFY(f.BotRestaurarRudezoClick());
        QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Restauro ..."));
        answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn);
        QVERIFY(f.BotRestaurarGeralClick());
        QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Restauro ..."));
        // Four messages: a question and an end message for each of the two restores.
        QCOMPARE(msgs.script.shown.size(), 4);
        QVERIFY(f.isVisible());
        // Members go from 0 to 2 and users from 1 to 2, the numbers held when the backup was
        // taken.
        QCOMPARE(members(), 2);
        QCOMPARE(users(), 2);
    }

    // A restore replaces a database: only a supervisor who signs in may start one.
    void restoreAsksForASupervisor_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("signIn");      // shell::supervisor::SignIn
        QTest::addColumn<QString>("message"); // the sign-in's refusal; empty when restored
        using shell::supervisor::SignIn;
        // The sign-in's result is kept as an int in the table and turned back into the enum when
        // compared.
        QTest::newRow("supervisor") << "CHEFE" << "SEGREDO" << int(SignIn::Ok) << QString();
        QTest::newRow("wrong password") << "CHEFE" << "ERRADA" << int(SignIn::WrongPassword) << "Palavra passe inválida ...";
        // The password is right here, so the missing supervisor right is the sole ground for
        // refusal.
        QTest::newRow("not a supervisor") << "RUI" << "RUI" << int(SignIn::NotSupervisor)
                                          << "Utilizador sem acesso a este programa (não é Super Utilizador) ...";
        QTest::newRow("unknown user") << "NINGUEM" << "SEGREDO" << int(SignIn::UnknownUser) << "Utilizador inexistente ...";
        // Empty fields get no message of their own: an empty code is looked up like another and
        // ends as an unknown user.
        QTest::newRow("nothing typed") << "" << "" << int(SignIn::UnknownUser) << "Utilizador inexistente ...";
    }
    // The message column decides what is expected. Empty means restored, with 2 members back.
    // Otherwise the click returns false, the members stay at 0 and the refusal is the last
    // message, shown as an error.
    void restoreAsksForASupervisor()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(int, signIn);
        QFETCH(QString, message);
        addUser(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), true);
        addUser(QStringLiteral("RUI"), QStringLiteral("RUI"), false);
        backupAll();
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS"));

        test::ScriptedMessages msgs;
        shell::PasswordThrottle throttle([](qint64) {});
        std::optional<shell::supervisor::SignIn> answered;
        RestoreScreen f;
        f.setSignInThrottle(&throttle);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // One yes is enough for the confirmation; the sign-in is a dialog of its own, answered by
        // answerSignIn.
        msgs.script.answers = {true};
        answerSignIn(code, password, &answered);
        const bool restored = f.BotRestaurarRudezoClick();
        QCOMPARE(answered, shell::supervisor::SignIn(signIn));
        QCOMPARE(restored, message.isEmpty());
        QCOMPARE(members(), message.isEmpty() ? 2 : 0);
        if (message.isEmpty()) {
            QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Restauro ..."));
            // A successful sign-in also sets the session's current user to the supervisor who
            // signed in.
            QCOMPARE(session::UtilActual, QStringLiteral("CHEFE"));
        } else {
            QCOMPARE(msgs.script.last(), message);
            QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
        }
    }

    // The sign-in reads the users and checks the password on a connection of its own on the
    // worker: while another workstation holds the user's row, which the check of an old password
    // (stored before hashes, replaced by its hash) must write, the window keeps turning, and the
    // sign-in ends once the row is let go.
    void signInWaitsWithTheWindowTurning()
    {
        // Inserted directly and not through addUser, so that PASSWOR holds the plain old text.
        // Checking it then has to write the hash into the row, and that write is what the other
        // connection holds up.
        db::exec(db::general(), QStringLiteral("INSERT INTO UTILIZADORES (NRO, NOM, PASSWOR, SUPUTIL) VALUES ('VELHO', 'VELHO', 'ANTIGA', 'S')"));
        backupAll();
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS"));
        const bool sqlite = !dbs->isPostgres();
        // A second connection to the same database plays the other workstation. It and its
        // transaction are optionals, so that they can be ended by hand in the right order.
        std::optional<shell::backup::OwnConnection> other(std::in_place, db::Connections::target(db::General));
        QVERIFY(other->isOpen());
        std::optional<db::Transaction> held(std::in_place, other->db());
        // PostgreSQL needs FOR UPDATE to lock the row. SQLite has no row locks, so there the open
        // transaction does the holding by itself.
        if (!sqlite)
            db::exec(other->db(), QStringLiteral("SELECT NRO FROM UTILIZADORES WHERE NRO = 'VELHO' FOR UPDATE"));
        test::ScriptedMessages msgs;
        shell::PasswordThrottle throttle([](qint64) {});
        std::optional<shell::supervisor::SignIn> answered;
        // letGo says that the row has been released; letGoBeforeAnswer keeps its value at the
        // moment when attempt() returned. Two flags are needed because the timer would fire later
        // in any case, even if the window had stood still.
        bool letGo = false, letGoBeforeAnswer = false;
        RestoreScreen f;
        f.setSignInThrottle(&throttle);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        msgs.script.answers = {true};
        // The sign-in answered as it shows; the row let go by the screen's own event loop a while
        // after "Confirmar".
        QTimer poll;
        poll.setInterval(5);
        // The click does not return while the modal sign-in is open, so the dialog can be reached
        // just from a timer run by its event loop. Until the active modal window is the sign-in,
        // the tick returns and the next one looks again.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *d = qobject_cast<shell::SupervisorSignIn *>(QApplication::activeModalWidget());
            if (!d)
                return;
            // Stopped before attempt(), which turns the event loop: another tick during the wait
            // would find the same dialog and start a second attempt inside the first.
            poll.stop();
            d->findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->setText(QStringLiteral("VELHO"));
            d->findChild<QLineEdit *>(QStringLiteral("Edit_Password"))->setText(QStringLiteral("ANTIGA"));
            // Started before attempt(), so the 300 ms run while the sign-in waits. The commit that
            // frees the row can happen in time just if events are still handled during that wait.
            // With a blocked window the row would stay held.
            QTimer::singleShot(300, this, [&] {
                held->commit();
                letGo = true;
            });
            answered = d->attempt();
            // Read straight after attempt(), before control goes back to the event loop. If
            // attempt() had blocked the thread, the timer could not have fired yet and this would
            // be false.
            letGoBeforeAnswer = letGo;
            // A dialog still open after the attempt is rejected, since otherwise the click would
            // not return and the test would hang.
            if (d->isVisible())
                d->reject();
        });
        poll.start();
        const bool restored = f.BotRestaurarRudezoClick();
        QVERIFY2(letGoBeforeAnswer, "the window did not turn while the sign-in waited");
        QCOMPARE(answered, shell::supervisor::SignIn::Ok);
        QVERIFY2(restored, qPrintable(msgs.script.last()));
        QCOMPARE(members(), 2);
        // The old text has been replaced by its hash in the live database. The restore touched
        // just the club's database, so this row is the one that the sign-in wrote.
        QVERIFY(passwords::isHash(db::scalar(db::general(), QStringLiteral("SELECT PASSWOR FROM UTILIZADORES WHERE NRO = 'VELHO'")).toString()));
        // The transaction goes before the connection that it was opened on.
        held.reset();
        other.reset();
    }

    // A damaged or missing general database holds no user to sign in: the supervisors of its
    // backup sign in and restore it. A file is damaged or gone; a server loses tables, or the
    // database is not there at all. A missing database is an error naming it, never a new empty one.
    void damagedGeneralDatabaseRestoredByABackupSupervisor_data()
    {
        QTest::addColumn<int>("damage");
        // The rows depend on the backend: a file can be overwritten just under SQLite, and the
        // table losses are prepared with PostgreSQL's own catalogue.
        if (test::wantPostgres()) {
            QTest::newRow("users table lost") << int(Damage::UsersTableLost);
            QTest::newRow("every table lost") << int(Damage::EveryTableLost);
            QTest::newRow("database missing") << int(Damage::Missing);
        } else {
            QTest::newRow("damaged file") << int(Damage::DamagedFile);
            QTest::newRow("file missing") << int(Damage::Missing);
        }
    }
    void damagedGeneralDatabaseRestoredByABackupSupervisor()
    {
        QFETCH(int, damage);
        addUser(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), true);
        addUser(QStringLiteral("RUI"), QStringLiteral("RUI"), false);
        backupAll();
        // Kept to prove at the end that signing in from the backup and restoring it did not change
        // one byte of it.
        const QByteArray backup = bytes(backupFile(db::General).path);
        const db::Target live = db::Connections::target(db::General);
        // As the backup program runs: a missing database is never created.
        struct Restore {
            db::Target target;
            // Read when restoreAfter is built, which is why that object has to come before the
            // call that turns the setting off.
            bool createMissing = db::Connections::createMissing();
            // Runs on each way out of the test, including a failed check and the early return for
            // a missing PostgreSQL database, so the following tests find the target and the
            // setting as they were.
            ~Restore()
            {
                db::Connections::setTarget(db::General, target);
                db::Connections::setCreateMissing(createMissing);
            }
        } restoreAfter{live};
        db::Connections::setCreateMissing(false);
        // The target that must still be in force after the restore. It equals the live one except
        // for a missing PostgreSQL database, where the name changes.
        db::Target lost = live;
        switch (Damage(damage)) {
        case Damage::DamagedFile:
        case Damage::Missing:
            // No server database is dropped. The target is pointed at a name that does not exist,
            // the live name with "_perdida" added, so the real database is there again once the
            // target is put back.
            if (dbs->isPostgres()) {
                lost.database = live.database + QStringLiteral("_perdida");
                db::Connections::setTarget(db::General, lost);
                break;
            }
            // Connections are closed before the file is touched: an open one could keep the file
            // from being removed, or go on reading the old contents. The -wal and -shm files go
            // too, because SQLite keeps recent changes there and would look for them beside the
            // database.
            db::Connections::closeAll();
            for (const char *side : {"-wal", "-shm"})
                QFile::remove(live.sqliteFile + QLatin1String(side));
            if (Damage(damage) == Damage::Missing) {
                QVERIFY(QFile::remove(live.sqliteFile));
            } else {
                QFile f(live.sqliteFile);
                // The file stays in place but holds 8192 bytes of 'x', with no SQLite header,
                // which makes it damaged and not missing.
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(QByteArray(8192, 'x'));
            }
            break;
        case Damage::UsersTableLost:
            db::execScript(db::general(), {QStringLiteral("DROP TABLE UTILIZADORES")});
            break;
        case Damage::EveryTableLost: {
            QStringList drops;
            // The names are all collected first and the tables dropped afterwards, so the list is
            // not read while it shrinks. CASCADE removes the foreign keys that point at a table,
            // so the order of the drops does not matter.
            QSqlQuery q = db::exec(db::general(), QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public'"));
            while (q.next())
                drops << QStringLiteral("DROP TABLE \"%1\" CASCADE").arg(q.value(0).toString());
            // Without this, an empty list would leave the database whole and the case would test
            // nothing.
            QVERIFY(!drops.isEmpty());
            db::execScript(db::general(), drops);
            break;
        }
        }
        if (Damage(damage) == Damage::Missing) {
            // Caught by hand, and not with the macro used below, because the message has to be
            // read as well: it must name the database.
            try {
                users();
                QFAIL("a missing general database opened");
            } catch (const db::DbError &e) {
                QVERIFY2(e.message.contains(QStringLiteral("VIDOVOVUDAR")), qPrintable(e.message));
            }
            if (!dbs->isPostgres())
                QVERIFY(!QFileInfo::exists(live.sqliteFile));
        } else {
            QVERIFY_THROWS_EXCEPTION(db::DbError, users());
        }

        test::ScriptedMessages msgs;
        shell::PasswordThrottle throttle([](qint64) {});
        std::optional<shell::supervisor::SignIn> answered;
        RestoreScreen f;
        f.setSignInThrottle(&throttle);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        msgs.script.answers = {true};
        // RUI is known just from the backup now. An answer of NotSupervisor, where UnknownUser
        // would come from an empty list, shows that the backup's users were read and that their
        // rights still count.
        answerSignIn(QStringLiteral("RUI"), QStringLiteral("RUI"), &answered);
        QVERIFY(!f.BotRestaurarGeralClick());
        QCOMPARE(answered, shell::supervisor::SignIn::NotSupervisor);
        msgs.script.clear();
        msgs.script.answers = {true};
        answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &answered);
        const bool restored = f.BotRestaurarGeralClick();
        QCOMPARE(answered, shell::supervisor::SignIn::Ok);
        // Signing in against the backup's users must not leave the general database's target
        // pointing at them.
        QCOMPARE(db::Connections::target(db::General).sqliteFile, lost.sqliteFile);
        QCOMPARE(db::Connections::target(db::General).database, lost.database);
        QCOMPARE(bytes(backupFile(db::General).path), backup);   // the backup itself untouched
        if (dbs->isPostgres() && Damage(damage) == Damage::Missing) {
            // A server's database is made by its administrator: the restore says it cannot reach it.
            QVERIFY(!restored);
            QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Error);
            QVERIFY2(msgs.script.last().contains(QStringLiteral("VIDOVOVUDAR")), qPrintable(msgs.script.last()));
            QVERIFY_THROWS_EXCEPTION(db::DbError, users());   // still not there
            return;
        }
        QVERIFY2(restored, qPrintable(msgs.script.last()));
        // Three users: CHEFE, RUI and the one present when the case starts. The 2 members show
        // that the club's database was left alone.
        QCOMPARE(users(), 3);
        QCOMPARE(members(), 2);
    }

    // The users the sign-in reads from the backup are the backup's, every character as stored.
    void backupUsersAreTheBackupsUsers()
    {
        // The values hold a real tab and line break, and the literal sequences \n, \N and \. with
        // their backslashes. PostgreSQL's COPY text format gives such sequences a meaning, \N
        // being null and \. the end of the data, so they are the ones most easily changed on the
        // way.
        db::exec(db::general(), QStringLiteral("INSERT INTO UTILIZADORES (NRO, NOM, PASSWOR, SUPUTIL) VALUES (:N, :M, :P, 'S')"),
                 {{QStringLiteral(":N"), QStringLiteral("JOÃO\\1")},
                  {QStringLiteral(":M"), QStringLiteral("a\tb\\n\nc \\N \"d\" \\.")},
                  {QStringLiteral(":P"), passwords::hash(QStringLiteral("SEGREDO"))}});
        addUser(QStringLiteral("SEM"), QStringLiteral("X"), false);
        // A null password must arrive as null. The lambda below writes it as <null>, because
        // toString() would turn it into an empty text and hide the difference.
        db::exec(db::general(), QStringLiteral("UPDATE UTILIZADORES SET PASSWOR = NULL WHERE NRO = 'SEM'"));
        const auto rows = [](const QSqlDatabase &d) {
            QStringList out;
            QSqlQuery q = db::exec(d, QStringLiteral("SELECT NRO, NOM, PASSWOR, SUPUTIL FROM UTILIZADORES ORDER BY NRO"));
            while (q.next())
                out << QStringLiteral("%1|%2|%3|%4").arg(q.value(0).toString(), q.value(1).toString(),
                                                          q.isNull(2) ? QStringLiteral("<null>") : q.value(2).toString(),
                                                          q.value(3).toString());
            return out;
        };
        const QStringList expected = rows(db::general());
        QCOMPARE(expected.size(), 3);
        backupAll();
        // The folder is deleted with this object, so it has to live until the users have been read
        // from the copy.
        QTemporaryDir dir;
        const std::optional<db::Target> users = backupUsers(dir.path());
        QVERIFY(users);
        // The copy is an SQLite file whichever backend the backup came from.
        QCOMPARE(users->backend, db::Backend::SQLite);
        QVERIFY(users->sqliteFile.startsWith(dir.path()));
        // The copy holds password hashes, so neither the group nor others may read it. The mask
        // keeps just those two bits, and none may be set.
        QCOMPARE(QFileInfo(users->sqliteFile).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const db::Target live = db::Connections::target(db::General);
        // The general target is moved to the copy so that the same query reads both sides. It is
        // put back before the comparison, which returns from the test when it fails.
        db::Connections::setTarget(db::General, *users);
        const QStringList copied = rows(db::general());
        db::Connections::setTarget(db::General, live);
        QCOMPARE(copied, expected);

        // With no backup file there are no users to offer: the result is empty, not a target to an
        // empty database.
        QFile::remove(backupFile(db::General).path);
        QTemporaryDir none;
        QVERIFY(!backupUsers(none.path()));
    }

    void menuEntriesAndLanguage()
    {
        BackupMenuScreen m;
        QCOMPARE(m.windowTitle(), QStringLiteral("Backup e Restauro de Bases de Dados de Sócios"));
        QCOMPARE(m.actionSair()->text(), QStringLiteral("&A - Sair"));
        QCOMPARE(m.actionBackup()->text(), QStringLiteral("&B - Cópia de Segurança"));
        QCOMPARE(m.actionRestore()->text(), QStringLiteral("&C - Restauro"));
        QCOMPARE(m.buttonBackup()->text(), QStringLiteral("Cópia Segurança"));
        QCOMPARE(m.buttonBackup()->toolTip(), QStringLiteral("Iniciar Cópia de Segurança"));
        QCOMPARE(m.buttonRestore()->toolTip(), QStringLiteral("Iniciar Restauro"));
        // Choosing a language sets the session's language and changes the texts of the open menu
        // at once. The last choice returns to index 0, Portuguese.
        m.languageBox()->setCurrentIndex(1);
        QCOMPARE(session::LinguaActiva, 1);
        QCOMPARE(m.actionSair()->text(), QStringLiteral("&A - Finish"));
        m.languageBox()->setCurrentIndex(2);
        QCOMPARE(m.actionSair()->text(), QStringLiteral("&A - Salir"));
        m.languageBox()->setCurrentIndex(0);
        QCOMPARE(m.actionSair()->text(), QStringLiteral("&A - Sair"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output for it has to be included after
// it.
RZ_TEST_MAIN(tst_tenbrisk_screens, TstTenbriskScreens)
#include "tst_tenbrisk_screens.moc"
