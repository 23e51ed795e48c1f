#pragma once

#include "core/data_manager.h"
#include "support/scene_test.h"

namespace play {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The pool, just opened for the first time.
class PoolTest : public support::SceneTest {
protected:
    static constexpr int POOL = 7;

    PoolTest() : SceneTest(POOL) {}

    /// `thing("HuaTi")` is the pool's slide.
    template <class T = Clip>
    T& thing(std::string_view name, size_t index = 0) const {
        return find<T>(concat("ui.yongchi.", name), index);
    }
    size_t count(std::string_view name) const { return findAll(concat("ui.yongchi.", name)).size(); }

    static bool isInWater(const Clip& item) { return item.child("waterWave").visible(); }
};

}  // namespace play
