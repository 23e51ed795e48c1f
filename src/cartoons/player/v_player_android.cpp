/*
 * Runs one video stream behind a control bar. The constructor asks for a surface, the answer to
 * that asks for a connection, and only then is the stream made and a waiting address played. From
 * there on, the stream's notices drive `status_`, the loading picture and the per-frame checks,
 * while the bar's callbacks and presses on the view act on the stream or bring the bar back.
 */
#include "cartoons/player/v_player_android.h"

#include "device/device.h"
#include "runtime/log.h"
#include "runtime/tween.h"

namespace cartoons {
namespace {

using device::StreamNotice;

constexpr std::string_view SUBJECT = "VPlayer";
constexpr double BUFFER_SECONDS = 0.1;
constexpr Millis BAR_STAYS = 5000;
constexpr Millis BAR_FADE = 500;

}  // namespace

VPlayerAndroid::VPlayerAndroid(Clip& view) : VPlayer(view), frame_(view), bar_(view.child("ctrlBar"), *this) {
    showLoading(false);
    view.on(TOUCH_DOWN, {*this, &VPlayerAndroid::onPress});
    view.on(TOUCH_MOVE, {*this, &VPlayerAndroid::noteActivity});
    device::current().video().findSurface({*this, &VPlayerAndroid::onSurface});
}

void VPlayerAndroid::onSurface(device::VideoSurface* surface) {
    frame_.useSurface(surface);
    // The connection is asked for only now, so that `frame_` has its surface or plain video before
    // `onConnected` attaches the stream.
    device::current().video().connect({*this, &VPlayerAndroid::onConnected});
}

void VPlayerAndroid::onConnected() {
    stream_ = device::current().video().makeStream(BUFFER_SECONDS);
    stream_->noticed.add({*this, &VPlayerAndroid::onNotice});
    stream_->metaData.add({*this, &VPlayerAndroid::onMetaData});
    stream_->cuePoint.add({*this, &VPlayerAndroid::onCuePoint});
    stream_->playStatus.add({*this, &VPlayerAndroid::onPlayStatus});
    frame_.attach(*stream_);
    // The exchange empties `waitingUrl_` before playing, so the address is used once.
    if (const auto url = std::exchange(waitingUrl_, std::nullopt)) playVideo(*url);
}

void VPlayerAndroid::playVideo(const std::string& url) {
    if (!stream_) {
        // Only one address waits: a later call replaces an earlier one.
        waitingUrl_ = url;
        return;
    }
    if (status_ == Status::Playing || status_ == Status::Paused) closeStream();
    showLoading(true);
    // `NotSet` is what lets the next `BufferFull` count as the start of this episode.
    status_ = Status::NotSet;
    setBarShown(true);
    bar_.reset();
    // Until a notice calls `startChecks`, the bar neither follows the stream's time nor hides
    // itself.
    followsTime_ = mayHideBar_ = false;
    reShow();
    stream_->play(url);
}

void VPlayerAndroid::destroy() {
    // This ends `onFrame` until `reShow` is called again, which `playVideo` does by itself.
    frameWork_.cancel();
    waitingUrl_.reset();
    if (stream_) closeStream();
    status_ = Status::NotSet;
    stopChecks();
}

void VPlayerAndroid::closeStream() {
    // The flag is set before the call, so it already holds if the stop is reported while `close`
    // is still running.
    isStopForClean_ = true;
    stream_->close();
}

void VPlayerAndroid::reShow() {
    // Cancelling first leaves one frame callback running, however often this is called.
    frameWork_.cancel();
    everyFrame({frameWork_, [this] { onFrame(); }});
}

void VPlayerAndroid::onActive(bool isActive) {
    if (!stream_) return;
    // `status_` stays as it is, so that the return can tell an episode to be resumed from one that
    // was paused or had ended.
    if (!isActive) return stream_->pause();
    noteActivity();
    // An episode that was still loading was meant to play, too.
    if (status_ == Status::Playing || status_ == Status::NotSet) stream_->resume();
}

void VPlayerAndroid::setFullScreen(bool isFull) {
    VPlayer::setFullScreen(isFull);
    frame_.setFullScreen(isFull);
}

void VPlayerAndroid::onNotice(StreamNotice notice) {
    switch (notice) {
    case StreamNotice::BufferFull:
        showLoading(false);
        // A buffer that fills again in mid-episode finds `status_` already set and just takes the
        // loading picture away.
        if (status_ != Status::NotSet) break;
        status_ = Status::Playing;
        startChecks();
        bar_.setPlay();
        break;
    case StreamNotice::PlayStop:
        // The exchange also clears the flag, so one close swallows one stop and the next stop
        // counts as the end of an episode.
        if (!std::exchange(isStopForClean_, false)) onStop();
        break;
    case StreamNotice::SeekStart:
        showLoading(false);
        // A drag pauses the stream without touching `status_`, so here the stream goes back to
        // running or resting as it was before.
        status_ == Status::Paused ? stream_->pause() : stream_->resume();
        break;
    case StreamNotice::SeekDone: showLoading(true); break;
    case StreamNotice::Paused:
        stopChecks();
        bar_.setPause();
        break;
    case StreamNotice::Unpaused:
        startChecks();
        bar_.setResume();
        break;
    default: break;
    }
}

void VPlayerAndroid::onStop() {
    showLoading(false);
    stopChecks();
    status_ = Status::Stopped;
    // `stopChecks` has ended the updates from `onFrame`, so the bar gets its final time here.
    bar_.setTime(stream_->time());
    bar_.setPause();
    onPlayComplete();
}

void VPlayerAndroid::onMetaData(const device::Value& metadata) {
    log(SUBJECT, "metadata", metadata.toJson());
    duration_ = metadata["duration"].number().value_or(0);
    if (duration_ > 0) bar_.setDuration(duration_);
    const double width = metadata["width"].number().value_or(0);
    const double height = metadata["height"].number().value_or(0);
    // A missing or zero size keeps the former ratio, and the division never meets a zero.
    if (width > 0 && height > 0) frame_.setAspectRatio(width / height);
}

void VPlayerAndroid::onCuePoint(const device::Value& cue) {
    log(SUBJECT, "cue point", cue.toJson());
}

void VPlayerAndroid::onPlayStatus(const device::Value& status) {
    log(SUBJECT, "play status", status.toJson());
}

void VPlayerAndroid::onCtrlBarPlay(bool /*showsPlayIcon*/) {
    if (!stream_) return;
    // `Playing` is assumed first, which is right for a paused or stopped episode; from the other
    // two states the press means pause, and the last case corrects it. After the end, `seek(0)` is
    // followed by a `SeekStart` notice that finds `Playing` and resumes.
    switch (std::exchange(status_, Status::Playing)) {
    case Status::Paused: return stream_->resume();
    case Status::Stopped: return stream_->seek(0);
    case Status::Playing:
    case Status::NotSet: status_ = Status::Paused; return stream_->pause();
    }
}

void VPlayerAndroid::onCtrlBarDragStart() {
    stream_->pause();
}

void VPlayerAndroid::onCtrlBarDragStop(double position) {
    if (status_ == Status::Stopped) status_ = Status::Playing;  // the seek sets it going again
    // `position` is a share of the whole length: 0.25 with a `duration_` of 600 seeks to 150.
    stream_->seek(position * duration_);
}

void VPlayerAndroid::onFrame() {
    // `followsTime_` becomes true only through a notice of the stream, so `stream_` is set by
    // then.
    if (followsTime_) bar_.setTime(stream_->time());
    // Asking for `isBarShown_` keeps the fade from starting afresh on each frame once the time is
    // up.
    if (mayHideBar_ && isBarShown_ && now() - lastActivity_ > BAR_STAYS) setBarShown(false);
}

void VPlayerAndroid::onPress() {
    noteActivity();
    if (!isBarShown_) setBarShown(true);
}

void VPlayerAndroid::startChecks() {
    followsTime_ = mayHideBar_ = true;
    noteActivity();
}

void VPlayerAndroid::stopChecks() {
    followsTime_ = mayHideBar_ = false;
    // A paused or ended episode keeps its bar in view, since nothing hides it until the checks
    // start again.
    if (!isBarShown_) setBarShown(true);
}

void VPlayerAndroid::setBarShown(bool isShown) {
    isBarShown_ = isShown;
    noteActivity();
    view().setTakesChildrensTouches(!isShown);  // the touch that brings the bar back presses none of its buttons
    Clip& bar = view().child("ctrlBar");
    // A fade still under way would otherwise go on pulling the alpha towards the opposite end.
    stopTweens(bar);
    tween(bar, BAR_FADE, {.alpha = isShown ? 1 : 0});
    onCtrlBarShow(isShown);
}

}  // namespace cartoons
