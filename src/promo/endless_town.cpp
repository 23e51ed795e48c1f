/*
 * Keeps two copies of a wide map one map width apart and drags, flings and wraps them as one
 * endless strip. A press picks the leading copy and starts the ticker, moves just record the
 * finger's place, and `step` turns that into motion once per tick. After the release `step` goes
 * on with the last speed until friction ends it. All motion passes through `moveBy`, which also
 * decides on which side the other copy lies. `fit` must set the scale and the limits before the
 * positions mean anything on the screen.
 */
#include "promo/endless_town.h"

#include "runtime/stage.h"

namespace promo {
namespace {

constexpr double LEFT_MARGIN = 100;  // of the town, which is off the screen at first
constexpr double TAP_REACH = 50;
constexpr double FASTEST_RIGHTWARD = 10;
constexpr double FRICTION = 0.9;  // for each tick
constexpr double STANDSTILL = 0.05;

}  // namespace

EndlessTown::EndlessTown(Clip& copyA, Clip& copyB, Callback<Clip&, Point> onTap)
    : copies_{&copyA, &copyB}, onTap_(std::move(onTap)), touched_(&copyA), other_(&copyB) {
    for (Clip* copy : copies_) {
        copy->on(TOUCH_DOWN, {*this, [this, copy](const TouchEvent& touch) { onPress(*copy, touch); }});
    }
    // These places match the initial `scale_` of 1 and `maxX_` of 0, from which the first `fit`
    // converts them.
    copyA.setX(0);
    copyB.setX(MAP_WIDTH);
    stage().on(TOUCH_MOVE, {*this, &EndlessTown::onMove});
    stage().on(TOUCH_UP, {*this, &EndlessTown::onRelease});
}

void EndlessTown::fit(const Rect& viewport, double scale) {
    const double maxX = viewport.left() - LEFT_MARGIN * scale;
    for (Clip* copy : copies_) {
        copy->setScale(scale);
        // Offsets from the old limit are rescaled and added to the new one. With a viewport
        // starting at 0 and a first scale of 0.5, `maxX` is -50, and the copies go to -50 and
        // 2817, which is one scaled width of 2867 apart.
        copy->setPosition({maxX + (copy->x() - maxX_) * scale / scale_, viewport.top()});
    }
    scale_ = scale;
    maxX_ = maxX;
    minX_ = maxX + viewport.width - MAP_WIDTH * scale;
    moveBy(0);
}

void EndlessTown::letGo() {
    drag_.reset();
}

void EndlessTown::onPress(Clip& copy, const TouchEvent& touch) {
    if (&copy != touched_) std::swap(touched_, other_);
    const Point point = inMap(touch);
    // A second finger takes the drag over, and moves of the first one are ignored from then on.
    drag_ = {.finger = touch.id, .start = point, .x = point.x, .lastX = point.x};
    speed_ = 0;
    Ticker::getInstance().addListener({*this, &EndlessTown::step});
}

void EndlessTown::onMove(const TouchEvent& touch) {
    if (drag_ && touch.id == drag_->finger) drag_->x = inMap(touch).x;
}

void EndlessTown::onRelease(const TouchEvent& touch) {
    if (!drag_ || touch.id != drag_->finger) return;
    // The distance is in the parent's units, so the reach shrinks with the town: at scale 0.5 it
    // is 25. It must be measured before `letGo` clears the start.
    const bool isTap = distance(inMap(touch), drag_->start) < TAP_REACH * scale_;
    letGo();
    if (isTap) onTap_(*touched_, touch.point);
}

void EndlessTown::step(const TickInfo& tick) {
    if (drag_) {
        // Several moves between two ticks count as one, since `lastX` catches up here. The cap
        // below applies to rightward speed alone, as leftward speeds are negative; a tick without
        // duration keeps the old speed.
        const double moved = drag_->x - std::exchange(drag_->lastX, drag_->x);
        if (tick.dt > 0) speed_ = std::min(moved / tick.dt, FASTEST_RIGHTWARD);
        return moveBy(moved);
    }
    speed_ *= FRICTION;
    // A speed of 1 falls below the limit after 29 ticks, as 0.9 to the 29th power is about 0.047.
    if (std::abs(speed_) < STANDSTILL) Ticker::getInstance().removeListener({*this, &EndlessTown::step});
    moveBy(speed_ * tick.dt);
}

void EndlessTown::moveBy(double distance) {
    // Whole widths look like no move at all. Leaving them out keeps the town on the screen after any fling.
    const double width = MAP_WIDTH * scale_;
    const double offset = touched_->x() + distance - maxX_;
    // `fmod` keeps the sign, so `x` stays less than one width from `maxX_`. At scale 1 with
    // `maxX_` at -100, a jump to -6100 gives an offset of -6000, a remainder of -266 and an `x` of
    // -366.
    const double x = maxX_ + std::fmod(offset, width);
    const bool wasOtherRight = other_->x() > touched_->x();
    // Past `minX_` a gap would open on the right, and past `maxX_` on the left, so the other copy
    // goes there. In between it stays on its side, which avoids needless jumps.
    const bool isOtherRight = x < minX_ || (x <= maxX_ && wasOtherRight);

    touched_->setX(x);
    other_->setX(isOtherRight ? x + width : x - width);
    if (drag_ || std::abs(offset) >= width || isOtherRight != wasOtherRight) {
        for (Clip* copy : copies_) copy->snap();  // neither a finger nor a wrap is shown on its way
    }

    Container& map = *touched_->parent();
    Clip& left = isOtherRight ? *touched_ : *other_;
    Clip& right = isOtherRight ? *other_ : *touched_;
    if (map.childIndex(left) > map.childIndex(right)) map.setChildIndex(left, map.childIndex(right));
}

}  // namespace promo
