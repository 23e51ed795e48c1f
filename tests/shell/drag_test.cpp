/*
 * Picks things up with one or more fingers, moves them over the scene, the tray and the screen
 * edges, and checks where they end up. Held things sit in the app's drag layer, apart from the
 * scene, which is why they stay put on screen while the scene slides beneath them. Letting go,
 * being eaten or leaving the scene takes them out of that layer.
 */
#include "play/characters/person_panel.h"
#include "shell/yard.h"

namespace shell {
namespace {

using namespace testing;
using play::A_BAT;
using play::A_PIG;

class DragTest : public YardTest {
protected:
    Clip& ball() { return find("yard.Ball"); }
    Clip& block() { return find("yard.Block"); }
    static int carried() { return app().dragLayer().numChildren(); }
};

TEST_F(DragTest, EachFingerCarriesItsOwnThingWhileAThirdSlidesTheScene) {
    const auto& first = pickUp(ball(), 1);
    const auto& second = pickUp(block(), 2);
    holdAt({1600, 600}, 1);
    holdAt({2200, 700}, 2);
    const Point firstOnScreen = first.localToGlobal();

    game.down({1000, 200}, 3);
    game.move({900, 200}, 3);
    EXPECT_EQ(first.localToGlobal(), firstOnScreen);
    letGo(1);
    EXPECT_EQ(carried(), 1);
    letGo(2);
    // The scene slid 100 to the left under the held things, so each lands 100 further right than
    // it was held: 1600 becomes 1700.
    EXPECT_NEAR(distance(scenePoint(first), {1700, 600}), 0, 1e-6);
    EXPECT_NEAR(distance(scenePoint(second), {2300, 700}), 0, 1e-6);
}

TEST_F(DragTest, TheLatestMoveOfAnyFingerSetsTheEdgeScroll) {
    // Six frames are a quarter of a second at 24 frames per second, hence the factor 4.
    const auto scrollPerSecond = [&] {
        const double before = scene().x();
        game.waitFrames(6);
        return (scene().x() - before) * 4;
    };
    pickUp(ball(), 1);
    pickUp(block(), 2);
    game.move({192, 500}, 1);
    EXPECT_NEAR(scrollPerSecond(), 1000, 1);
    game.move({2500, 500}, 2);  // a mouse can leave the window
    EXPECT_NEAR(scrollPerSecond(), -2000, 1);
    game.up({192, 500}, 1);
    // Lifting finger 1 changes nothing, as the latest move was made by finger 2.
    EXPECT_NEAR(scrollPerSecond(), -2000, 1);
    game.wait(3000);
    EXPECT_EQ(scene().x(), 1920 - WIDTH - 400);

    game.move({0, 500}, 2);
    game.up({0, 500}, 2);
    // The last move was at the left edge, but with no finger holding anything the scroll must
    // stop.
    EXPECT_EQ(scrollPerSecond(), 0);
}

TEST_F(DragTest, FoodThatIsEatenLeavesTheFingerAndIsReborn) {
    auto& bun = pickUp(find("yard.Bun"));
    // The bun is eaten while still held, so the moves and the release that follow have nothing to
    // carry; it reappears at its own place, not at {1500, 500}.
    holdAt(scenePoint(person(A_PIG), {0, -98}));
    EXPECT_THAT(sounds(), Contains("FX_EAT"));
    holdAt({1500, 500});
    letGo();
    game.wait(4000);
    EXPECT_EQ(carried(), 0);
    EXPECT_NEAR(distance(scenePoint(bun), {1900, 950}), 0, 1);
}

TEST_F(DragTest, OnlyTheOpenTrayTakesACharacter) {
    carry(person(A_PIG), {2000, 1075});
    EXPECT_FALSE(isInTray(A_PIG));

    setTrayOpen(true);
    carry(ball(), {1500, 1150});
    carry(person(A_PIG), {2000, 1180});
    EXPECT_TRUE(isInTray(A_PIG));
    // The ball dropped over the open tray must neither vanish nor be doubled.
    EXPECT_THAT(findAll("yard.Ball"), SizeIs(1));
}

TEST_F(DragTest, ACharacterFromTheTrayIsWhereItWasLeftAfterARestart) {
    ASSERT_TRUE(isInTray(A_BAT));
    carry(person(A_BAT), {4300, 850});
    settle();
    comeBack();
    EXPECT_FALSE(isInTray(A_BAT));
    EXPECT_NEAR(distance(scenePoint(person(A_BAT)), {4300, 850}), 0, 0.01);
}

TEST_F(DragTest, EveryCharacterInTheTrayCanBePulledOut) {
    for (int animal = 1; animal <= play::ANIMAL_COUNT; ++animal) {
        if (!isInTray(animal)) continue;
        // Each character gets its own spot, 100 apart: number 3 goes to x = 1300.
        carry(person(animal), {1000 + 100.0 * animal, 700});
        EXPECT_FALSE(isInTray(animal)) << animal;
    }
}

TEST_F(DragTest, TheOpenTrayFollowsTheWindow) {
    setTrayOpen(true);
    const Point before = person(A_BAT).localToGlobal();
    game.resize(2520, 1080);
    game.wait(100);
    // The window grows by 600 at the same height, so a centred tray moves by half of that.
    EXPECT_EQ(person(A_BAT).localToGlobal(), (before + Point{300, 0}));
}

TEST_F(DragTest, WhatIsHeldWhenTheSceneIsLeftIsKept) {
    pickUp(ball(), 1);
    pickUp(person(A_PIG), 2);
    holdAt({1500, 700}, 1);
    leave();
    // These releases come after the scene is gone and must not disturb what leave() has already
    // kept.
    letGo(1);
    letGo(2);
    comeBack();
    EXPECT_NEAR(distance(scenePoint(ball()), {1500, 700}), 0, 0.01);
    EXPECT_TRUE(scene().holdsCharacter(person(A_PIG)));
}

}  // namespace
}  // namespace shell
