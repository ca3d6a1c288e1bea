#include "restore.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "shell/screens/database_backup.h"
#include "shell/screens/supervisor_signin.h"
#include "tools/backup/rules/tenbrisk.h"
#include "shell/screens/backup_gauge.h"

#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace rz::tenbrisk {

namespace {
shell::PasswordThrottle &programThrottle()
{
    static shell::PasswordThrottle t = [] {
        shell::PasswordThrottle p;
        p.setStateFile(shell::supervisor::stateFile());
        return p;
    }();
    return t;
}
} // namespace

RestoreScreen::RestoreScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(tr("Restauro Base de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    resize(760, 420);

    auto *lay = new QVBoxLayout(this);
    Edit_Rudezo = shell::backupList(QStringLiteral("Edit_Rudezo"), this);
    BotRudezo = new QPushButton(tr("Restaurar BD Rudezo"), this);
    BotRudezo->setObjectName(QStringLiteral("BotRudezo"));
    shell::addBackupPart(lay, tr("Restauro das Base de dados (RUDEZO)"), Edit_Rudezo, BotRudezo, tr("Iniciar Restauro"));
    Edit_Geral = shell::backupList(QStringLiteral("Edit_Geral"), this);
    BotGeral = new QPushButton(tr("Restaurar BD Geral"), this);
    BotGeral->setObjectName(QStringLiteral("BotGeral"));
    shell::addBackupPart(lay, tr("Restauro das Base de dados (VIDOVOVUDAR)"), Edit_Geral, BotGeral, tr("Iniciar Restauro"));

    connect(BotRudezo, &QPushButton::clicked, this, &RestoreScreen::BotRestaurarRudezoClick);
    connect(BotGeral, &QPushButton::clicked, this, &RestoreScreen::BotRestaurarGeralClick);
}

void RestoreScreen::openDatasets()
{
    PrepararBackupRudezo();
    PrepararBackupVidovoVudar();
}

void RestoreScreen::PrepararBackupRudezo()
{
    Edit_Rudezo->setPlainText(restoreLines(db::Club).join(QLatin1Char('\n')));
}

void RestoreScreen::PrepararBackupVidovoVudar()
{
    Edit_Geral->setPlainText(restoreLines(db::General).join(QLatin1Char('\n')));
}

bool RestoreScreen::BotRestaurarRudezoClick()
{
    return restoreOne(db::Club, tr("Executar Restauro BD Rudezo !!! Confirma ?"));
}

bool RestoreScreen::BotRestaurarGeralClick()
{
    return restoreOne(db::General, tr("Executar Restauro BD Geral !!! Confirma ?"));
}

bool RestoreScreen::supervisorSignedIn()
{
    // The supervisors are those of the general database. When it cannot be read (a damaged file,
    // lost tables, a missing database: the very reason to restore it), they are those of its
    // backup, read from a database of the owner's only, the backup itself untouched. Both are
    // read with the screen turning, and so is the check of what the supervisor types (a
    // connection of its own on the worker: the program's connections stay as they are).
    auto fromBackup = std::make_unique<QTemporaryDir>();
    std::optional<db::Target> users;
    if (!turning([&](const Work &work) {
            if (!generalUsersReadable(work) && fromBackup->isValid())
                users = backupUsers(fromBackup->path(), work);
        }))
        return false;
    const db::Target target = users ? *users : db::Connections::target(db::General);
    shell::SupervisorSignIn signIn(throttle_ ? throttle_ : &programThrottle(), this);
    signIn.setCheck([&target](const QString &code, const QString &password) {
        return shell::supervisor::checkApart(target, code, password);
    });
    return signIn.exec() == QDialog::Accepted;
}

bool RestoreScreen::turning(const std::function<void(const Work &)> &work)
{
    const shell::RunEnd end = shell::runUnderGauge(this, QStringLiteral("tenbrisk restore"), work);
    if (end == shell::RunEnd::Stopped)
        rz::ui::Messages::info(this, tr("Restauro parado: as bases de dados ficam como estavam."));
    return end == shell::RunEnd::Done;
}

bool RestoreScreen::restoreOne(const QString &alias, const QString &question)
{
    if (!rz::ui::Messages::ask(this, question))
        return false;
    if (!supervisorSignedIn())
        return false;
    if (alias == db::Club)
        PrepararBackupRudezo();
    else
        PrepararBackupVidovoVudar();
    // Restored alone, the database would be at another schema version than the other one: both
    // are restored together, or neither.
    QString mismatch;
    if (!turning([&](const Work &work) { mismatch = versionMismatch(alias, work); }))
        return false;
    const bool both = !mismatch.isEmpty();
    if (both && !rz::ui::Messages::ask(this, mismatch + QLatin1Char('\n') + tr("Restaurar as duas bases de dados ?")))
        return false;
    if (!turning([&](const Work &work) {
            if (both)
                restoreBoth(work);
            else
                restore(alias, work);
        }))
        return false;
    rz::ui::Messages::info(this, tr("Fim do Processo de Restauro ..."));
    return true;
}

} // namespace rz::tenbrisk
