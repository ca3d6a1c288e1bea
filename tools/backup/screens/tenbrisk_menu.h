#pragma once
// Menu of the backup program: backup, restore, the language box and "Sair".
#include "platform/ui/screen.h"
#include "shell/screens/tool_menu_pieces.h"
#include "shell/rules/form_codes.h"

class QAction;
class QMenuBar;

namespace rz::tenbrisk {

class BackupMenuScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::backupMenu;
    explicit BackupMenuScreen(QWidget *parent = nullptr);

    // The menu entries (public for the tests).
    void openBackup();
    void openRestore();

protected:
    void setLanguage() override;

private:
    QMenuBar *bar_;
    QAction *sair_, *backup_, *restore_;
    shell::LanguageBox *language_;
    QPushButton *backupButton_, *restoreButton_;
};

} // namespace rz::tenbrisk
