// The backup program and the main program's backup screen on a large club (RZ_BENCH_REUSE: a club kept by rz_bench_accounts with
// RZ_BENCH_KEEP, a file on SQLite or a database of the same server on PostgreSQL; else
// RZ_BENCH_MEMBERS members with long remarks): the backup and the restore of the club as the
// screens run them, with their longest freeze (a 20 ms timer's longest gap) and "Parar" pressed
// a second into the run to the screen usable, beside the same work run plainly (the whole run one
// freeze, as the screens ran it before they had a gauge).
#include <QScopeGuard>

#include "bench/freeze.h"
#include "figures.h"
#include "shell/screens/database_backup.h"
#include "tests/backup/fixture.h"

namespace {

double elapsedMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

void fillClub(int members)
{
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO, OBSERVACOES) "
                                        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :WN) "
                                        "SELECT I, 'Sócio ' || CAST(I AS VARCHAR(10)), 'S', CAST(I * 7919 AS VARCHAR(12)) || :WTEXTO FROM N"),
             {{QStringLiteral(":WN"), members}, {QStringLiteral(":WTEXTO"), QString(2000, QLatin1Char('x'))}});
}

// The screen's run with the freeze timed; with `stopAfterMs` >= 0 "Parar" is pressed then, and
// the time from the press to the screen usable is given in `stopMs`.
double screenRun(QWidget *screen, const QString &batch, const std::function<void()> &press, int stopAfterMs, double *stopMs)
{
    // Where a freeze was: the gauge's step then.
    ui::Batch::Watch watch;
    bench::FreezeGauge freeze([&watch, batch] { return watch.last(batch).label; });
    std::unique_ptr<bench::StopPress> stop;
    if (stopAfterMs >= 0)
        stop = std::make_unique<bench::StopPress>(screen, batch, stopAfterMs);
    else
        ui::Batch::setWatch(&watch);
    const auto unwatch = qScopeGuard([] { ui::Batch::setWatch(nullptr); });
    freeze.start();
    // A restore is timed from its supervisor's sign-in on (the password check is not its work).
    std::optional<shell::supervisor::SignIn> signIn;
    if (batch == QLatin1String("tenbrisk restore"))
        answerSignIn(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), &signIn, [&freeze] { freeze.start(); });
    press();
    const double longest = freeze.stop();
    if (stop && stopMs)
        *stopMs = stop->pressed() ? stop->sincePressMs() : -1;
    return longest;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    test::TestDatabases dbs;
    if (dbs.isPostgres())
        settings().pgDumpProgram = QStringLiteral("/usr/bin/pg_dump");
    const QString reuse = qEnvironmentVariable("RZ_BENCH_REUSE");
    if (!reuse.isEmpty())
        bench::reuseClub(dbs, reuse);
    else
        fillClub(qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") : 20000);
    addUser(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO"), true);
    bench::printBackend(db::club());
    const int club = members();
    std::printf("club: %d members\n", club);

    // Before: the same work with no gauge, the window frozen throughout.
    const double plainBackup = elapsedMs([] { backupAll(); });
    const double plainMainBackup = elapsedMs([] { shell::backup::runAndPublish(shell::backup::plannedFiles(QDateTime::currentDateTime())); });
    std::printf("backup file: %lld MB\n", QFileInfo(backupFile(db::Club).path).size() >> 20);
    const double plainRestore = elapsedMs([] { restore(db::Club); });

    test::ScriptedMessages msgs;
    BackupScreen backup;
    backup.show();
    msgs.script.answers = {true};
    double backupMs = 0;
    const double backupFreeze = screenRun(&backup, QStringLiteral("tenbrisk backup"), [&] { backupMs = elapsedMs([&] { backup.BotBeginClick(); }); }, -1, nullptr);
    double backupStop = -1;
    msgs.script.answers = {true};
    const double backupStopFreeze = screenRun(&backup, QStringLiteral("tenbrisk backup"), [&] { backup.BotBeginClick(); }, 1000, &backupStop);

    // The main program's backup screen: the dated pair, then the copies kept for the restore.
    double mainBackupMs = 0, mainBackupStop = -1;
    double mainBackupFreeze = 0, mainBackupStopFreeze = 0;
    {
        shell::DatabaseBackupScreen mainBackup;
        mainBackup.show();
        msgs.script.answers = {true};
        mainBackupFreeze = screenRun(&mainBackup, QStringLiteral("rudezo backup"), [&] { mainBackupMs = elapsedMs([&] { mainBackup.BotBeginClick(); }); }, -1, nullptr);
    }
    {
        shell::DatabaseBackupScreen mainBackup;
        mainBackup.show();
        msgs.script.answers = {true};
        mainBackupStopFreeze = screenRun(&mainBackup, QStringLiteral("rudezo backup"), [&] { mainBackup.BotBeginClick(); }, 1000, &mainBackupStop);
    }

    RestoreScreen restoreScreen;
    shell::PasswordThrottle throttle([](qint64) {});
    restoreScreen.setSignInThrottle(&throttle);
    restoreScreen.show();
    msgs.script.answers = {true};
    double restoreMs = 0;
    const double restoreFreeze = screenRun(&restoreScreen, QStringLiteral("tenbrisk restore"), [&] { restoreMs = elapsedMs([&] { restoreScreen.BotRestaurarRudezoClick(); }); }, -1, nullptr);
    const bool whole = members() == club;
    double restoreStop = -1;
    msgs.script.answers = {true};
    const double restoreStopFreeze = screenRun(&restoreScreen, QStringLiteral("tenbrisk restore"), [&] { restoreScreen.BotRestaurarRudezoClick(); }, 1000, &restoreStop);
    std::printf("restored whole: %s; after the stopped restore: %d members, last message \"%s\"\n", whole ? "yes" : "NO", members(),
                qPrintable(msgs.script.last()));

    bench::atMost(QStringLiteral("backup screen, longest freeze"), backupFreeze, "ms", 200, plainBackup, QStringLiteral("before (one freeze)"));
    std::printf("  backup screen run %.0f ms, plain %.0f ms\n", backupMs, plainBackup);
    bench::atMost(QStringLiteral("backup screen, \"Parar\" to the screen usable"), backupStop, "ms", 1000);
    bench::atMost(QStringLiteral("backup screen stopped, longest freeze"), backupStopFreeze, "ms", 200);
    bench::atMost(QStringLiteral("main program's backup screen, longest freeze"), mainBackupFreeze, "ms", 200, plainMainBackup, QStringLiteral("before (one freeze)"));
    std::printf("  main program's backup screen run %.0f ms, plain %.0f ms\n", mainBackupMs, plainMainBackup);
    bench::atMost(QStringLiteral("main program's backup screen, \"Parar\" to the screen usable"), mainBackupStop, "ms", 1000);
    bench::atMost(QStringLiteral("main program's backup screen stopped, longest freeze"), mainBackupStopFreeze, "ms", 200);
    bench::atMost(QStringLiteral("restore screen, longest freeze"), restoreFreeze, "ms", 200, plainRestore, QStringLiteral("before (one freeze)"));
    std::printf("  restore screen run %.0f ms, plain %.0f ms\n", restoreMs, plainRestore);
    bench::atMost(QStringLiteral("restore screen, \"Parar\" to the screen usable"), restoreStop, "ms", 1000);
    bench::atMost(QStringLiteral("restore screen stopped, longest freeze"), restoreStopFreeze, "ms", 200);
    return bench::finish();
}
