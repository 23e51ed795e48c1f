#pragma once

#include "core/ticker.h"
#include "play/characters/person_hands.h"

namespace play {

/// How a character holds its limbs: they trail while it is dragged, and reach for what is dragged near.
class PersonPosture final : public Owner {
public:
    PersonPosture(const DisplayObject& person, PersonLooks& looks, PersonHands& hands)
        : person_(person), looks_(looks), hands_(hands) {}

    /// Lets all four limbs hang.
    void relax();
    void startSwinging();
    void stopSwinging();
    /// `item` is in the character's coordinates.
    void reachFor(const Rect& item);

private:
    void swing(const TickInfo& tick);
    void turnArm(Side side, double angle);
    void turnArms(double left, double right);

    const DisplayObject& person_;
    PersonLooks& looks_;
    PersonHands& hands_;
    Point lastPosition_;
};

}  // namespace play
