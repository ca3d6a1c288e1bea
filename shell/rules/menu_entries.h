#pragma once
// The main menu, one row per entry: where its item goes, its key and caption, the grant that
// enables it and what it does, and the notebook button that does the same with that button's
// caption. The menu bars, the notebooks' buttons, the grant checks and the command table are all
// read from these rows; the notebooks' pages only say where each button stands.
#include <QString>
#include <vector>

namespace rz::shell::menu {

// The two menu bars: the club's and the commercial one.
inline constexpr const char *kClubBar = "MenuRudezo";
inline constexpr const char *kCommercialBar = "MenuGestCom";

enum class Action {
    None,           // present, does nothing (headings, "Circulares Automáticas", ...)
    Screen,         // opens `target` through the screen registry
    MemberPdf,      // opens the member document `target` ("N01.pdf") of the members' PDF folder
    ReleaseNotes,   // opens "Rudezo.pdf" of the program documents folder
    Backup,         // the database backup screen
    Exit,           // closes the main menu
};

// The grant pair a menu reader checks (no reader: the entry is under no grant).
struct Grant {
    const char *reader = nullptr;     // "ReadTabelas", ...
    const char *capitulo = nullptr;
    const char *programa = nullptr;
};

struct Command {
    Action action = Action::None;
    const char *target = "";          // form code (forms::categories) or PDF file name ("N01.pdf")
    bool duesRecheck = false;         // re-check the pending-dues notice after the screen closes
    bool buttonOnly = false;          // the menu item is there and does nothing; its button runs it
};

struct MenuEntry {
    const char *menu;                 // the bar (kClubBar, kCommercialBar) or the key of the menu it is in
    const char *key;                  // the item's name: "-" a separator, "#..." a heading, "Menu..." a menu
    const char *caption;              // as the menu shows it; empty: an item kept hidden
    Grant grant;
    Command command;
    const char *button = nullptr;     // the notebook button that does the same, if any
    const char *buttonCaption = nullptr;

    bool isMenu() const;
    bool isSeparator() const;
    bool isHeading() const;
};

// Every entry, in the order the menus show them (a menu before what it holds).
const std::vector<MenuEntry> &menuEntries();

// The notebooks' pages: the buttons of each group, in the order they stand.
struct ButtonGroup {
    const char *title;                // empty: a group without a frame
    std::vector<const char *> buttons;
};
struct NotebookPage {
    const char *title;
    std::vector<ButtonGroup> groups;
};
const std::vector<NotebookPage> &clubPages();
const std::vector<NotebookPage> &commercialPages();

// The entry whose button `button` is; nullptr when none.
const MenuEntry *entryOfButton(const QString &button);

} // namespace rz::shell::menu
