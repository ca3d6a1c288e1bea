// morvath: users and access rights of the system.
//   morvath              sign-in of a supervisor (or, on a new installation, creation of the
//                        first supervisor), then the menu
//   morvath --has-users  exits 0 when at least one user exists, 1 otherwise; shows nothing
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTextStream>
#include <cstring>

#include "platform/core/db.h"
#include "platform/core/installation.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/messages.h"
#include "platform/ui/program_start.h"
#include "tools/users/rules/users.h"
#include "tools/users/screens/users_menu.h"
#include "tools/users/screens/sign_in.h"

namespace {

int hasUsersCommand(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!rz::useInstallation()) {
        QTextStream(stderr) << "morvath: " << rz::settings().problem << '\n';
        return 1;
    }
    try {
        // An embedded database that does not exist yet has no users: do not create it here.
        const rz::db::Target t = rz::db::Connections::target(rz::db::General);
        if (t.backend == rz::db::Backend::SQLite && !QFile::exists(t.sqliteFile))
            return 1;
        const bool any = rz::users::hasUsers();
        rz::db::Connections::closeAll();
        return any ? 0 : 1;
    } catch (const rz::db::DbError &e) {
        QTextStream(stderr) << "morvath: " << e.message << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--has-users") == 0)
            return hasUsersCommand(argc, argv);

    rz::ui::startsOnX(argc, argv);
    QApplication app(argc, argv);
    if (!rz::ui::startProgram(QStringLiteral("morvath"), QStringLiteral("Gestão de Rudezo e Sócios, Utilizadores")))
        return 1;
    rz::session::CodAplicacao = rz::users::CodAplicacao;
    rz::session::setLinguaActiva(0);

    int result = 1;
    try {
        rz::users::ensureSchema(QDate::currentDate());
        if (!rz::users::hasUsers()) {
            rz::users::FirstSupervisorDialog first;
            if (first.exec() != QDialog::Accepted)
                return 1;
        }
        rz::users::SignInThrottle throttle;
        // Failed sign-ins are remembered across runs and shared with the backup program: ending the
        // program, or going to the other one, does not clear the slow-down.
        throttle.setStateFile(rz::shell::supervisor::stateFile());
        rz::users::SignInDialog signIn(&throttle);
        if (signIn.exec() != QDialog::Accepted) {
            rz::db::Connections::closeAll();
            return 1;
        }
        {
            rz::users::UsersMenuScreen menu;
            menu.exec();
        }
        result = 0;
    } catch (const rz::db::DbError &e) {
        // The message says in the session language what failed (and, at a first start on a server,
        // which right the login lacks): shown as it is, without a second "Erro na base de dados".
        rz::ui::Messages::error(nullptr, e.message);
    }
    rz::db::Connections::closeAll();
    return result;
}
