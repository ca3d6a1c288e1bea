/*
 * Shows what the backup will write and, once the user confirms, runs it under the gauge. The text
 * is filled when the screen opens and again just before the run. Only a completed run closes the
 * dialog; after a stop or a failure it stays open for another try.
 */
#include "backup.h"

#include "platform/ui/messages.h"
#include "shell/screens/database_backup.h"
#include "tools/backup/rules/tenbrisk.h"
#include "shell/screens/backup_gauge.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::tenbrisk {

BackupScreen::BackupScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(tr("Backup Bases de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(460, 300);

    const shell::BackupForm form = shell::makeBackupForm(this);
    Edit_Sql = form.text;
    BotBackup = form.button;
    connect(BotBackup, &QPushButton::clicked, this, &BackupScreen::BotBeginClick);
}

void BackupScreen::PrepararBackup()
{
    Edit_Sql->setPlainText(backupLines().join(QLatin1Char('\n')));
}

void BackupScreen::BotBeginClick()
{
    if (!rz::ui::Messages::ask(this, tr("Executar Backup !!! Confirma ?"), rz::ui::Messages::Enter::Yes))
        return;
    PrepararBackup();
    // backupAll gets its callbacks from the gauge, and its outcome comes back as a RunEnd value
    // rather than as an exception.
    const shell::RunEnd end = shell::runUnderGauge(this, QStringLiteral("tenbrisk backup"), [](const Work &work) { backupAll(work); });
    if (end == shell::RunEnd::Stopped)
        rz::ui::Messages::info(this, tr("Cópia de segurança parada: as cópias anteriores ficam como estavam."));
    // Catches the stop just reported as well as a failure, so neither reaches the closing message
    // and accept().
    if (end != shell::RunEnd::Done)
        return;
    rz::ui::Messages::info(this, tr("Fim do Processo de Backup ..."));
    accept();
}

} // namespace rz::tenbrisk
