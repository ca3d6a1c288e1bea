// tenbrisk: backup and restore of the club database and the general database.
#include <QApplication>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/program_start.h"
#include "tools/backup/rules/restore_leftovers.h"
#include "tools/backup/screens/tenbrisk_menu.h"

int main(int argc, char **argv)
{
    rz::ui::startsOnX(argc, argv);
    QApplication app(argc, argv);
    // The same settings file as the main program: folder root, databases and their logins.
    // Backup and restore never create a database that is not there.
    if (!rz::ui::startProgram(QStringLiteral("tenbrisk"), QStringLiteral("Gestão de Rudezo e Sócios, Backup e Restauro")))
        return 1;
    rz::session::setLinguaActiva(0);
    // What a restore ended by force left beside the databases goes at the next start.
    rz::tenbrisk::removeInterruptedRestores();

    {
        rz::tenbrisk::BackupMenuScreen menu;
        menu.exec();
    }
    rz::db::Connections::closeAll();
    return 0;
}
