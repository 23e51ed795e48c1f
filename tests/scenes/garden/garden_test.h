#pragma once

#include "support/scene_test.h"

namespace play {

using testing::Contains;
using testing::Not;

/// The fishing garden at the first visit.
class GardenTest : public support::SceneTest {
protected:
    static constexpr int GARDEN = 3;

    explicit GardenTest(sim::Setup setup = {}) : SceneTest(GARDEN, std::move(setup)) {}

    Clip& thing(std::string_view name, size_t index = 0) const { return find(concat("ui.huwai.", name), index); }
    /// Leaves the scene and opens it again, in the same launch.
    void visitAgain() { openScene(GARDEN); }
};

}  // namespace play
