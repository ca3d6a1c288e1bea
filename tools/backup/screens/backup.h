#pragma once
// "Backup Bases de Dados Sócios": backs both databases up into "RUDEZO.bak" and
// "VIDOVOVUDAR.bak" after the user's confirmation, replacing the previous files.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QPlainTextEdit;

namespace rz::tenbrisk {

class BackupScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::backup;
    explicit BackupScreen(QWidget *parent = nullptr);

    // Fills the box with what the backup writes.
    void PrepararBackup();
    // "Backup": asks, writes both files under the gauge (with "Parar"), reports and closes; on
    // failure or a stop the screen stays open and the earlier files stay as they were.
    void BotBeginClick();

    QPlainTextEdit *Edit_Sql = nullptr;
    QPushButton *BotBackup = nullptr;

protected:
    void openDatasets() override { PrepararBackup(); }
};

} // namespace rz::tenbrisk
