#pragma once
// Keys typed ahead on an X server (Qt's xcb platform). Left to itself, the window system part of
// Qt reads every key waiting from the X server at once and aims each at the window that has the
// focus then; when the first key opens a box or a dialog, the keys after it are still aimed at the
// window that box now blocks, and Qt drops them; when a dialog closes, keys can reach the window
// that is going away. A clerk who types ahead would lose keys, or see them land in another window.
//
// So the program takes every key from the X server into a line of its own and hands them back to
// itself one at a time, in the order typed: the next one only once the previous one was delivered
// and what it ran has gone back to waiting for input (a box it opened waits for its answer), and
// only while the window that has the focus is shown and not blocked by a box or dialog (a box that
// opened takes the keys once the window manager gave it the focus; the program asks for that
// itself when the window manager is slow, or never focused the window in front: a box open, else
// the window that opened or had the focus last). A window of the program that had the keyboard and
// goes hands it at once to the one that comes in front (the window manager would leave it a moment
// with none, and keys typed then would reach no window). Keys typed once the program's last window
// has closed have nothing to take them and are dropped. The program then acts as if it had been
// instant, with platform/ui/type_ahead.h holding the keys typed while a move left for later runs.
//
// Installed by startProgram and by the tests' start; on any other platform (offscreen) nothing
// changes.

namespace rz::ui {

// Takes over the delivery of keys when the program runs on X (xcb); nothing elsewhere.
void installX11Keys();
// How many keys typed wait to be handed out, the one on its way included (0 off X).
int x11KeysWaiting();
// How many keys the program has taken from the X server so far (handed out or dropped), each press
// and release one; -1 off X.
int x11KeysTaken();
// Drops the keys typed until now that are not handed out yet (a box that refuses what was typed
// is about to show: the keys typed before it never reach it nor the fields after it).
void dropX11KeysTyped();

} // namespace rz::ui
