/*
 * Opens three scenes by number, pans the camera across each in steps of 100 and checks that a hit
 * test at the day-night switch finds the switch itself or a character.
 */
#include "support/park_test.h"

namespace play {
namespace {

class Sun : public support::ParkTest, public testing::WithParamInterface<int> {};

TEST_P(Sun, NoFurnitureCoversItsFaceWhereverTheCameraIs) {
    openScene(GetParam());
    const Clip& sun = scene().child("dayNightSwitcher");
    for (double x = 900; x < scene().viewWidth() - 800; x += 100) {
        look(x);
        DisplayObject& hit = stage().hitTest(sun.localToGlobal());
        EXPECT_TRUE(hit.isWithin(sun) || hit.ancestor<Person>()) << "looking at " << x;  // a character can be moved
    }
}

INSTANTIATE_TEST_SUITE_P(GardenSlidesAndPool, Sun, testing::Values(3, 6, 7), testing::PrintToStringParamName());

}  // namespace
}  // namespace play
