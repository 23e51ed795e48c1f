/*
 * Checks the hall's furniture: desks and toadstools that hold things, dummies that wear clothes,
 * and lamps and a chest that answer taps. Things are let go near a piece of furniture and then
 * compared with the place where they come to rest, often after a return to the hall. Where a drop
 * finds no holder, the thing must land on the deck and remain within reach of a finger. The lamps
 * are tried at night, since their light shows as patches in the dark layer.
 */
#include "core/data_manager.h"
#include "play/floor/day_night.h"
#include "play/objects/wearables.h"
#include "scenes/ticket_hall/hall_test.h"

namespace play {
namespace {

using Furniture = HallTest;

TEST_F(Furniture, ThingsComeToRestOnItAndAreStillThereAtTheNextLaunch) {
    // Both letGoAt and restsAt are in the holder's coordinates, and restsAt is the y of the toy's
    // bottom edge. A toy let go below the surface is lifted onto it: on Desk2 it goes from 110 up
    // to 90.
    struct Case {
        const char* toy;
        const char* holder;
        Point letGoAt;
        double restsAt;
    };
    const Case cases[] = {
        {"ui.dating.Toy1", "ui.dating.Desk1", {0, -50}, -50},
        {"ui.dating.Toy2", "ui.dating.Desk2", {100, 110}, 90},
        {"ui.dating.Toy3", "ui.dating.Desk3", {0, 30}, 16},
        {"ui.dating.Toy4", "ui.dating.MushroomChair2", {10, -30}, -30},
    };
    // All four toys are put down before the single return, so the holders are also shown to keep
    // their contents side by side.
    for (const Case& each : cases) stand(find<InteractiveObj>(each.toy), find(each.holder), each.letGoAt);
    comeBackTo(HALL);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.holder);
        const auto& toy = find<InteractiveObj>(each.toy);
        EXPECT_TRUE(toy.isWithin(find(each.holder)));
        EXPECT_NEAR(toy.getValidRect(find(each.holder)).bottom(), each.restsAt, 0.01);
    }
}

TEST_F(Furniture, NothingStaysInTheSkyOrGetsLostBehindWhatStandsInFront) {
    const Point places[] = {
        {960, 200},  {1640, 600},  {4540, 200},   // over the pool, the ticket machine and the chest
        {100, 1040}, {1490, 1020}, {2370, 1020},  // behind the bushes and the cannons
        {3271, 840}, {3704, 850},                 // behind the stump and a toadstool
    };
    auto& xylophone = find<InteractiveObj>("ui.dating.Toy5");
    for (const Point place : places) {
        SCOPED_TRACE(place.x);
        carry(xylophone, place);
        settle();
        ASSERT_TRUE(liesOnTheFloor(xylophone));
        EXPECT_GT(xylophone.getValidRect(scene()).bottom(), 590);  // on the deck
        // Pressing on the toy itself proves that it can still be grabbed; anything covering that
        // point would take the press instead.
        game.down(xylophone.localToGlobal({0, -25}));
        EXPECT_TRUE(xylophone.isHeld());
        game.up(xylophone.localToGlobal({0, -25}));
    }
}

TEST_F(Furniture, ANewcomerTurnsOutWhoeverSitsOnAToadstool) {
    carry(bird(), find("ui.dating.MushroomChair1"));
    settle();
    carry(rabbit(), find("ui.dating.MushroomChair1"), {20, -20});
    settle();
    comeBackTo(HALL);
    EXPECT_TRUE(liesOnTheFloor(bird()));
    // Whoever sits down is moved to the seat's fixed point: let go at 20, -20, the rabbit sits at
    // 0, 50.
    EXPECT_EQ(rabbit().positionIn(find("ui.dating.MushroomChair1")), (Point{0, 50}));
}

TEST_F(Furniture, TheDummiesGiveTheirClothesAndSwapThemForOthers) {
    const Clip& bear = find("ui.dating.YiJia1");
    const Clip& cat = find("ui.dating.YiJia2");
    // Dragging a worn piece takes it off the first dummy as a loose thing, and the second dummy
    // drops what it wore in exchange.
    carry(bear.child("body.cloth"), cat, {0, 12});
    settle();
    carry(bear.child("body.hat"), cat, {-14, -85});
    settle();
    EXPECT_TRUE(liesOnTheFloor(find<Cloth>("ui.clothesstore.Cloth")));
    EXPECT_TRUE(liesOnTheFloor(find<Hat>("ui.hats.Hat35")));

    comeBackTo(HALL);
    EXPECT_EQ(readData("dating_yijia1"), "45-40");
    EXPECT_EQ(readData("dating_yijia2"), "40-35");
    const Clip& bare = find("ui.dating.YiJia1");
    EXPECT_TRUE(bare.child("body.cloth").isOnLastFrame());
    carry(find("ui.hats.Hat35"), bare, {-14, -85});
    // Worn clothes are frames of the dummy's clip, so hat 35 shows as frame 35 and the loose hat
    // must be gone.
    EXPECT_EQ(bare.child("body.hat").currentFrame(), 35);
    EXPECT_TRUE(findAll("ui.hats.Hat35").empty());
}

TEST_F(Furniture, EveryStarLampLightsThePatchAroundItself) {
    tap(scene().child("dayNightSwitcher"));
    const DarkLayer* dark = park::onStage<DarkLayer>();
    // An assert, because the loop below goes through this pointer.
    ASSERT_TRUE(dark && dark->visible());
    const auto lamps = findAll("ui.dating.StarLamp");
    ASSERT_EQ(lamps.size(), 12);
    for (const DisplayObject* lamp : lamps) {
        SCOPED_TRACE(lamp->name());
        // A lamp and its patch of light are tied together by name alone: the dark layer must have
        // a child named like each lamp.
        const Clip& patch = dark->child(lamp->name());
        EXPECT_FALSE(patch.visible());
        tap(*lamp);
        EXPECT_TRUE(patch.visible());
        // Lamp and patch have different parents, so they are compared in global coordinates.
        EXPECT_LT(distance(patch.localToGlobal(), lamp->localToGlobal()), 2);
    }
}

TEST_F(Furniture, TheLanternTheClamsAndTheChestAnswerATapAndTheNext) {
    // The number is the frame shown after the first tap; the second tap must lead back to frame 1.
    const std::pair<const Clip*, int> cases[] = {{&find("ui.dating.LuBiao").child("lamp"), 2},
                                                 {&find("ui.dating.DiDeng"), 2},
                                                 {&scene().child("treasureBox"), 17}};
    for (const auto& [clip, onFrame] : cases) {
        for (const int frame : {onFrame, 1}) {
            tap(*clip);
            settle();
            EXPECT_EQ(clip->currentFrame(), frame) << clip->classPath();
        }
    }
    // The chest is tapped twice but the coins are heard for just one of the taps.
    EXPECT_THAT(sounds(), Contains("audio/huati/coins.mp3").Times(1));
}

}  // namespace
}  // namespace play
