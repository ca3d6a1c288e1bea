// tenbrisk: backup and restore of the club database and the general database.
#include <QApplication>

#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/messages.h"
#include "tools/backup/screens/tenbrisk_menu.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    rz::useProgramFormats();   // decimal comma and dd/mm/yyyy whatever the machine's locale
    QApplication::setApplicationName(QStringLiteral("tenbrisk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gestão de Rudezo e Sócios, Backup e Restauro"));
    // The same settings file as the main program: folder root, databases and their logins.
    rz::settings() = rz::InstallSettings::load();
    if (!rz::settings().problem.isEmpty()) {
        rz::ui::Messages::error(nullptr, rz::settings().problem);
        return 1;
    }
    rz::db::Connections::configureFromSettings(rz::settings());
    // Backup and restore never create a database that is not there.
    rz::db::Connections::setCreateMissing(false);
    rz::session::setLinguaActiva(0);

    {
        rz::tenbrisk::TCLBFBACRESMENU menu;
        menu.exec();
    }
    rz::db::Connections::closeAll();
    return 0;
}
