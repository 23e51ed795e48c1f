/*
 * Moves a view along one axis, in its parent's coordinates. A press starts a handler that follows
 * the finger on each frame; the move events only note where the finger is. The release ends the
 * following, and either slides the view back to the limit it has passed or lets it coast on the
 * last measured speed. Whatever moves the view without a finger lives in one scope, so a new press
 * or slide ends it first.
 */
#include "core/slide_ctrller.h"

#include "runtime/stage.h"
#include "runtime/tween.h"

namespace core {
namespace {

constexpr Millis SLIDE_TIME = 300;
constexpr double GIVE_AT_LIMIT = 0.5;  // of the finger's movement
constexpr double FRICTION = 0.7;       // what each tick leaves of the speed
constexpr double RESTING_SPEED = 0.01;

}  // namespace

SlideCtrller::SlideCtrller(DisplayObject& view, Direction direction, double initVal, double minVal, double maxVal,
                           DisplayObject* touchArea)
    : minVal(minVal), maxVal(maxVal), view_(view), direction_(direction), initVal_(initVal) {
    (touchArea ? *touchArea : view).on(TOUCH_DOWN, {*this, &SlideCtrller::onPress});
}

void SlideCtrller::reset() {
    gliding_.cancel();
    setValue(initVal_);
}

void SlideCtrller::slideTo(double goal) {
    gliding_.cancel();
    tweenValue(SLIDE_TIME, value(), goal, {gliding_, [this](double between) { setValue(between); }});
}

void SlideCtrller::onPress(const TouchEvent& touch) {
    gliding_.cancel();
    finger_ = touch.id;
    fingerOnScreen_ = touch.point;
    pressPoint_ = lastPoint_ = inParent(touch.point);
    lastStamp_ = now();
    scrollSpeed_ = 0;

    // A second finger takes the press over; without this the first one's handlers would run beside
    // the new ones.
    pressed_.cancel();
    everyFrame({pressed_, [this] { follow(); }});
    stage().on(TOUCH_MOVE, {pressed_, [this](const TouchEvent& move) { onMove(move); }});
    stage().on(TOUCH_UP, {pressed_, [this](const TouchEvent& release) { onRelease(release); }});
}

void SlideCtrller::onMove(const TouchEvent& touch) {
    if (touch.id == finger_) fingerOnScreen_ = touch.point;
}

// Runs even when the finger rests, which brings the speed to 0, so that a release after a rest
// does not fling the view.
void SlideCtrller::follow() {
    const Point point = inParent(fingerOnScreen_);
    const double delta = along(std::exchange(lastPoint_, point) - point);
    // With no time elapsed the former speed stays, and nothing is divided by 0.
    if (const Millis elapsed = now() - std::exchange(lastStamp_, now()); elapsed > 0) scrollSpeed_ = delta / elapsed;

    const bool isAtLimit = value() <= minVal || value() >= maxVal;
    // A finger going from 100 to 110 gives a delta of -10: the value grows by 10, or by 5 at a
    // limit.
    setValue(value() - delta * (isAtLimit ? GIVE_AT_LIMIT : 1));
    if (view_) view_->snap();  // it is shown under the finger, not on its way there
}

void SlideCtrller::onRelease(const TouchEvent& touch) {
    if (touch.id != finger_) return;
    pressed_.cancel();

    if (value() < minVal) {
        slideTo(minVal);
    } else if (value() > maxVal) {
        slideTo(maxVal);
    } else {
        gliding_.cancel();
        Ticker::getInstance().addListener({gliding_, [this](const TickInfo& tick) { coast(tick); }});
    }

    const auto handleSlideTouch = client;  // it may end this scroller
    // Nothing of this object may be used after this call.
    handleSlideTouch(pressPoint_, inParent(touch.point));
}

void SlideCtrller::coast(const TickInfo& tick) {
    const double next = value() - scrollSpeed_ * tick.dt;
    const double held = next <= minVal ? minVal : std::min(next, maxVal);
    setValue(held);
    // The loss is per tick, whatever its length: a speed of 1 falls below the resting speed after
    // 13 ticks, at about 0.0097.
    scrollSpeed_ *= FRICTION;
    if (held == minVal || held == maxVal || std::abs(scrollSpeed_) < RESTING_SPEED) gliding_.cancel();
}

Point SlideCtrller::inParent(Point onScreen) const {
    return view_ && view_->parent() ? view_->parent()->globalToLocal(onScreen) : onScreen;
}

void SlideCtrller::setValue(double value) {
    if (!view_) return;
    if (direction_ == Direction::X) {
        view_->setX(value);
    } else {
        view_->setY(value);
    }
}

}  // namespace core
