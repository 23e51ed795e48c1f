/*
 * Tracks whether a stream is open and paused and turns calls into notices, leaving the playback to
 * a subclass's `open`, `moveTo` and `shut`. Notices wait in `telling_`, which `play` and `close`
 * cancel, so that an earlier video's are dropped.
 */
#include "device/video.h"

#include <utility>

#include "runtime/timers.h"

namespace device {

void VideoStream::play(const std::string& url) {
    telling_.cancel();
    shut();
    isOpen_ = true;
    isPaused_ = false;
    notify(StreamNotice::PlayStart);
    open(url);
}

void VideoStream::pause() {
    if (isOpen_ && !std::exchange(isPaused_, true)) notify(StreamNotice::Paused);
}

void VideoStream::resume() {
    if (isOpen_ && std::exchange(isPaused_, false)) notify(StreamNotice::Unpaused);
}

void VideoStream::seek(double seconds) {
    if (!isOpen_) return;
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0)) return notify(StreamNotice::SeekInvalidTime);
    notify(StreamNotice::SeekStart);
    notify(StreamNotice::SeekDone);
    moveTo(seconds);
}

void VideoStream::close() {
    telling_.cancel();
    // Two closes in a row thus give one `PlayStop`. Its scope is separate from `telling_`, so a
    // `play` right after a close does not cancel it.
    closing_.cancel();
    shut();
    isOpen_ = false;
    runtime::after(0, {closing_, [this] { noticed.emit(StreamNotice::PlayStop); }});
}

void VideoStream::notify(StreamNotice notice) {
    runtime::after(0, {telling_, [this, notice] { noticed.emit(notice); }});
}

void VideoStream::describe(Value metadata) {
    runtime::after(0, {telling_, [this, metadata = std::move(metadata)] { metaData.emit(metadata); }});
}

void VideoStream::reachEnd() {
    isPaused_ = true;
    notify(StreamNotice::PlayStop);
}

}  // namespace device
