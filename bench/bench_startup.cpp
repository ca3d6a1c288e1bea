// Start of rudezo to its login form on the backend of RZ_TEST_BACKEND (sqlite | pgsql): a new
// installation with company 1, then the program is started as a separate process a few times
// with --startup-time (it prints when the login form is shown and ends). Beside it, the raw
// baseline on the same backend: this program started with --bare, a bare Qt Widgets program that
// opens the same two databases and shows an empty window. Exits 1 when a goal is missed.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "bench/figures.h"
#include "platform/core/db.h"
#include "platform/core/settings.h"
#include "shell/rules/schema/ladder.h"
#include "tests/support/test_db.h"

namespace {

// The baseline program: Qt Widgets, the settings, both connections open, a window shown.
int bare(int argc, char **argv)
{
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    rz::settings() = rz::InstallSettings::load();
    rz::db::Connections::configureFromSettings(rz::settings());
    rz::db::club();
    rz::db::general();
    QWidget w;
    w.resize(400, 300);
    w.show();
    QTimer::singleShot(0, &app, [&] {
        std::printf("login form shown after %lld ms\n", started.elapsed());
        std::fflush(stdout);
        QApplication::exit(0);
    });
    return app.exec();
}

struct Start {
    double shown = -1;   // in the program, from its first line to the form shown
    double wall = -1;    // from starting the process to its end
};

// Best of `runs` starts of `exe` with the settings file `ini`.
Start bestStart(const QString &exe, const QStringList &args, const QString &ini, int runs)
{
    static const QRegularExpression re(QStringLiteral("shown after (\\d+) ms"));
    Start best;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORAD_SETTINGS"), ini);
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(exe, args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        const double wall = t.elapsed();
        const auto m = re.match(QString::fromLocal8Bit(p.readAllStandardOutput()));
        if (!m.hasMatch())
            return {};
        const double shown = m.captured(1).toDouble();
        if (best.shown < 0 || shown < best.shown)
            best.shown = shown;
        if (best.wall < 0 || wall < best.wall)
            best.wall = wall;
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);
    QCoreApplication app(argc, argv);
    QString ini;
    std::unique_ptr<rz::test::TestDatabases> pgDbs;
    QTemporaryDir root;
    try {
        if (rz::test::wantPostgres()) {
            // Throwaway databases on the test server; the settings file names them.
            pgDbs = std::make_unique<rz::test::TestDatabases>();
            rz::settings().folderRoot = pgDbs->folderRoot();
        } else {
            rz::InstallSettings s = rz::settings();
            s.folderRoot = root.path();
            s.backend = QStringLiteral("sqlite");
            rz::settings() = s;
            rz::db::Connections::configureFromSettings(s);
            rz::schema::createFresh(QDate::currentDate());
        }
        bench::printBackend(rz::db::club());
        rz::db::exec(rz::db::general(), QStringLiteral("INSERT INTO EMPRESAS (EMPNRO, NOME, LOCALIDADE) VALUES (1, :N, :L)"),
                     {{QStringLiteral(":N"), QStringLiteral("Clube de Ensaio")}, {QStringLiteral(":L"), QStringLiteral("Lisboa")}});
        ini = QDir(rz::settings().folderRoot).filePath(QStringLiteral("velmorad.ini"));
        rz::settings().save(ini);
        rz::db::Connections::closeAll();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }

    const Start program = bestStart(QCoreApplication::applicationDirPath() + QStringLiteral("/rudezo"),
                                    {QStringLiteral("--startup-time")}, ini, 5);
    const Start baseline = bestStart(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")}, ini, 5);
    if (program.shown < 0 || baseline.shown < 0) {
        std::printf("%s did not reach its window\n", program.shown < 0 ? "rudezo" : "the bare program");
        return 1;
    }
    // PostgreSQL: two server logins (SCRAM) before the form can show.
    const bool pg = rz::test::wantPostgres();
    bench::atMost(QStringLiteral("start to the login form, inside the program (ms)"), program.shown, "ms", pg ? 150 : 60, baseline.shown,
                  QStringLiteral("bare Qt program"));
    bench::atMost(QStringLiteral("start to the login form, process start to end (ms)"), program.wall, "ms", 400, baseline.wall,
                  QStringLiteral("bare Qt program"));
    return bench::finish();
}
