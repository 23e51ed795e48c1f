#pragma once

#include <cstdint>

#include "runtime/launch.h"
#include "runtime/signal.h"

namespace runtime {

/// A time or a duration in milliseconds.
using Millis = double;

/// The game's time. It moves only when the host says so, and runs what falls due on the way, in order.
class Clock : public Service<Clock> {
public:
    /// Rides and games count frames, so this is the same on every device.
    static constexpr int FRAMES_PER_SECOND = 24;
    /// After a stall this many frames are made up, and the rest dropped.
    static constexpr int MOST_FRAMES_MADE_UP = 4;

    /// Since the launch began.
    Millis now() const { return now_; }
    void advanceTo(Millis time);

    Millis nextFrameTime() const;
    /// How much of the time from the last frame to the next has passed, from 0 to 1.
    double between() const;

    /// The number of the latest frame, counted from 1.
    std::int64_t frame() const { return frame_; }
    /// Whether clips, frame listeners or hooks of a frame are running, rather than a touch, a tween or a timer.
    bool inFrame() const { return inFrame_; }

    Signal<> frameEvent;

private:
    void runFrame();

    Millis now_ = 0;
    std::int64_t frame_ = 0;
    bool inFrame_ = false;
};

inline Millis now() {
    return Clock::getInstance().now();
}

/// Calls back on every frame event from the next one on, while the callback's owner lasts.
inline void everyFrame(Callback<> callback) {
    Clock::getInstance().frameEvent.add(std::move(callback));
}

}  // namespace runtime
