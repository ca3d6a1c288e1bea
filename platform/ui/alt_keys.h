#pragma once
// Alt with a letter (or a digit, a space, a sign) never types it. Qt hands a key that no shortcut
// took to the control with the focus along with its character, and a line edit, a text box, a
// spin box or an editable combo box would insert the letter of an Alt+letter that no button,
// page, menu or shortcut of the window has (a clerk's Alt+F typed ahead for "Fechar" reaching the
// dialog that opened meanwhile), a combo box would search its entries for it. So such a key goes
// on without its character: the control and the windows under it still get the key itself (Alt+Down
// opens a combo box, a screen's own Alt keys act), and when none of them takes it the program
// beeps (rz::ui::Messages). The shortcuts, the buttons' keys and the menus' letters took theirs
// before, as ever; an open menu, or the menu bar walked by the keyboard, takes Alt+letter as the
// key of its entry. AltGr (a Portuguese keyboard's @, €, [) is not Alt and types as ever, and so
// does Ctrl+Alt, the way some keyboards send AltGr.
//
// Installed by startProgram and by the tests' start, before the other filters of typed keys: it is
// the last to see a key on its way to its control, after a key held for a move left for later
// (type_ahead.h) has been handed out as it was typed.

class QKeyEvent;

namespace rz::ui {

// Keeps Alt with a character from typing it, for the whole program.
void installAltKeys();
// Whether `key` is one that Alt would make type its character (see above).
bool typesUnderAlt(const QKeyEvent &key);

} // namespace rz::ui
