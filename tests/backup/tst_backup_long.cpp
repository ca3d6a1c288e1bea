// The backup program on a club large enough to take a while: the window turns while a backup and
// a restore work (a 20 ms timer's longest gap stays small), "Parar" stops each, and what a stop
// leaves is sound (the earlier backup pair whole, the database as it was, nothing left behind).
// One backup and one restore of the large club serve every case.
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/apart.h"
#include "platform/ui/batch.h"
#include "shell/screens/database_backup.h"
#include "tests/backup/fixture.h"
#include "tests/support/test_classes.h"

namespace {

// Members whose backup and restore take a few seconds on either backend.
constexpr int kMembers = 60000;
// A freeze the window must stay under: loose, for a loaded machine (the run frozen whole is longer).
constexpr double kFrozenMs = 2000;

// The longest time the event loop did not turn, as a 20 ms timer fired by it sees it.
class Gaps {
public:
    Gaps()
    {
        timer_.setInterval(20);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { mark(); });
        since_.start();
        timer_.start();
    }
    void restart()
    {
        longest_ = 0;
        since_.restart();
    }
    double longest()
    {
        mark();
        return longest_;
    }

private:
    void mark()
    {
        longest_ = std::max(longest_, since_.nsecsElapsed() / 1e6);
        since_.restart();
    }
    QTimer timer_;
    QElapsedTimer since_;
    double longest_ = 0;
};

// Presses the gauge's "Parar" (its Escape key) once the batch `name` is at a step whose label
// holds `step`; records every step of every gauge meanwhile.
class StopAtStep {
public:
    StopAtStep(const QString &name, const QString &step) : name_(name), step_(step)
    {
        watch.gaugeAtOnce = true;
        ui::Batch::setWatch(&watch);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    }
    ~StopAtStep() { ui::Batch::setWatch(nullptr); }
    void arm() { timer_.start(); }
    bool pressed = false;
    ui::Batch::Watch watch;

private:
    void look()
    {
        if (!ui::Batch::running(name_) || !watch.last(name_).label.contains(step_))
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *gauge = qobject_cast<QProgressDialog *>(w);
            if (!gauge || gauge->objectName() != QLatin1String("BatchGauge"))
                continue;
            // Its key once it shows; before that (a step begun at once) as its button does.
            if (gauge->isVisible())
                QTest::keyClick(gauge, Qt::Key_Escape);
            else
                emit gauge->canceled();
            pressed = true;
            timer_.stop();
        }
    }
    QString name_, step_;
    QTimer timer_;
};

void fillClub()
{
    db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS"));
    // Each member with a long remark, so that the club's file is large.
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO, OBSERVACOES) "
                                        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :WN) "
                                        "SELECT I, 'Sócio ' || CAST(I AS VARCHAR(10)), 'S', CAST(I * 7919 AS VARCHAR(12)) || :WTEXTO FROM N"),
             {{QStringLiteral(":WN"), kMembers}, {QStringLiteral(":WTEXTO"), QString(600, QLatin1Char('x'))}});
}

bool anyTemporary()
{
    const QStringList names = QDir(shell::backup::backupFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), [](const QString &n) { return n.endsWith(QLatin1String(".tmp")); });
}

} // namespace

class TstBackupLong : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = backupDatabases();
        QDir(shell::backup::backupFolder()).removeRecursively();
        fillClub();
        addUser(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), true);
    }
    void cleanupTestCase() { dbs.reset(); }

    void backupTurnsAndStops()
    {
        test::ScriptedMessages msgs;
        // A whole backup: the window turns all along and the gauge moves through both files.
        {
            StopAtStep none(QStringLiteral("tenbrisk backup"), QStringLiteral("no such step"));
            BackupScreen f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            msgs.script.answers = {true};
            Gaps gaps;
            f.BotBeginClick();
            const double longest = gaps.longest();
            QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Backup ..."));
            QVERIFY2(longest < kFrozenMs, qPrintable(QStringLiteral("the window froze %1 ms").arg(longest)));
            const ui::Batch::Step club = none.watch.last(QStringLiteral("tenbrisk backup"));
            QCOMPARE(club.label, QStringLiteral("Cópia de segurança da base de dados RUDEZO"));
            if (!dbs->isPostgres())   // kilobytes written; the server's tool tells nothing (a busy gauge)
                QVERIFY(club.total > 10000 && club.done == club.total);
        }
        const QByteArray club = bytes(backupFile(db::Club).path), general = bytes(backupFile(db::General).path);
        QVERIFY(!club.isEmpty() && !general.isEmpty());

        // "Parar" while the club's file is written: the earlier pair stays whole, nothing of the
        // stopped run is left, the message says so in the session language.
        addMember(kMembers + 1);
        for (const int lingua : {0, 1}) {
            i18n::setLanguage(lingua);
            StopAtStep stop(QStringLiteral("tenbrisk backup"), QStringLiteral("RUDEZO"));
            BackupScreen f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            msgs.script.clear();
            msgs.script.answers = {true};
            stop.arm();
            f.BotBeginClick();
            QVERIFY(stop.pressed);
            QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Info);
            QCOMPARE(msgs.script.last(), lingua == 0 ? QStringLiteral("Cópia de segurança parada: as cópias anteriores ficam como estavam.")
                                                     : QStringLiteral("Backup stopped: the earlier copies stay as they were."));
            QVERIFY(f.isVisible());
            // The stopped copy's file goes as its job ends on the worker.
            rz::waitLeftApart();
            QCOMPARE(bytes(backupFile(db::Club).path), club);
            QCOMPARE(bytes(backupFile(db::General).path), general);
            QVERIFY(!anyTemporary());
        }
        i18n::setLanguage(0);
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = :C"), {{QStringLiteral(":C"), kMembers + 1}});
    }

    void restoreTurnsAndStops()
    {
        // The backup of the case before is the one restored.
        QVERIFY(QFileInfo::exists(backupFile(db::Club).path));
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO > :C"), {{QStringLiteral(":C"), kMembers / 2}});
        test::ScriptedMessages msgs;
        shell::PasswordThrottle throttle([](qint64) {});
        std::optional<shell::supervisor::SignIn> signIn;
        RestoreScreen f;
        f.setSignInThrottle(&throttle);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        // "Parar" at each step before the live database is touched (the copy beside it or its
        // filling into a new database on a server; on SQLite the copy's check, run apart): the
        // database as it was, nothing left behind.
        const QStringList steps = dbs->isPostgres() ? QStringList{QStringLiteral("A restaurar a base de dados RUDEZO")}
                                                    : QStringList{QStringLiteral("A copiar o ficheiro"), QStringLiteral("A verificar")};
        for (const QString &step : steps) {
            StopAtStep stop(QStringLiteral("tenbrisk restore"), step);
            msgs.script.clear();
            msgs.script.answers = {true};
            answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn);
            stop.arm();
            QVERIFY2(!f.BotRestaurarRudezoClick(), qPrintable(step));
            QVERIFY(stop.pressed);
            QCOMPARE(msgs.script.last(), QStringLiteral("Restauro parado: as bases de dados ficam como estavam."));
            QCOMPARE(members(), kMembers / 2);
            // The stopped restore's copy is removed on a thread of the pool.
            QThreadPool::globalInstance()->waitForDone();
            QCOMPARE(removeInterruptedRestores(), QStringList());
        }

        // A whole restore: the window turns all along; past the last stop the gauge says so
        // and has no "Parar".
        StopAtStep none(QStringLiteral("tenbrisk restore"), QStringLiteral("no such step"));
        msgs.script.clear();
        msgs.script.answers = {true};
        // Timed from the supervisor's sign-in on (its password check is not the restore's work).
        Gaps gaps;
        answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn, [&gaps] { gaps.restart(); });
        QVERIFY(f.BotRestaurarRudezoClick());
        const double longest = gaps.longest();
        QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Restauro ..."));
        QVERIFY2(longest < kFrozenMs, qPrintable(QStringLiteral("the window froze %1 ms").arg(longest)));
        QCOMPARE(members(), kMembers);
        QCOMPARE(none.watch.last(QStringLiteral("tenbrisk restore")).label,
                 QStringLiteral("A substituir a base de dados RUDEZO: o restauro já não pode ser parado"));
    }

    // The main program's backup screen under the same gauge: the window turns through the dated
    // files and the copies kept for the restore; "Parar" (its key) leaves the earlier files as
    // they were and none of the stopped run's.
    void mainProgramBackupTurnsAndStops()
    {
        test::ScriptedMessages msgs;
        const QString batch = QStringLiteral("rudezo backup");
        {
            StopAtStep none(batch, QStringLiteral("no such step"));
            shell::DatabaseBackupScreen f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            msgs.script.answers = {true};
            Gaps gaps;
            f.BotBeginClick();
            const double longest = gaps.longest();
            QCOMPARE(msgs.script.last(), QStringLiteral("Fim do Processo de Backup ..."));
            QVERIFY2(longest < kFrozenMs, qPrintable(QStringLiteral("the window froze %1 ms").arg(longest)));
            QCOMPARE(none.watch.last(batch).label, QStringLiteral("A guardar as cópias para o restauro"));
            QVERIFY(none.watch.last(batch).total > 0 && none.watch.last(batch).done == none.watch.last(batch).total);
            QCOMPARE(f.written().size(), 2);
            for (const shell::backup::BackupFile &w : f.written())
                QCOMPARE(bytes(w.path), bytes(backupFile(w.alias).path));
        }
        const QByteArray club = bytes(backupFile(db::Club).path), general = bytes(backupFile(db::General).path);
        const QStringList before = folderEntries();
        addMember(kMembers + 1);
        for (const int lingua : {0, 2}) {
            i18n::setLanguage(lingua);
            StopAtStep stop(batch, QStringLiteral("RUDEZO"));
            shell::DatabaseBackupScreen f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            msgs.script.clear();
            msgs.script.answers = {true};
            stop.arm();
            f.BotBeginClick();
            QVERIFY(stop.pressed);
            QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Info);
            QCOMPARE(msgs.script.last(), lingua == 0 ? QStringLiteral("Cópia de segurança parada: as cópias anteriores ficam como estavam.")
                                                     : QStringLiteral("Copia de seguridad parada: las copias anteriores quedan como estaban."));
            QVERIFY(f.isVisible());
            QVERIFY(f.written().isEmpty());
            rz::waitLeftApart();
            QCOMPARE(bytes(backupFile(db::Club).path), club);
            QCOMPARE(bytes(backupFile(db::General).path), general);
            QCOMPARE(folderEntries(), before);
            QCOMPARE(QDir(shell::backup::backupFolder()).entryList({QStringLiteral("Restauro.*")}, QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        }
        i18n::setLanguage(0);

        // Stopped while the copies for the restore are written (the dated files done): the same.
        bool keeping = false;
        shell::backup::Work work;
        work.gauge = [&keeping](const QString &label) -> Progress {
            keeping = keeping || label == QStringLiteral("A guardar as cópias para o restauro");
            return {};
        };
        work.tick = [&keeping] { return keeping; };
        bool stopped = false;
        try {
            shell::backup::runAndPublish(shell::backup::plannedFiles(QDateTime::currentDateTime()), work);
        } catch (const Stopped &) {
            stopped = true;
        }
        QVERIFY(stopped && keeping);
        QCOMPARE(bytes(backupFile(db::Club).path), club);
        QCOMPARE(bytes(backupFile(db::General).path), general);
        QCOMPARE(folderEntries(), before);
        QCOMPARE(QDir(shell::backup::backupFolder()).entryList({QStringLiteral("Restauro.*")}, QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        db::exec(db::club(), QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = :C"), {{QStringLiteral(":C"), kMembers + 1}});
    }

    // "Parar" while a copy's end is still being written (SQLite: its statement returned, its last
    // pages not yet durable; held here): the run is given back at once, the stopped copy's file
    // goes as its job ends, and a run started meanwhile writes a whole pair of its own. On a
    // server the dump tool ends when told.
    void stopDuringACopysEnd()
    {
        std::atomic_bool held{false}, release{false};
        std::atomic_int holds{0};
        shell::backup::holdCopyEndForTesting([&] {
            if (holds++ > 0)
                return;
            held = true;
            for (int i = 0; i < 10000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            held = false;
        });
        const auto unhook = qScopeGuard([] { shell::backup::holdCopyEndForTesting({}); });
        const QStringList before = folderEntries();
        int asks = 0;
        shell::backup::Work work;
        work.tick = [&] { return dbs->isPostgres() ? ++asks > 3 : held.load(); };
        bool stopped = false;
        try {
            shell::backup::run(shell::backup::plannedFiles(QDateTime::currentDateTime()), work);
        } catch (const Stopped &) {
            stopped = true;
        }
        const bool stillHeld = held;
        QVERIFY(stopped);
        if (!dbs->isPostgres())
            QVERIFY(stillHeld);

        const QList<shell::backup::BackupFile> again = shell::backup::plannedFiles(QDateTime::currentDateTime());
        shell::backup::Work turning;
        turning.tick = [] { return false; };
        shell::backup::run(again, turning);
        release = true;
        rz::waitLeftApart();
        QVERIFY(!held);
        QStringList expected = before;
        for (const shell::backup::BackupFile &f : again) {
            QVERIFY(QFileInfo(f.path).size() > 0);
            expected << QFileInfo(f.path).fileName();
        }
        expected.sort();
        QCOMPARE(folderEntries(), expected);
        for (const shell::backup::BackupFile &f : again)
            QFile::remove(f.path);
    }
};

RZ_TEST_MAIN(tst_backup_long, TstBackupLong)
#include "tst_backup_long.moc"
