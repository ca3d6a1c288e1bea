#pragma once
// "Backup Bases de Dados Sócios": backs both databases up into the daily-backup folder, after
// the user's confirmation. Opened modally by the main menu.
#include "platform/ui/screen.h"
#include "shell/rules/backup.h"
#include "shell/rules/form_codes.h"

class QPlainTextEdit;
class QVBoxLayout;

namespace rz::shell {

// The form of the backup screens (this one and tenbrisk's): "Backup das Base de dados (RUDEZO e
// VIDOVOVUDAR)" in bold, the read-only list of what the backup writes (Edit_Sql, no wrapping)
// and "Backup" (BotBackup, "Iniciar Backup") at the bottom right; laid out on `parent`.
struct BackupForm {
    QPlainTextEdit *text;
    QPushButton *button;
};
BackupForm makeBackupForm(QWidget *parent);

// The pieces of the backup and restore forms: a read-only list without wrapping; a part of the
// form (its title in bold, the list, the button at the bottom right with its tip).
QPlainTextEdit *backupList(const QString &name, QWidget *parent);
void addBackupPart(QVBoxLayout *lay, const QString &title, QPlainTextEdit *list, QPushButton *button,
                   const QString &tip);

class DatabaseBackupScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::databaseBackup;
    explicit DatabaseBackupScreen(QWidget *parent = nullptr);

    // Fills the memo with what the backup will write.
    void PrepararBackup();
    // "Backup": asks, writes both files under the gauge (with "Parar"), reports and closes; on
    // failure or a stop the screen stays open, the earlier files as they were and none of the
    // stopped run's left.
    void BotBeginClick();

    QPlainTextEdit *Edit_Sql = nullptr;
    QPushButton *BotBackup = nullptr;
    // The files of the last backup written (tests, messages).
    const QList<backup::BackupFile> &written() const { return written_; }

protected:
    void openDatasets() override { PrepararBackup(); }

private:
    QList<backup::BackupFile> planned_;
    QList<backup::BackupFile> written_;
};

} // namespace rz::shell
