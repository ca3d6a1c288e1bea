#pragma once
// Keys typed ahead on an X server (Qt's xcb platform). Left to itself, the window system part of
// Qt reads every key waiting from the X server at once and aims each at the window that has the
// focus then; when the first key opens a box or a dialog, the keys after it are still aimed at the
// window that box now blocks, and Qt drops them; when a dialog closes, keys can reach the window
// that is going away. A clerk who types ahead would lose keys, or see them land in another window;
// a click or the window manager's close made after keys that still wait would act before them.
//
// So the program takes every key from the X server into a line of its own and hands them back to
// itself one at a time, in the order typed: the next one only once the previous one was handled
// and what it ran has gone back to waiting for input (a box it opened waits for its answer), and
// only while the window that has the focus is shown and not blocked by a box or dialog. A key the
// input method takes (a dead key, a step of a compose sequence: the accented letter comes as text)
// was handled once the program is back in its event loop. The rest of the user's input made while
// keys wait goes into the same line and acts in the order made: a button pressed or released, the
// wheel and the pointer's moves (what Qt makes of them is held, then delivered when their turn
// comes; a middle button's paste of the X selection with them), and the window manager's close
// (Alt+F4), handed back to its window once the keys typed before it have acted.
//
// A box that opened takes the keys once the window manager gave it the focus; the program asks for
// that itself, after a moment, only for a window of its own that opened and that the window manager
// has not focused yet (a box in front, a window shown without the focus), or for the window in
// front when the window manager left the keyboard with no program at all; never while another
// program's window has the keyboard: keys typed for that window are that program's, and the keys
// waiting for the program's window wait until the user gives it the keyboard again. A window of
// the program that had the keyboard and goes hands it at once to the one that comes in front (the
// window manager would leave it a moment with none, and keys typed then would reach no window).
// Input typed once the program's last window has closed, or for a window of the program that the
// server lost without a close, has nothing to take it and is dropped; a line with nothing to hand
// out lets the program sleep. The program then acts as if it had been instant, with
// platform/ui/type_ahead.h holding the keys typed while a move left for later runs.
//
// Installed by startProgram and by the tests' start; on any other platform (offscreen) nothing
// changes. On a Wayland desktop the programs start on X (XWayland) unless the user names another
// platform (program_start.h: startsOnX).

namespace rz::ui {

// Takes over the delivery of keys when the program runs on X (xcb); nothing elsewhere.
void installX11Keys();
// How many inputs typed or made wait to be handed out (keys, clicks, closes), the one on its way
// included (0 off X).
int x11KeysWaiting();
// How many keys the program has taken from the X server so far (handed out or dropped), each press
// and release one; -1 off X.
int x11KeysTaken();
// How many times the line's timers have woken the program so far (a line with nothing to hand
// out lets it sleep).
int x11KeysWakeups();
// Drops the keys typed until now that are not handed out yet (a box that refuses what was typed
// is about to show: the keys typed before it never reach it nor the fields after it).
void dropX11KeysTyped();

} // namespace rz::ui
