#include "backup.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "shell/screens/database_backup.h"
#include "tools/backup/rules/tenbrisk.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::tenbrisk {

TBACKUPF001::TBACKUPF001(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TBACKUPF001"));
    setWindowTitle(tr("Backup Bases de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(460, 300);

    const shell::BackupForm form = shell::makeBackupForm(this);
    Edit_Sql = form.text;
    BotBackup = form.button;
    connect(BotBackup, &QPushButton::clicked, this, &TBACKUPF001::BotBeginClick);
}

void TBACKUPF001::PrepararBackup()
{
    Edit_Sql->setPlainText(backupLines().join(QLatin1Char('\n')));
}

void TBACKUPF001::BotBeginClick()
{
    if (!rz::ui::Messages::ask(this, tr("Executar Backup !!! Confirma ?")))
        return;
    PrepararBackup();
    db::ErrorText error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        backupAll();
    } catch (const BackupError &e) {
        error = e.message;
    } catch (const db::DbError &e) {
        error = e.message;
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        rz::ui::Messages::error(this, error);
        return;
    }
    rz::ui::Messages::info(this, tr("Fim do Processo de Backup ..."));
    accept();
}

} // namespace rz::tenbrisk
