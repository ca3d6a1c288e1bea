#pragma once
// How far a batch has gone through its list, for a gauge on the screen that started it. A rule
// that works through a list takes one and calls it with the items done and the items listed:
// once at 0 before the first item, then after each. A total of 0 means "working, length not
// known" (a set-based step). An empty callback reports nothing; the rules stay free of widgets.
//
// A run that may stop takes a StopAsked beside it: asked between its steps, true once the user
// asked it to stop ("Parar"). The run then ends cleanly (its transaction rolled back, its files
// dropped) and says so: a rule throws Stopped, or returns its own result marked stopped. Both
// calls are cheap: the screen's side gives the event loop its turn at most every few tens of
// milliseconds, whatever the rule's pace, so a rule may ask at every item.
#include <functional>

namespace rz {

using Progress = std::function<void(int done, int total)>;
using StopAsked = std::function<bool()>;

// What a rule throws when it stopped on request (nothing it did stays).
struct Stopped {};

inline void reportProgress(const Progress &progress, int done, int total)
{
    if (progress)
        progress(done, total);
}

inline bool stopAsked(const StopAsked &stop)
{
    return stop && stop();
}

} // namespace rz
