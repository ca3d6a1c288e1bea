#pragma once
// Builds the main menu's two menu bars and its two notebooks of command buttons from the menu's
// rows (shell/rules/menu_entries.h) into the screen; each item and button runs its command there.

namespace rz::shell {

class MainMenuScreen;

class MainMenuTree {
public:
    explicit MainMenuTree(MainMenuScreen &screen);

    void buildMenus();
    void buildNotebooks();

private:
    MainMenuScreen &s_;
};

} // namespace rz::shell
