#pragma once

#include "core/listener.h"
#include "runtime/clock.h"

namespace core {

struct TickInfo {
    Millis dt = 0;  ///< since the previous frame; it has no upper bound

    /// `dt` in frames.
    double factor() const { return dt / 1000 * Clock::FRAMES_PER_SECOND; }
};

/// The frame clock: one broadcast for each frame, and none while the app is in the background.
class Ticker final : public Service<Ticker>, private Listener<TickInfo> {
public:
    Ticker() : Listener("Ticker") {}

    /// Starts the clock. Listeners may be added before.
    void init();
    void setPaused(bool paused) { isPaused_ = paused; }

    using Listener::addListener;
    using Listener::removeListener;

private:
    void onFrame();

    Millis lastStamp_ = 0;
    bool isPaused_ = false;
};

}  // namespace core
