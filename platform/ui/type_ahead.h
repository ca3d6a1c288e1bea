#pragma once
// Keys typed ahead. A fast clerk types the next field while the check of the one he left runs (a
// look-up, a save), and his keys wait in the window system's queue; they are handed out before
// what the check left for once the current event is done (the focus sent on to another field, or
// given back to a refused one). Left alone they would go to whichever control had the focus
// meanwhile and be lost there. A focus move left for later therefore goes through
// afterCurrentEvent: the keys typed until it has run are held, and then go, in the order typed, to
// the control that has the focus after it. A key sent to a control that has no focus (a
// program's own) is not held.
#include <functional>

class QObject;

namespace rz::ui {

// Runs `move` once the current event is done, while `context` lives, holding the keys typed
// meanwhile as said above.
void afterCurrentEvent(QObject *context, std::function<void()> move);
// How many key events are held now (tests wait for none).
int keysHeld();

} // namespace rz::ui
