#pragma once

#include <map>

#include "runtime/clock.h"

namespace runtime {

/// Calls back once after `delay`, unless the callback's owner ends first. It never calls back at once.
void after(Millis delay, Callback<> callback);

/// Calls back every `period` while the callback's owner lasts. Calls missed in a stall are not made up.
void every(Millis period, Callback<> callback);

/// The waiting timers, which the clock runs.
class Timers : public Service<Timers> {
public:
    void add(Millis delay, Callback<> callback, bool repeats);
    Millis nextDue() const;
    void runDue(Millis time);

private:
    struct Timer {
        Callback<> callback;
        Millis delay;
        bool repeats;
    };

    std::multimap<Millis, Timer> waiting_;
};

}  // namespace runtime
