#pragma once
// A control's pop-up menu opened as the user opens it: the right button, the Menu key or
// Shift+F10. The menu's captions are read as it shows, and an entry is chosen by its caption (the
// menu closes either way), so that a test walks a table of (screen, control, trigger, what opens).
#include <QString>
#include <QStringList>

class QWidget;

namespace rz::test {

enum class PopupBy { RightButton, MenuKey, ShiftF10 };

// Opens `w`'s pop-up menu `by` the user's way; returns the captions it showed (empty: no menu
// opened). With `choose`, the entry of that caption is run once the menu has closed (false in
// `*chosen` when it was not there).
QStringList openPopup(QWidget *w, PopupBy by, const QString &choose = {}, bool *chosen = nullptr);

// The name of a way to the menu, for faults: "right button", "Menu key", "Shift+F10".
QString wayName(PopupBy by);

// After a pop-up menu (or a window it opened) closed, `window` is the active one again, as the
// window system makes it (offscreen, nothing may do it). False when it never became active.
bool backToWindow(QWidget *window);

} // namespace rz::test
