/*
 * Steps a moving thing toward its pending targets, one axis at a time. Each step runs through the
 * list, lets advance choose between an even slide and an accelerated fall, and drops the targets
 * that are reached. The vertical speed is shared by all falls and lasts between steps.
 */
#include "play/objects/motion.h"

namespace play {
namespace {

constexpr double BOUNCE = 0.5;          // of the speed at landing
constexpr double SLOWEST_BOUNCE = 0.5;  // units a millisecond

// Snaps to the target once it is within one step's reach, so it cannot overshoot.
bool slide(double& x, double target, Millis dt) {
    const double reach = Constant::XSPEED * dt;
    const bool arrives = std::abs(target - x) <= reach;
    x = arrives ? target : x + std::copysign(reach, target - x);
    return arrives;
}

}  // namespace

void Motion::add(Point from, Point to) {
    // An earlier fall goes on. An earlier slide does not: two that pull apart would never end.
    std::erase_if(propsVo_, [](const PropVo& prop) { return prop.name == PropVo::Axis::X; });
    propsVo_.push_back({PropVo::Axis::X, to.x});
    propsVo_.push_back({PropVo::Axis::Y, to.y});
    if (to.y < from.y) yspeed_ = 0;
}

void Motion::halt() {
    clear();
    yspeed_ = 0;
}

Point Motion::step(Point position, Millis dt, int gravity) {
    for (auto prop = propsVo_.begin(); prop != propsVo_.end();) {
        prop = advance(*prop, position, dt, gravity) ? propsVo_.erase(prop) : prop + 1;
    }
    return position;
}

bool Motion::advance(const PropVo& prop, Point& position, Millis dt, int gravity) {
    if (prop.name == PropVo::Axis::X) return slide(position.x, prop.value, dt);
    // A thing resting on its target gives 0 here, so a bounce stays with fall.
    if (gravity * (prop.value - position.y) < 0) return slide(position.y, prop.value, dt);  // it climbs
    return fall(position.y, prop.value, dt, gravity);
}

bool Motion::fall(double& y, double target, Millis dt, int gravity) {
    yspeed_ = gravity * std::min<double>(gravity * yspeed_ + Constant::GSPEED * dt, Constant::MAX_YSPEED);
    y += yspeed_ * dt;
    if (gravity * (y - target) < 0) return false;
    y = target;
    // Landing at 2 rebounds at 1 and goes on; landing at 0.8 leaves 0.4, below the limit, and ends
    // the fall.
    yspeed_ *= -BOUNCE;
    return std::abs(yspeed_) < SLOWEST_BOUNCE;
}

}  // namespace play
