// Cold start of rudezo to its login form: a fresh SQLite installation with company 1, then the
// program is started (as a separate process) a few times with --startup-time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/core/db.h"
#include "platform/core/settings.h"
#include "shell/rules/schema/ladder.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    rz::InstallSettings s = rz::settings();
    s.folderRoot = root.path();
    s.backend = QStringLiteral("sqlite");
    const QString ini = root.filePath(QStringLiteral("velmorad.ini"));
    s.save(ini);
    rz::settings() = s;
    rz::db::Connections::configureFromSettings(s);
    rz::schema::createFresh(QDate::currentDate());
    rz::db::exec(rz::db::general(), QStringLiteral("INSERT INTO EMPRESAS (EMPNRO, NOME, LOCALIDADE) VALUES (1, :N, :L)"),
                 {{QStringLiteral(":N"), QStringLiteral("Clube de Ensaio")}, {QStringLiteral(":L"), QStringLiteral("Lisboa")}});
    rz::db::Connections::closeAll();

    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/rudezo");
    qint64 best = -1;
    for (int i = 0; i < 5; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORAD_SETTINGS"), ini);
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(exe, {QStringLiteral("--startup-time")});
        if (!p.waitForFinished(30000)) {
            std::printf("rudezo did not reach its login form\n");
            p.kill();
            return 1;
        }
        const qint64 ms = t.elapsed();
        std::printf("run %d: %lld ms wall; %s", i + 1, ms, p.readAllStandardOutput().constData());
        if (best < 0 || ms < best)
            best = ms;
    }
    std::printf("cold start to the login form: best %lld ms (target < 500 ms)\n", best);
    return 0;
}
