#pragma once
// How far a batch has gone through its list, for a gauge on the screen that started it. A rule
// that works through a list takes one and calls it with the items done and the items listed:
// once at 0 before the first item, then after each. A total of 0 means "working, length not
// known" (a set-based step). An empty callback reports nothing; the rules stay free of widgets.
#include <functional>

namespace rz {

using Progress = std::function<void(int done, int total)>;

inline void reportProgress(const Progress &progress, int done, int total)
{
    if (progress)
        progress(done, total);
}

} // namespace rz
