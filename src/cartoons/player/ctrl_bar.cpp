/*
 * Keeps the time text, the thumb and the filled track in step with the playback, and passes taps
 * and drags on to the `CtrlBarClient`. The thumb's place is derived from `progress_` and the range
 * `lowest_` to `highest_`, which `arrange` recomputes when the full-screen switch is tapped.
 * During a drag the finger moves the thumb instead, and the new position is reported on release.
 */
#include "cartoons/player/ctrl_bar.h"

#include "cartoons/player/v_player.h"
#include "core/screen_solution.h"
#include "runtime/drawing.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace cartoons {
namespace {

constexpr double THUMB_START = 213;
constexpr double THUMB_END = 1096;
constexpr double THUMB_Y = 84;
constexpr Point TRACK{191.8, 82.6};
constexpr double TRACK_WIDTH = 924;
constexpr double FULL_SCREEN_TRACK_WIDTH = 1560;
constexpr Point PLAY_BUTTON{110, 78};
constexpr Point SWITCH_FROM_RIGHT{-70, 82};
constexpr Point TIME_TEXT{194, 103};  // its top left corner
constexpr Point TO_BASELINE{0, 34};

constexpr double OVERLAP_AT_REST = 0.05;
constexpr double OVERLAP_IN_DRAG = 0.5;
constexpr double PULSE = 1.1;
constexpr Millis PULSE_TIME = 300;

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

std::string twoDigits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

}  // namespace

CtrlBar::CtrlBar(Clip& view, CtrlBarClient& vp)
    : view_(hold(view)), vp_(vp), lowest_(THUMB_START), highest_(THUMB_END) {
    view.child("playMc").on(TOUCH_TAP, {*this, &CtrlBar::onPlayTap});
    view.child("btnFullScreen").on(TOUCH_TAP, {*this, &CtrlBar::onFullScreenTap});
    view.child("btnFullScreen").gotoAndStop(1);
    view.child("thumb").on(TOUCH_DOWN, {*this, &CtrlBar::onThumbPress});
    // The filled bar keeps its width and is slid along under this mask, which hides what lies
    // outside the track.
    view.child("progressBar").setMask(&view.child("pbarMask"));
    reset();
}

// The drag and the duration are cleared before `setTime(0)`: a drag would hold the thumb where it
// is, and the old duration would appear in the text.
void CtrlBar::reset() {
    dragging_.cancel();
    isDragging_ = false;
    showsHours_ = false;
    duration_ = 0;
    showPauseIcon(false);
    setTime(0);
}

void CtrlBar::setDuration(double duration) {
    duration_ = duration;
    // From an hour on, the elapsed time gets hours too, so 5 minutes read "00:05:00" beside
    // "01:30:00".
    showsHours_ = duration >= HOUR;
    showTime();
}

void CtrlBar::setTime(double time) {
    time_ = time;
    showTime();
    setProgress(duration_ > 0 ? time / duration_ : 0);
}

void CtrlBar::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    // In a drag the progress is recorded but the thumb is left to the finger.
    if (!isDragging_) moveThumb(std::lerp(lowest_, highest_, progress_), OVERLAP_AT_REST);
}

void CtrlBar::showTime() {
    view_->child<TextField>("timeTxt").setText(concat(format(time_), "/", format(duration_)));
}

// 3725 seconds give "01:02:05" and 65 give "01:05", or "00:01:05" when the duration has hours. The
// limit is 99:59:59, which keeps the hours to two digits and the cast within `int`.
std::string CtrlBar::format(double time) const {
    constexpr double LONGEST = 100 * HOUR - 1;  // a stream may claim anything
    const int seconds = static_cast<int>(std::clamp(time, 0.0, LONGEST));
    const std::string hours = seconds >= HOUR || showsHours_ ? twoDigits(seconds / HOUR) + ":" : "";
    return concat(hours, twoDigits(seconds % HOUR / MINUTE), ":", twoDigits(seconds % MINUTE));
}

void CtrlBar::onPlayTap() {
    Clip& button = view_->child("playMc");
    stopTweens(button);
    // A quick second tap interrupts the pulse, so the button returns to its base size first and
    // does not grow from tap to tap.
    button.setScale(baseScale_);
    tween(button, PULSE_TIME, {.scale = PULSE * baseScale_}, {.repeat = 1, .yoyo = true});
    // The icon is not changed here; that is left to `setPlay`, `setPause` and the like.
    vp_.onCtrlBarPlay(button.currentFrame() == 1);
}

void CtrlBar::onFullScreenTap() {
    Clip& button = view_->child("btnFullScreen");
    // Frame 1 stands for the windowed state, so the button's frame is also the record of the mode.
    const bool isFull = button.currentFrame() == 1;
    button.gotoAndStop(isFull ? 2 : 1);
    if (isFull) {
        const double scale = stage().screen().width / DESIGN_WIDTH;
        arrange(scale, stage().screen().width, FULL_SCREEN_TRACK_WIDTH * scale);
    } else {
        arrange(1, VIDEO_RECT.width, TRACK_WIDTH);
    }
    vp_.setFullScreen(isFull);
}

void CtrlBar::arrange(double scale, double width, double trackWidth) {
    baseScale_ = scale;
    const auto stretch = [&](std::string_view name, double toWidth) -> Clip& {
        Clip& part = view_->child(name);
        part.setScaleY(scale);
        stretchToWidth(part, toWidth);
        return part;
    };
    stretch("ctrlBarBg", width);
    for (const char* track : {"pbarBg", "pbarMask", "progressBar"})
        stretch(track, trackWidth).setPosition(TRACK * scale);

    // A pulse still running would go on towards a size based on the old scale.
    stopTweens(view_->child("playMc"));
    place(view_->child("playMc"), PLAY_BUTTON * scale, scale);
    place(view_->child("btnFullScreen"), Point{width, 0} + SWITCH_FROM_RIGHT * scale, scale);
    place(view_->child<TextField>("timeTxt"), (TIME_TEXT + TO_BASELINE) * scale, scale);

    Clip& thumb = view_->child("thumb");
    place(thumb, Point{THUMB_START, THUMB_Y} * scale, scale);
    lowest_ = thumb.x();
    // At least 1 above `lowest_`, since `letGo` divides by the difference.
    highest_ = lowest_ + std::max(1.0, trackWidth - thumb.width());
    // Same progress, new range: this moves the thumb to its place on the resized track.
    setProgress(progress_);
}

void CtrlBar::onThumbPress(const TouchEvent& press) {
    // The duration is tested first, so a press without one does not set `isDragging_`. A second
    // finger finds the flag set and is ignored.
    if (duration_ <= 0 || std::exchange(isDragging_, true)) return;
    // The distance from the thumb's origin to the finger is kept through the drag, so the thumb
    // does not jump when pressed.
    const double grip = view_->globalToLocal(press.point).x - view_->child("thumb").x();

    const auto follow = [this, grip, finger = press.id](const TouchEvent& move) {
        if (move.id != finger) return;
        moveThumb(std::clamp(view_->globalToLocal(move.point).x - grip, lowest_, highest_), OVERLAP_IN_DRAG);
    };
    const auto letGo = [this, finger = press.id](const TouchEvent& release) {
        if (release.id != finger) return;
        dragging_.cancel();
        isDragging_ = false;
        // The reverse of the `lerp` in `setProgress`: in a range of 213 to 1096, an x of 654.5
        // gives 0.5. The flag is already cleared, so the client may move the thumb from its
        // callback.
        progress_ = (view_->child("thumb").x() - lowest_) / (highest_ - lowest_);
        vp_.onCtrlBarDragStop(progress_);
    };
    // On the stage, so that a release over nothing still ends the drag.
    stage().on(TOUCH_MOVE, {dragging_, follow});
    stage().on(TOUCH_UP, {dragging_, letGo});
    vp_.onCtrlBarDragStart();
}

void CtrlBar::moveThumb(double x, double overlap) {
    Clip& thumb = view_->child("thumb");
    Clip& filled = view_->child("progressBar");
    thumb.setX(x);
    // With a bar 924 wide, a thumb 40 wide and x at 500, the bar goes to -422 at rest and to -404
    // in a drag.
    filled.setX(x - filled.width() + overlap * thumb.width());
}

}  // namespace cartoons
