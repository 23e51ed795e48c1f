#pragma once

#include "play/characters/person.h"
#include "support/park_test.h"

namespace play {

using testing::Contains;
using testing::Not;

/// The ticket hall at the first visit.
class HallTest : public support::ParkTest {
protected:
    static constexpr int HALL = 1;

    HallTest() { openScene(HALL); }

    static Person& bird() { return Person::getPerson(A_BIRD); }
    static Person& rabbit() { return Person::getPerson(A_RABBIT); }

    /// Lets time pass until `done` holds.
    void await(const std::function<bool()>& done) { ASSERT_TRUE(game.waitUntil(done)); }
    /// Lets the thing go with the middle of its bottom edge on a point of `holder`, and waits until it rests.
    void stand(InteractiveObj& thing, const DisplayObject& holder, Point point) {
        carry(thing, holder, point - thing.getValidRect(thing).bottomCentre());
        settle();
    }
    bool liesOnTheFloor(const SceneItem& thing) const { return thing.floor() == &scene(); }
};

}  // namespace play
