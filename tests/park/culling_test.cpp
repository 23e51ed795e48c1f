#include "core/screen_solution.h"
#include "support/park_test.h"

namespace play {
namespace {

/// A scene, and the width of a screen 1080 high.
using Shape = std::tuple<int, double>;

class Culling : public support::ParkTest, public testing::WithParamInterface<Shape> {
protected:
    Culling() : ParkTest({.width = std::get<1>(GetParam())}) {}
};

/// A picture may reach past the place that sorts it, as a pad set aside from its dock does: it stays on display for
/// as long as any of it is on the screen.
TEST_P(Culling, NothingVanishesWhileSomeOfItIsOnTheScreen) {
    openScene(std::get<0>(GetParam()));
    for (double x = 0; x <= scene().viewWidth(); x += 120) {
        look(x);
        const Rect screen = ScreenSolution::getInstance().getViewport(scene());
        for (const SceneItem* item : scene().sceneItems()) {
            if (item->parent()) continue;
            EXPECT_FALSE(item->boundsInParent().intersects(screen)) << item->classPath() << " looking at " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySceneAndShape, Culling,
                         testing::Combine(testing::Range(1, 8), testing::Values(1920.0, 1440.0, 2520.0)));

}  // namespace
}  // namespace play
