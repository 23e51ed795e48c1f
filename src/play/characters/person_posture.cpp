/*
 * Turns arms and legs from two sources: the character's speed, measured on every tick while it
 * swings, and the place of a thing near it. Each arm angle goes to the looks and the hands alike,
 * so what is held follows the arm.
 */
#include "play/characters/person_posture.h"

namespace play {
namespace {

constexpr double SLOWEST_SWING = 0.05;  // units per millisecond
constexpr double REACH = 90;            // beyond either side of the character

double trailingAngle(double speed) {
    // A speed of 0.2 units per millisecond gives 10 degrees, before the limit applies.
    return std::clamp(speed * 50, -Constant::PERSON_MAX_LEG_ROTATION, Constant::PERSON_MAX_LEG_ROTATION);
}

}  // namespace

void PersonPosture::relax() {
    turnArms(0, 0);
    looks_.turnLegs(0);
}

void PersonPosture::startSwinging() {
    // Without this the first tick would take the way from an old position for speed.
    lastPosition_ = person_.position();
    Ticker::getInstance().addListener({*this, &PersonPosture::swing});
}

void PersonPosture::stopSwinging() {
    Ticker::getInstance().removeListener({*this, &PersonPosture::swing});
    relax();
}

void PersonPosture::swing(const TickInfo& tick) {
    const double dt = std::trunc(tick.dt);
    // A tick under a millisecond is cut to 0. Leaving before lastPosition_ changes avoids dividing
    // by it and adds the distance to the next tick.
    if (dt == 0) return;
    const Point speed = (person_.position() - lastPosition_) / dt;
    lastPosition_ = person_.position();

    if (std::abs(speed.x) > SLOWEST_SWING) {
        const double angle = trailingAngle(speed.x);
        // One arm lifts at a time: the left for positive angles, the right for negative ones.
        turnArms(std::max(angle, 0.0), std::min(angle, 0.0));
        looks_.turnLegs(angle);
    } else if (std::abs(speed.y) > SLOWEST_SWING) {
        const double angle = trailingAngle(speed.y);
        // Only a downward move spreads the arms; on the way up they keep their angles.
        if (angle > 0) turnArms(angle, -angle);
        looks_.turnLegs(0);
    }
}

void PersonPosture::reachFor(const Rect& item) {
    if (!person_.bounds().inflated(REACH, 0).intersects(item)) return turnArms(0, 0);

    // At rest the left arm points to 125 degrees, and the right one to 58.
    const Point target = item.bottomCentre();
    const Side side = target.x < 0 ? Side::Left : Side::Right;
    const double bearing = (target - looks_.shoulder(side)).angle();
    // A bearing of 150 lifts the left arm by 25 degrees, and one of 30 turns the right arm by -28.
    // The limits keep either from swinging inwards past its rest.
    turnArm(side, side == Side::Left ? std::clamp(bearing - 125, 0.0, 50.0) : std::clamp(bearing - 58, -55.0, 0.0));
}

void PersonPosture::turnArm(Side side, double angle) {
    looks_.turnArm(side, angle);
    hands_.turn(side, angle);
}

void PersonPosture::turnArms(double left, double right) {
    turnArm(Side::Left, left);
    turnArm(Side::Right, right);
}

}  // namespace play
