#pragma once
// A control's pop-up menu and the keys of its entries, wired by one call: the menu opens on the
// right button, the Menu key and Shift+F10, and shows the entries offered at that moment; an
// entry's own key (Insert for a look-up, Ctrl+Insert for the second one, Delete, ...) runs it in the
// control itself, before any shortcut of the screen could take the key (a line edit would take
// Ctrl+Insert as "copy"). A field's look-up and its pop-up entry are so always one and the same.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace rz::ui {

struct PopupEntry {
    QString caption;                      // as the menu shows it
    std::function<void()> run;
    QKeySequence key = {};                // runs the entry in the control; empty: the menu only
    QString objectName = {};              // of the entry's action (tests find it by that name)
    std::function<bool()> offered = {};   // shown and run only while it answers true; empty: always
};

// `w`'s pop-up menu with `entries`, after any it has already.
void addPopupMenu(QWidget *w, const QList<PopupEntry> &entries);

// The look-ups of a field: the first on Insert, the second on Ctrl+Insert (when there is one), all
// in its pop-up menu; further entries (a "Cancelar") by the menu only, or by the key they carry.
void addSearches(QWidget *field, QList<PopupEntry> searches);

// The same with actions made beforehand (their text is the caption, triggering runs them).
void addSearchMenu(QWidget *field, const QList<QAction *> &searches);

// An entry that presses `button`, offered while the button is enabled and shown.
PopupEntry buttonEntry(QAbstractButton *button, const QString &caption, QKeySequence key = {});

// The captions of the entries `w`'s pop-up menu offers now (tests, and what the menu shows).
QStringList popupCaptions(const QWidget *w);

} // namespace rz::ui
