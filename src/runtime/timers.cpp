/*
 * Keeps callbacks sorted by due time and calls, earliest first, those whose time has come.
 */
#include "runtime/timers.h"

#include <cmath>
#include <limits>

namespace runtime {

void after(Millis delay, Callback<> callback) {
    Timers::getInstance().add(delay, std::move(callback), false);
}

void every(Millis period, Callback<> callback) {
    Timers::getInstance().add(period, std::move(callback), true);
}

// A delay of 16.2 waits 17 ms, and one of 0 waits 1.
void Timers::add(Millis delay, Callback<> callback, bool repeats) {
    // At least a millisecond, so that a timer which sets itself again lets time pass.
    waiting_.emplace(now() + std::max(1.0, std::ceil(delay)), Timer{std::move(callback), delay, repeats});
}

Millis Timers::nextDue() const {
    return waiting_.empty() ? std::numeric_limits<Millis>::infinity() : waiting_.begin()->first;
}

void Timers::runDue(Millis time) {
    while (nextDue() <= time) {
        // Taken out before the call, so the callback may add timers.
        const Timer timer = std::move(waiting_.extract(waiting_.begin()).mapped());
        // The next time counts from now(), not from when this call was due.
        if (timer.repeats && timer.callback) add(timer.delay, timer.callback, true);
        timer.callback();
    }
}

}  // namespace runtime
