#pragma once

#include <array>

#include "core/ticker.h"
#include "promo/vocabulary.h"
#include "runtime/clip.h"

namespace promo {

/// Two copies of the hub's town that leapfrog each other, so that it can be dragged sideways for ever.
/// Each is drawn a little past its right end, and the one on the right lies in front and covers that.
class EndlessTown final : public Owner {
public:
    static constexpr double MAP_WIDTH = 5734;

    /// A tap is reported with the copy that was touched and the point on the screen.
    EndlessTown(Clip& copyA, Clip& copyB, Callback<Clip&, Point> onTap);

    const std::array<Clip*, 2>& copies() const { return copies_; }

    /// Fills the viewport from top to bottom. The place that was at its left edge stays there.
    void fit(const Rect& viewport, double scale);
    /// Forgets the finger that is down. The town coasts on.
    void letGo();

private:
    struct Drag {
        int finger = MOUSE_ID;
        Point start;
        double x = 0;
        double lastX = 0;
    };

    void onPress(Clip& copy, const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease(const TouchEvent& touch);
    void step(const TickInfo& tick);
    void moveBy(double distance);

    Point inMap(const TouchEvent& touch) const { return touched_->parent()->globalToLocal(touch.point); }

    std::array<Clip*, 2> copies_;
    Callback<Clip&, Point> onTap_;
    Clip* touched_;  // leads, and the other follows
    Clip* other_;

    double scale_ = 1;
    // Between these two a copy fills the screen by itself.
    double minX_ = 0;
    double maxX_ = 0;

    std::optional<Drag> drag_;
    double speed_ = 0;  // in pixels per millisecond
};

}  // namespace promo
