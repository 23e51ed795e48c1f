#pragma once

#include "support/park_test.h"

namespace play {

using testing::Contains;
using testing::Not;

/// The fishing garden at the first visit.
class GardenTest : public support::ParkTest {
protected:
    static constexpr int GARDEN = 3;

    GardenTest() { openScene(GARDEN); }

    Clip& thing(std::string_view name, size_t index = 0) const { return find(concat("ui.huwai.", name), index); }
    bool liesOnTheFloor(const SceneItem& item) const { return item.floor() == &scene(); }
    /// Leaves the scene and opens it again, in the same launch.
    void visitAgain() { openScene(GARDEN); }
};

}  // namespace play
