#pragma once

#include "core/ticker.h"
#include "runtime/display_object.h"

namespace core {

/// A kinetic scroller. The view follows the finger along one axis, then coasts, or springs back inside its limits.
class SlideCtrller final : public Owner {
public:
    enum class Direction { X, Y };

    /// Presses count on `touchArea`, or without one on the view. The release counts anywhere.
    SlideCtrller(DisplayObject& view, Direction direction, double initVal, double minVal, double maxVal,
                 DisplayObject* touchArea = nullptr);

    /// Back to the initial value, at once.
    void reset();
    void slideTo(double value);

    double minVal;
    double maxVal;
    /// The client's `handleSlideTouch`. It gets the press and the release point, in the coordinates of the view's
    /// parent, and tells a tap from a scroll.
    Callback<Point, Point> client;

private:
    void onPress(const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);
    void follow();
    void coast(const TickInfo& tick);

    double along(Point point) const { return direction_ == Direction::X ? point.x : point.y; }
    Point inParent(Point onScreen) const;
    double value() const { return view_ ? along(view_->position()) : initVal_; }
    void setValue(double value);

    Weak<DisplayObject> view_;
    Direction direction_;
    double initVal_;

    int finger_ = MOUSE_ID;
    Point fingerOnScreen_;
    Point pressPoint_;
    Point lastPoint_;
    Millis lastStamp_ = 0;
    double scrollSpeed_ = 0;  // in units per millisecond, towards smaller values

    Scope pressed_;
    Scope gliding_;  // coasting, or sliding to a value
};

}  // namespace core
