#pragma once
// A clerk puts his own window in front in real windows, as a click on it or on its entry in the
// task bar does: the window manager gives it the focus even when another program's window has it
// (a program's own request to be activated may be refused then, to keep focus from being stolen).
class QWidget;

namespace rz::test {

// Asks the window manager to activate `w`'s window as the task bar does and waits until it is
// the active window with the keyboard focus on the X server (ten seconds at most).
bool clerkActivates(QWidget *w);
// The same request, not waited for.
bool clerkPutsInFront(QWidget *w);

} // namespace rz::test
