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
    // Language box: 0 Portuguese, 1 English, 2 Spanish; the menu's texts switch at once and
    // screens opened afterwards follow.
    void chooseLanguage(int lingua);

    QAction *actionSair() const { return sair_; }
    QAction *actionBackup() const { return backup_; }
    QAction *actionRestore() const { return restore_; }
    QPushButton *buttonBackup() const { return backupButton_; }
    QPushButton *buttonRestore() const { return restoreButton_; }
    QComboBox *languageBox() const { return language_; }

protected:
    void setLanguage() override;

private:
    QMenuBar *bar_;
    QAction *sair_, *backup_, *restore_;
    shell::LanguageBox *language_;
    QPushButton *backupButton_, *restoreButton_;
};

} // namespace rz::tenbrisk
