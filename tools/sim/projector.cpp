/*
 * Scripts video playback: answers come through timers, and streams only record the address and
 * keep a position.
 */
#include "sim/projector.h"

#include "runtime/timers.h"

namespace sim {

void ScriptedStream::open(const std::string& address) {
    record_.add(Kind::Request, address);
    url = address;
    seconds = 0;
}

void Projector::findSurface(runtime::Callback<device::VideoSurface*> onAnswer) {
    // `hasSurface` is read when the timer fires, so a change made just after the call still
    // counts.
    runtime::after(0, {*this, [this, onAnswer] { onAnswer(hasSurface ? this : nullptr); }});
}

void Projector::connect(runtime::Callback<> onConnected) {
    runtime::after(millisecondsToConnect, std::move(onConnected));
}

std::unique_ptr<device::VideoStream> Projector::makeStream(double /*bufferSeconds*/) {
    auto made = std::make_unique<ScriptedStream>(record_);
    stream = *made;
    return made;
}

}  // namespace sim
