/*
 * Turns frames into ticks; the stamp advances while paused too, keeping paused frames out of the
 * next `dt`.
 */
#include "core/ticker.h"

namespace core {

void Ticker::init() {
    lastStamp_ = now();
    everyFrame({*this, &Ticker::onFrame});
}

void Ticker::onFrame() {
    const TickInfo tick{.dt = now() - std::exchange(lastStamp_, now())};
    if (!isPaused_) broadcast(tick);
}

}  // namespace core
