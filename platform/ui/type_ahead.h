#pragma once
// Keys typed ahead. A fast clerk types the next field while the check of the one he left runs (a
// look-up, a save), and his keys wait in the window system's queue; they are handed out before
// what the check left for once the current event is done (the focus sent on to another field, or
// given back to a refused one). Left alone they would go to whichever control had the focus
// meanwhile and be lost there. A focus move left for later therefore goes through
// afterCurrentEvent: the keys typed until it has run are held, and then go, in the order typed, to
// the control that has the focus after it. A key sent to a control that has no focus (a
// program's own) is not held.
//
// The keys act as if the program had been instant:
// - shortcuts (F-keys, Alt+letter) wait in the same line as the keys typed before them, and act
//   when their turn comes, on what is on the screen then;
// - a box or dialog that opens while keys wait (a question asked by a key handed out, a dialog)
//   takes the keys typed after what opened it, in the order typed, and those typed while it
//   shows: Enter typed ahead answers it as it would have then. The keys left when it closes wait
//   for the move to end;
// - a box that refuses what was typed (a beep, then the box: rz::ui::Messages) drops the keys
//   typed before it appeared (dropKeysTyped): they were typed for what it refuses.
#include <functional>

class QObject;
class QWidget;

namespace rz::ui {

// Runs `move` once the current event is done, while `context` lives, holding the keys typed
// meanwhile as said above.
void afterCurrentEvent(QObject *context, std::function<void()> move);
// How many key events are held now (tests wait for none).
int keysHeld();
// Drops the keys typed until now that no control took yet (held here, or waiting in the window
// system's line, x11_keys.h): a box that refuses what was typed is about to show, and the keys
// typed before it reach neither it nor the fields after it.
void dropKeysTyped();
// How many moves left for later wait to run (not yet started).
int movesQueued();
// True while a move left for later runs.
bool movingLater();

// Something a field offers when it takes the focus (a look-up, a question) would take the keys
// typed for the fields after it. It opens only once the user has stopped at the field: when no
// key comes for it within the keyboard's input interval after it took the focus (none typed
// ahead, none typed since) and `wanted` still says so then. What is typed goes into the field;
// its own key (Insert) and its check on leaving stay as they are.
void offerOnEntry(QWidget *field, std::function<bool()> wanted, std::function<void()> open);

} // namespace rz::ui
