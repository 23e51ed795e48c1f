#pragma once

#include <vector>

#include "play/vocabulary.h"
#include "runtime/clock.h"
#include "runtime/geometry.h"

namespace play {

/// One pending motion: a target on one axis.
struct PropVo {
    enum class Axis { X, Y };

    Axis name = Axis::X;
    double value = 0;
};

/// How a thing travels: sideways at an even pace, and down (or, if it floats, up) under gravity, with a bounce.
/// A target against gravity is reached at the even pace too: whatever a thing is sent up to, out from behind furniture,
/// back onto a desk's top or into a seat, the child sees it go there.
class Motion {
public:
    void add(Point from, Point to);
    /// Forgets the targets; `halt` also forgets the speed.
    void clear() { propsVo_.clear(); }
    void halt();
    /// Keeps the targets, and sets out again from a standstill.
    void standStill() { yspeed_ = 0; }
    bool isOver() const { return propsVo_.empty(); }

    /// Where a thing at `position` is `dt` later. `gravity` is 1, or -1 for a thing that floats.
    Point step(Point position, Millis dt, int gravity);

private:
    /// Moves `position` along the prop's axis; true once it is there.
    bool advance(const PropVo& prop, Point& position, Millis dt, int gravity);
    bool fall(double& y, double target, Millis dt, int gravity);

    std::vector<PropVo> propsVo_;
    double yspeed_ = 0;
};

}  // namespace play
