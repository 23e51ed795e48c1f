#pragma once

#include "core/data_manager.h"
#include "play/characters/person.h"
#include "support/park_test.h"

namespace play {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game hall at the first visit.
class GameHallTest : public support::ParkTest {
protected:
    static constexpr int GAME_HALL = 4;

    GameHallTest() { openScene(GAME_HALL); }

    /// One of the hall's own things, counted from the left.
    template <class T = InteractiveObj>
    T& thing(const std::string& name, size_t index = 0) const {
        return find<T>("ui.youxiting." + name, index);
    }
    Clip& fixture(const std::string& name, size_t index = 0) const { return thing<Clip>(name, index); }
    size_t count(const std::string& name) const { return findAll("ui.youxiting." + name).size(); }

    /// Carries it there, and waits until it rests.
    void put(const DisplayObject& source, const DisplayObject& holder, Point point) {
        carry(source, holder, point);
        settle();
    }
};

}  // namespace play
