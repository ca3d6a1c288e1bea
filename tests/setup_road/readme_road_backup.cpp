// The road's end: the month's backup from the club menu, then, with the main program closed, both
// databases put back from it by the backup program's restore, each after the supervisor signed in.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include "platform/core/settings.h"
#include "readme_road.h"
#include "shell/rules/schema/catalog.h"
#include "tests/support/test_db.h"
#include "tools/backup/screens/tenbrisk_menu.h"

namespace rz::test::road {

namespace {

// Every row of every table of both databases, as text, by table.
QMap<QString, QString> wholeDatabases()
{
    QMap<QString, QString> out;
    for (const schema::Table &t : schema::allTables())
        out.insert(QString::fromLatin1(t.name), tableSnapshot({QString::fromLatin1(t.name)}, t.db == schema::Db::Club ? db::Club : db::General));
    return out;
}

} // namespace

// Club menu "A - Geral", "D - Cópias de Segurança": "Backup" and its question answered by Enter
// (Sim); the message of its end by Enter, which closes the screen. A situation typed after it is
// not in the backup. "Z - Sair" closes the main program; the backup program's "C - Restauro"
// restores each database by its button, the question answered "Sim" by its letter (Enter says
// Não) and the supervisor's code and password typed; its end said, Escape closes the screen and
// "A - Sair" the program.
void walkBackupAndRestore()
{
    mainMenu();
    const QMap<QString, QString> backedUp = wholeDatabases();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+A}d{Alt+B}\r{Wait}\r")).isEmpty(), qPrintable(lastTrail()));
    const QString folder = settings().folderRoot + QStringLiteral("/Backup_Diario");
    QVERIFY2(QFile::exists(folder + QStringLiteral("/RUDEZO.bak")) && QFile::exists(folder + QStringLiteral("/VIDOVOVUDAR.bak")),
             qPrintable(QDir(folder).entryList().join(QLatin1Char(' ')) + QLatin1Char('\n') + lastTrail()));
    QVERIFY2(walk(QStringLiteral("{Alt+B}d{Ins}3\rST\rTemporário\r\r\r\r\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_SITUACAO", "CODIGO = 3 AND SIGLA = 'ST'");
    QVERIFY2(walk(QStringLiteral("{Alt+A}z")).isEmpty(), qPrintable(lastTrail()));
    QVERIFY(!mainMenu()->isVisible());

    tenbrisk::BackupMenuScreen tenbrisk;
    tenbrisk.show();
    QVERIFY(QTest::qWaitForWindowActive(&tenbrisk));
    QVERIFY2(walk(QStringLiteral("{Alt+C}{Alt+R}s{Wait}SUPER\rROAD\r{Wait}\r{Alt+B}s{Wait}SUPER\rROAD\r{Wait}\r{Esc}{Alt+A}")).isEmpty(),
             qPrintable(lastTrail()));
    QVERIFY(!tenbrisk.isVisible());
    // Both databases whole, as they were when backed up.
    QCOMPARE(rows("CLB_SITUACAO", "CODIGO = 3"), 0);
    const QMap<QString, QString> restored = wholeDatabases();
    for (auto it = backedUp.cbegin(); it != backedUp.cend(); ++it)
        QVERIFY2(restored.value(it.key()) == it.value(), qPrintable(QStringLiteral("restored %1\nbacked up %2").arg(restored.value(it.key()), it.value())));
}

} // namespace rz::test::road
