#pragma once
// Keys for the buttons and pages of a window, so that the keyboard alone does all its work.
// Every push and tool button has a key: the mnemonic of its caption ("&Sim"), one the screen gave
// it (the Insert key on a grid for "Inserir"), else an Alt+letter taken from its caption (from its
// tooltip when the caption has no letter, "..."), the first letter still free among the buttons
// that show with it (buttons on different pages of a tab widget or a stack may share one; the
// window's own buttons choose first), else any free letter or digit, and past those (more buttons
// than Alt keys, the main menu's pages) a function key the window's shortcuts leave free, F2 to
// F12. A letter of a menu bar of
// the window ("&B - Tabelas") is never a button's or a page's: a caption that underlines one
// underlines another. The key shows in the button's tooltip
// ("Imprimir (Alt+I)") and acts while the button is visible and enabled, whether or not the
// button takes the focus. Pages: Ctrl+Tab / Ctrl+Shift+Tab turn the pages of the tab widget the
// focus is in (the window's outermost one when it is in none), Ctrl+PgDn / Ctrl+PgUp those of the
// outermost; the focus goes into the page shown. Every rz::ui::Screen gets both when it first shows.
// A button's key clicks it at once (not by an animated click a moment later), so that keys typed
// after it go to what the click opened or left in front.
#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QWidget;

namespace rz::ui {

// Gives `button` the key `key`: over the whole window, or only while `on` has the focus (the
// Insert key of a list for its "Inserir").
void keyButton(QAbstractButton *button, const QKeySequence &key, QWidget *on = nullptr);
// The key of `button` over the window (its caption's mnemonic or the one given), empty when it
// has none; a key given for a list only does not count.
QKeySequence buttonKey(const QAbstractButton *button);
// The tooltip `button` shows: its own tooltip (else its caption) with its keys.
QString keyHint(const QAbstractButton *button);
// An Alt+letter for each button of `window` without a key, and the page keys.
void giveButtonKeys(QWidget *window);

} // namespace rz::ui
