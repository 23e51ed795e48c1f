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
};

}  // namespace play
