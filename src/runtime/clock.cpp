/*
 * Moves game time forward in steps, each ending at the nearest timer, tween, frame or the time
 * asked for. Timers and tweens run before a frame due at the same moment. Within a frame, clips
 * advance before frame listeners hear of it.
 */
#include "runtime/clock.h"

#include <algorithm>
#include <cmath>

#include "runtime/timelines.h"
#include "runtime/timers.h"
#include "runtime/turn.h"
#include "runtime/tween.h"

namespace runtime {
namespace {

constexpr Millis FRAME_LENGTH = 1000.0 / Clock::FRAMES_PER_SECOND;

/// Frames fall on whole milliseconds, 41 or 42 apart.
Millis timeOf(std::int64_t frame) {
    // Rounded from the frame number, so errors do not add up: frames 1, 2 and 3 fall at 42, 83 and
    // 125.
    return std::round(static_cast<double>(frame) * FRAME_LENGTH);
}

}  // namespace

Millis Clock::nextFrameTime() const {
    return timeOf(frame_ + 1);
}

double Clock::between() const {
    return std::clamp((now_ - timeOf(frame_)) / (nextFrameTime() - timeOf(frame_)), 0.0, 1.0);
}

void Clock::advanceTo(Millis time) {
    Timers& timers = Timers::getInstance();
    Tweens& tweens = Tweens::getInstance();

    // From frame 0, a call with 1010 sets the clock to frame 20, at 833, then runs frames 21 to
    // 24.
    const auto firstKeptFrame = static_cast<std::int64_t>(time / FRAME_LENGTH) - MOST_FRAMES_MADE_UP + 1;
    if (firstKeptFrame > frame_ + 1) {
        frame_ = firstKeptFrame - 1;
        now_ = timeOf(frame_);
    }

    do {
        now_ = std::max(now_, std::min({time, nextFrameTime(), timers.nextDue(), tweens.nextDue()}));
        runTurn([&] {
            timers.runDue(now_);
            tweens.step(now_);
        });
        if (now_ >= nextFrameTime()) runFrame();
    } while (now_ < time);
}

void Clock::runFrame() {
    ++frame_;
    inFrame_ = true;
    runTurn([this] {
        Timelines::getInstance().advance();
        frameEvent.emit();
    });
    inFrame_ = false;
}

}  // namespace runtime
