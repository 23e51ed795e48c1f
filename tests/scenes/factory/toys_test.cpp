/*
 * Stacks blocks, fills the tub, drops things through the hoops and taps the lamps and the plant. A
 * thing that stands on another becomes part of it, so a tower moves, is saved and comes back as
 * one, until a piece is lifted off. Most tests compare positions before and after a return to the
 * scene, or the exact sounds that were played.
 */
#include "play/floor/day_night.h"
#include "scenes/factory/factory_test.h"

namespace play {
namespace {

class FactoryToys : public FactoryTest {
protected:
    Clip& tub() const { return find("ui.bcgc.JiMuTong"); }
};

TEST_F(FactoryToys, ATowerOfThreeMovesAsOneAndSurvivesALaunch) {
    stand(block(1), block(5), {0, -35});
    stand(block(3), block(1), {10, -35});
    // Only the lowest block is moved; the other two must come along.
    carry(block(5), {5100, 900});
    settle();
    const Point top = scenePoint(block(3));

    comeBackTo(FACTORY);
    EXPECT_TRUE(block(3).isWithin(block(1)));
    EXPECT_TRUE(block(1).isWithin(block(5)));
    EXPECT_LT(distance(scenePoint(block(3)), top), 0.01);
    carry(block(3), {5200, 1000});
    EXPECT_TRUE(liesOnTheFloor(block(3)));
    EXPECT_TRUE(block(1).isWithin(block(5)));
}

TEST_F(FactoryToys, TheTubKeepsALoadedBlockWithinReach) {
    stand(ball(), block(3), {0, -35});
    carry(block(3), tub(), {0, -60});
    // The block is placed into the tub together with the ball that stands on it, and both must be
    // reachable after the return.
    settle();
    EXPECT_NEAR(block(3).getValidRect(tub().child("container")).bottom(), 170, 0.01);

    comeBackTo(FACTORY);
    EXPECT_EQ(findAll("ui.rewards.Reward7").size(), 1);  // of those that it held at first
    EXPECT_TRUE(ball().isWithin(tub()));
    carry(block(3), {3300, 900});
    EXPECT_TRUE(liesOnTheFloor(block(3)));
    EXPECT_TRUE(ball().isWithin(block(3)));
}

TEST_F(FactoryToys, ABallFallsThroughEachHoopToTheFloor) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const Clip& hoop = find(concat("ui.bcgc.LanQiuJia", number));
        carry(ball(), hoop.child("front"), {40, 0});  // right on the ring
        ASSERT_TRUE(ball().isWithin(hoop));
        // A lower index is drawn earlier, so the ball passes behind the front of the ring.
        EXPECT_LT(hoop.childIndex(*ball().parent()), hoop.childIndex(hoop.child("front")));
        EXPECT_THAT(sounds(), Contains("audio/bengchuang/basketball.mp3"));
        settle();
        settle();
        EXPECT_TRUE(liesOnTheFloor(ball()));
        // It was dropped 40 units aside but falls in line with the hoop.
        EXPECT_NEAR(ball().x(), hoop.x(), 0.01);
    }
}

TEST_F(FactoryToys, ABlockIsThroughTheHoopBeforeTheSceneIsSaved) {
    carry(block(1), find("ui.bcgc.LanQiuJia2"), {0, -200});
    // No settling in between: the block is still on its way when the scene is left, yet must be
    // stored on the floor.
    comeBackTo(FACTORY);
    EXPECT_TRUE(liesOnTheFloor(block(1)));
    EXPECT_GT(block(1).getValidRect(scene()).bottom(), 560);
}

TEST_F(FactoryToys, EachLampSoundsAndLightsThePatchAroundItself) {
    // The patches of light belong to the dark layer, which has to be shown first.
    tap(scene().child("dayNightSwitcher"));
    const DarkLayer* dark = park::onStage<DarkLayer>();
    ASSERT_TRUE(dark && dark->visible());
    const std::pair<const Clip*, const char*> cases[] = {
        {&find("ui.bcgc.Lamp3"), "FX_LAMP"},
        {&find("ui.dating.StarLamp", 0), "FX_LAMP"},
        {&find("ui.dating.StarLamp", 1), "FX_LAMP"},
        {&find("ui.bcgc.Lamp1"), "audio/bengchuang/starspacelamp.mp3"},
        {&find("ui.bcgc.Lamp2"), "audio/bengchuang/spacelamp.mp3"},
    };
    for (const auto& [lamp, sound] : cases) {
        SCOPED_TRACE(lamp->name());
        tap(*lamp);
        // Each lamp finds its patch by its own name, which keeps the two star lamps of one class
        // apart.
        const Clip& patch = dark->child(lamp->name());
        EXPECT_TRUE(patch.visible());
        EXPECT_TRUE(patch.screenBounds().contains(lamp->localToGlobal()));
        EXPECT_THAT(sounds(), Contains(sound));
    }
}

TEST_F(FactoryToys, TheShyPlantFoldsOnceHoweverOftenItIsTapped) {
    const Clip& plant = scene().child("plant");
    bringIntoView(plant);
    // Clears what was played so far, since the list below has to match exactly.
    sounds();
    tap(plant);
    game.wait(300);
    // The plant is still folded, so this tap gives a click but no second closing.
    tap(plant);
    game.wait(6000);
    EXPECT_THAT(sounds(), testing::ElementsAre("FX_CLICK", "audio/bengchuang/hxc_close.mp3", "FX_CLICK",
                                               "audio/bengchuang/hxc_open.mp3"));
    EXPECT_EQ(plant.currentFrame(), 1);
}

}  // namespace
}  // namespace play
