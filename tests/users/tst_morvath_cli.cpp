// `morvath --has-users`: exit 0 with at least one user, 1 otherwise; works with no display and
// on a folder root where nothing exists yet.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fixtures.h"
#include "platform/core/settings.h"
#include "shell/rules/schema/ladder.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {
int runHasUsers(const QString &iniFile)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORAD_SETTINGS"), iniFile);
    // Headless: no display and no platform plugin asked for.
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MORVATH_BIN), {QStringLiteral("--has-users")});
    if (!p.waitForFinished(60000)) {
        p.kill();
        return -1;
    }
    if (!p.readAllStandardOutput().isEmpty())
        return -2;   // shows nothing
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
}
} // namespace

class TstMorvathCli : public QObject {
    Q_OBJECT
private slots:
    void exitCodes()
    {
        QTemporaryDir tmp;
        const QString ini = tmp.filePath(QStringLiteral("velmorad.ini"));
        std::unique_ptr<test::TestDatabases> dbs;
        if (test::wantPostgres()) {
            dbs = std::make_unique<test::TestDatabases>(false);   // empty databases on the server
            settings().folderRoot = tmp.filePath(QStringLiteral("root"));
        } else {
            settings() = InstallSettings{};
            settings().folderRoot = tmp.filePath(QStringLiteral("root"));   // does not exist yet
            settings().backend = QStringLiteral("sqlite");
        }
        settings().save(ini);
        QCOMPARE(runHasUsers(ini), 1);
        if (!test::wantPostgres())
            QVERIFY(!QDir(settings().folderRoot).exists());   // nothing created by asking

        db::Connections::configureFromSettings(InstallSettings::load(ini));
        schema::createFresh(QDate(2026, 12, 14));
        QCOMPARE(runHasUsers(ini), 1);   // tables, no user
        test::addUser(QStringLiteral("ANA"), QStringLiteral("a"), true);
        QCOMPARE(runHasUsers(ini), 0);
        db::exec(db::general(), QStringLiteral("DELETE FROM UTILIZADORES"));
        QCOMPARE(runHasUsers(ini), 1);
        db::Connections::closeAll();

        // A server that cannot be reached: no users can be shown to exist.
        if (test::wantPostgres()) {
            InstallSettings bad = InstallSettings::load(ini);
            bad.port = 1;
            bad.save(ini);
            QCOMPARE(runHasUsers(ini), 1);
        }
    }
};

RZ_TEST_GUILESS_MAIN(tst_morvath_cli, TstMorvathCli)
#include "tst_morvath_cli.moc"
