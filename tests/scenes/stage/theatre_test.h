#pragma once

#include "core/data_manager.h"
#include "scenes/stage/vocabulary.h"
#include "support/scene_test.h"

namespace stage {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The theatre at the first visit.
class TheatreTest : public support::SceneTest {
protected:
    static constexpr int THEATRE = 5;

    TheatreTest() : SceneTest(THEATRE) {}

    /// One of the theatre's own things, by the end of its class path.
    template <class T = Clip>
    T& the(std::string_view name, size_t index = 0) const {
        return find<T>(concat("ui.juesebanyan.", name), index);
    }
    void throwAway(const DisplayObject& source) { put(source, the("LaJiTong"), {0, -90}); }
    static std::string stored(const std::string& key) { return readData(key).value_or(""); }
};

MATCHER_P2(IsAt, x, y, concat("is at ", x, ", ", y)) {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return distance(arg, Point{double(x), double(y)}) < 0.5;
}

}  // namespace stage
