#pragma once

#include "play/characters/person_looks.h"
#include "play/objects/landing.h"

namespace play {

class Person;

/// Where a hand prop is held, as `space` sees it; nothing for a thing that is no hand prop.
std::optional<Point> gripPointIn(const InteractiveObj& item, const DisplayObject& space);

/// What a character carries: one thing in each hand and one on its head.
class PersonHands {
public:
    PersonHands(Person& person, const PersonLooks& looks);

    /// It lies at the shoulder and turns with the arm.
    Container& hand(Side side) const { return side == Side::Left ? leftHandContainer_ : rightHandContainer_; }
    Container& topContainer() const { return topContainer_; }

    /// What the hand holds keeps its angle on the screen.
    void turn(Side side, double angle);

    /// Takes a hand prop whose grip is near a hand. False for everything else.
    bool takeByGrip(InteractiveObj& item);
    void takeInNearerHand(InteractiveObj& item, Point centre);
    void putOnHead(InteractiveObj& item);
    /// Lets what lies on the head fall, at once.
    void clearHead();

    /// Holds the things of stored rows as it held them then.
    void restore(Side side, const ChildRows& rows);

private:
    void reorient(Side side);
    void pushOut(const Container& place);

    Person& person_;
    Container& leftHandContainer_;
    Container& rightHandContainer_;
    Container& topContainer_;
};

}  // namespace play
