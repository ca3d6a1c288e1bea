#pragma once
// The gauge of a run whose steps are counted before it starts (a set-based rebuild's
// statements): 0 of the total reported at once, one more at each call, and Stopped thrown after
// a step once the user asked to stop. A run started again whole (`retryOnConflict`) counts from
// 0 again with `restart`. Passed on as a step callback with `std::ref`.
#include <utility>

#include "platform/core/progress.h"

namespace rz {

class StepCounter
{
public:
    StepCounter(Progress progress, StopAsked stop, int total)
        : progress_(std::move(progress)), stop_(std::move(stop)), total_(total)
    {
        reportProgress(progress_, 0, total_);
    }

    void operator()()
    {
        reportProgress(progress_, ++done_, total_);
        if (stopAsked(stop_))
            throw Stopped{};
    }

    void restart() { done_ = 0; }

private:
    Progress progress_;
    StopAsked stop_;
    int total_;
    int done_ = 0;
};

} // namespace rz
