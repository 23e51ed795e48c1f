#pragma once

#include "core/data_manager.h"
#include "play/characters/person.h"
#include "support/scene_test.h"

namespace play {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game hall at the first visit.
class GameHallTest : public support::SceneTest {
protected:
    static constexpr int GAME_HALL = 4;

    GameHallTest() : SceneTest(GAME_HALL) {}

    /// One of the hall's own things, counted from the left.
    template <class T = InteractiveObj>
    T& thing(const std::string& name, size_t index = 0) const {
        return find<T>("ui.youxiting." + name, index);
    }
    Clip& fixture(const std::string& name, size_t index = 0) const { return thing<Clip>(name, index); }
    size_t count(const std::string& name) const { return findAll("ui.youxiting." + name).size(); }
};

}  // namespace play
