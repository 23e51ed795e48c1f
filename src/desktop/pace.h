#pragma once

#include <algorithm>

#include "runtime/clock.h"

namespace desktop {

/// Decides when the main loop next looks at the picture: at the display's rate while things move, and only at the
/// game's frames once all has been still for a while.
class Pace {
public:
    using Millis = runtime::Millis;

    void noteChange(Millis now) { stillSince_ = now; }
    void noteLook(Millis now, Millis refreshPeriod) { nextLook_ = now + refreshPeriod - SLACK; }

    bool isTimeToLook(Millis now) const { return now >= nextLook_; }
    Millis wakeTime(Millis now, Millis nextFrame) const {
        return now - stillSince_ < LINGER ? nextLook_ : std::max(nextLook_, nextFrame);
    }

private:
    /// Slow motion can leave a few pictures in a row the same.
    static constexpr Millis LINGER = 250;
    /// Sleep ends late. A little early, and it is the display that sets the beat.
    static constexpr Millis SLACK = 1.5;

    Millis stillSince_ = 0;
    Millis nextLook_ = 0;
};

}  // namespace desktop
