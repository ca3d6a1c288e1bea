#pragma once
// The main menu's command table: which grant (chapter, program) enables which menu items and
// notebook buttons, and what each item or button does, both read from the menu's rows
// (menu_entries.h). The menu screen builds its controls from these names and never decides a
// right by itself.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "menu_entries.h"

namespace rz::shell::menu {

// One grant pair checked by a menu reader and the controls it enables or disables.
struct GrantPair {
    QString reader;      // "ReadTabelas", ... (the order of the list is the order of the checks)
    QString capitulo;
    QString programa;
    QStringList items;   // menu items (object names: "TAB001")
    QStringList buttons; // notebook buttons ("BotTab001")
};

// Every pair the menu's rows name, in the order the readers check them (the rows' order within a
// reader), each with the items and buttons of the rows under it.
const QList<GrantPair> &grantPairs();

struct ControlAction {
    Action action = Action::None;
    QString target;             // form name (forms::categories) or PDF file name ("N01.pdf")
    bool duesRecheck = false;   // re-check the pending-dues notice after the screen closes
};

// What a menu item or notebook button does (Action::None for an unknown name).
ControlAction actionOf(const QString &control);
// Every control that has an action, by name.
const QHash<QString, ControlAction> &actions();

// Runs the readers for the signed-in user (session UtilActual / CodAplicacao): the name of
// every grant-controlled control mapped to whether it is enabled. A control is enabled only
// when its grant row exists and its ACEDER is not "N". Controls not in the map are enabled.
QHash<QString, bool> grantStates();

// The full path of a member document ("N03.pdf") in "C:\Velmorad\Programas\Socios\Pdf" below the
// folder root (the file name matched without regard to case), else in the "X:" copy of that
// folder; and of the release notes "Rudezo.pdf" likewise.
QString memberPdfPath(const QString &file);
QString releaseNotesPath();

} // namespace rz::shell::menu
