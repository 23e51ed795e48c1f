/*
 * Sends presses, moves and releases through the simulated game to the stage's touch events, to
 * MouseClick and to SlideCtrller. The tap tests run at half scale, which tells pixels from design
 * units. The scrolling tests run at full size with a box whose limits are y = 0 and 500, where a
 * release leads to coasting or to a spring back.
 */
#include <gmock/gmock.h>

#include "core/box.h"
#include "core/mouse_click.h"
#include "core/slide_ctrller.h"
#include "sim/simulator.h"

namespace core {
namespace {

using testing::ElementsAre;

TEST(MouseTouch, OnlyATouchScreenHasSeveralFingers) {
    // The desktop reports one press under a fixed id and nothing for the second finger while the
    // first is down.
    for (const auto& [platform, expected] : {std::pair{sim::Platform::Android, std::vector{1, 2}},
                                             {sim::Platform::IOS, {1, 2}},
                                             {sim::Platform::Desktop, {-9999}}}) {
        sim::Simulator game({.platform = platform});
        std::vector<int> ids;
        stage().on(TOUCH_DOWN, {stage(), [&](const TouchEvent& touch) { ids.push_back(touch.id); }});
        game.down({10, 10}, 1);
        game.down({20, 20}, 2);
        EXPECT_EQ(ids, expected);
    }
}

struct MouseClickTest : testing::Test {
    sim::Simulator game{{.width = 960, .height = 540}};
    Container& box = addBox();
    int taps = 0;
    std::unique_ptr<MouseClick> click =
        std::make_unique<MouseClick>(box, Callback<DisplayObject&, Point>{box, [this] { ++taps; }});
};

TEST_F(MouseClickTest, ATapIsQuickAndShortInDesignUnits) {
    // At half scale 14.5 pixels are 29 design units and 15 are 30, which is already too far.
    // Likewise 199 ms still makes a tap and 200 does not.
    for (const auto& [held, pixels, isTap] : {std::tuple{199, 14.5, 1}, {200, 0, 0}, {0, 15, 0}}) {
        game.down({395, 100});
        game.wait(held);
        game.up({395 + pixels, 100});  // beside the box
        EXPECT_EQ(std::exchange(taps, 0), isTap) << held << " ms, " << pixels << " pixels";
    }
}

TEST_F(MouseClickTest, FollowsTheFingerOfItsPressOnly) {
    game.down({395, 100}, 1);
    // This tap neither completes nor cancels the press of finger 1. The later tap by finger 1 adds
    // nothing either, because it begins beside the box.
    game.tap({401, 100}, 2);
    EXPECT_EQ(taps, 0);
    game.up({395, 100}, 1);
    game.tap({401, 100}, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(MouseClickTest, MayEndWhileAFingerIsDownOrInItsHandler) {
    game.down({100, 100});
    click->destroy();
    game.up({100, 100});
    EXPECT_EQ(taps, 0);

    click = std::make_unique<MouseClick>(box, Callback<DisplayObject&, Point>{box, [this] {
                                                                                  // The handler destroys the MouseClick that is
                                                                                  // calling it and then still uses its captured this,
                                                                                  // so the callback has to stay alive until it
                                                                                  // returns.
                                                                                  click.reset();
                                                                                  ++taps;
                                                                              }});
    game.tap({100, 100});
    game.tap({100, 100});
    EXPECT_EQ(taps, 1);
}

struct SlideCtrllerTest : testing::Test {
    sim::Simulator game;
    Container& box = addBox({0, 100});
    SlideCtrller scroller{box, SlideCtrller::Direction::Y, 100, 0, 500};

    /// Moves the finger for one frame of 42 ms.
    void pull(double fromY, double toY) {
        game.down({50, fromY});
        game.move({50, toY});
        game.waitFrames(1);
    }
};

TEST_F(SlideCtrllerTest, CoastsForThirteenTicksAfterAReleaseAnywhere) {
    pull(200, 242);
    EXPECT_EQ(box.y(), 142);
    game.up({1500, 242});

    game.waitFrames(12);
    const double before = box.y();
    game.waitFrames(1);
    const double rest = box.y();
    game.wait(1000);
    EXPECT_LT(before, rest);
    EXPECT_EQ(box.y(), rest);
    // Steps that start near 41.5 and lose 0.3 of their size each tick would add up to 41.5 / 0.3 =
    // 138.3. Ending after 13 of them leaves out about 1.3, which the tolerance of 2 covers.
    EXPECT_NEAR(rest, 142 + 41.5 / 0.3, 2);
}

TEST_F(SlideCtrllerTest, AFlingStopsAtTheLimit) {
    pull(200, 120);
    game.up({50, 120});
    game.wait(500);
    EXPECT_EQ(box.y(), 0);
}

TEST_F(SlideCtrllerTest, GivesHalfWayBeyondALimitAndSpringsBack) {
    std::vector<Point> told;
    scroller.client = {box, [&](Point press, Point release) { told = {press, release}; }};
    box.setY(500);
    pull(600, 680);
    game.tap({1500, 50}, 2);  // another finger changes nothing
    // Half of the 80 units pulled past the limit count: 500 + 80 / 2 = 540.
    EXPECT_EQ(box.y(), 540);

    game.up({50, 680});
    EXPECT_THAT(told, ElementsAre(Point{50, 600}, Point{50, 680}));
    game.wait(150);
    EXPECT_GT(box.y(), 500);
    game.wait(150);
    EXPECT_EQ(box.y(), 500);
}

TEST_F(SlideCtrllerTest, APressCatchesTheViewAsItSpringsBack) {
    box.setY(600);
    // Letting go with the box beyond its limit starts the spring back, which the next press then
    // holds where it is.
    game.tap({50, 700});
    game.wait(100);
    const double caught = box.y();
    game.down({50, 700});
    game.wait(500);
    EXPECT_GT(caught, 500);
    EXPECT_LT(caught, 600);
    EXPECT_EQ(box.y(), caught);
}

TEST_F(SlideCtrllerTest, TwoStepsInOneMillisecondKeepTheSpeed) {
    pull(200, 242);
    game.move({50, 243});
    // This second step comes with the clock standing still, so there is no time to divide by and
    // the speed of 42 units in 42 ms must stay. The next frame lasts 41 ms and moves the box by
    // 41.
    Clock::getInstance().frameEvent.emit();
    game.up({50, 243});
    game.waitFrames(1);
    EXPECT_EQ(box.y(), 143 + 41);
}

}  // namespace
}  // namespace core
