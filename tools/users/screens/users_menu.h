#pragma once
// Menu of the users program: users, grants, grants listing, users' warehouses, the language box
// and "Terminar".
#include "platform/ui/screen.h"
#include "shell/screens/tool_menu_pieces.h"
#include "shell/rules/form_codes.h"

class QAction;
class QMenuBar;

namespace rz::users {

class UsersMenuScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::usersMenu;
    explicit UsersMenuScreen(QWidget *parent = nullptr);

    // The menu entries (public for the tests).
    void openUsers();
    void openGrants();
    void openListing();
    void openWarehouses();

protected:
    void setLanguage() override;

private:
    QMenuBar *bar_;
    QAction *sair_, *users_, *grants_, *listing_, *warehouses_;
    shell::LanguageBox *language_;
    QPushButton *terminar_;
};

} // namespace rz::users
