/*
 * Puts animals and balls on the pool's rides and into its water, and checks where they end up,
 * what is heard and what is kept. Positions are compared in scene coordinates for the water, and
 * in a ride's own coordinates for the places on it. Reading the sounds also empties their record,
 * so a count covers what happened since the last reading. Several cases let a ride run in
 * simulated time, or interrupt it on purpose.
 */
#include "scenes/pool/pool_test.h"

namespace play {
namespace {

constexpr auto SPLASH = "audio/yongchi/inwater.mp3";

class Rides : public PoolTest {
protected:
    // The floor is checked first because the position of an animal sitting on a ride is relative
    // to that ride and cannot be compared with the water.
    bool isSwimming(int animal) const { return person(animal).floor() && scene().isWater(person(animal).position()); }

    /// Lets animals 1 and 2 go at the same moment, each over a point of the slide.
    void dropPair(Point first, Point second) {
        carry(person(1), {3560, 900});
        carry(person(2), {3940, 900});
        // Halfway between the two animals, 190 to either side, so that both fingers find theirs in
        // view.
        look(3750);
        pickUp(person(1), 1);
        pickUp(person(2), 2);
        // Both fingers are in place before the first lets go, so no travel comes between the two
        // releases.
        holdAt(scenePoint(thing("HuaTi"), first), 1);
        holdAt(scenePoint(thing("HuaTi"), second), 2);
        letGo(1);
        letGo(2);
    }
};

TEST_F(Rides, TheWaterIsWhereItIsDrawn) {
    // The points come in pairs around the edges. At x 100 the water begins between y 349 and 350,
    // and on the right it ends between x 4947 and 4948.
    const std::pair<Point, bool> cases[] = {
        {{100, 349}, false}, {{100, 350}, true},  {{1972, 600}, true},  {{1973, 679}, false}, {{2400, 680}, true},
        {{2802, 600}, true}, {{4286, 400}, true}, {{4287, 493}, false}, {{4947, 494}, true},  {{4948, 900}, false},
    };
    for (const auto& [point, wet] : cases) {
        // The table holds the edges as drawn; isWater expects them shifted by FLOOR_MARGIN in x.
        EXPECT_EQ(scene().isWater(point + Point{FLOOR_MARGIN, 0}), wet) << point.x << ", " << point.y;
    }

    const Clip& ball = thing("LBall3", 3);
    carry(ball, {5020, 600});
    settle();
    EXPECT_FALSE(isInWater(ball));
    // Discards what was heard so far, so that the single splash below belongs to the second carry.
    sounds();
    carry(ball, {4850, 880});
    settle();
    EXPECT_TRUE(isInWater(ball));
    EXPECT_THAT(sounds(), Contains(SPLASH).Times(1));
}

TEST_F(Rides, OnlyWhatEntersTheWaterSplashes) {
    // Moves the view along the whole pool, so that things already lying in the water come into
    // sight. Being shown must not count as entering.
    const auto lookAlong = [&] {
        for (const double x : {0, 2000, 4000, 6000}) look(x);
        game.waitFrames(2);
    };
    lookAlong();
    ASSERT_TRUE(isInWater(thing("LBall3", 3)));
    EXPECT_THAT(sounds(), Not(Contains(SPLASH)));
    comeBackTo(POOL);
    lookAlong();
    EXPECT_THAT(sounds(), Not(Contains(SPLASH)));

    carry(thing("LBall3", 3), {4850, 880});
    settle();
    EXPECT_THAT(sounds(), Contains(SPLASH).Times(1));
}

TEST_F(Rides, EverySeatKeepsItsRider) {
    const std::pair<const char*, Point> seats[] = {
        {"TanHuangYa", {0, -40}}, {"TanHuangGui", {0, -40}}, {"TanHuangJing", {0, -40}}, {"HeYe3", {0, -20}},
        {"HeYe2", {0, -20}},      {"HeYe1", {0, -20}},       {"ShaTanYi", {0, 30}},
    };
    int animal = 0;
    // Animals 1 to 7 take the seats in table order. HeYe1 is the sixth, which is why its record
    // reads "6" below.
    for (const auto& [seat, point] : seats) put(person(++animal), thing(seat), point);
    put(person(16), thing("TiaoBan"), {-160, -60});

    comeBackTo(POOL);
    animal = 0;
    for (const auto& [seat, point] : seats) EXPECT_TRUE(person(++animal).isWithin(thing(seat))) << seat;
    EXPECT_TRUE(person(16).isWithin(thing("TiaoBan")));
    // Nobody put this animal here: it belongs to the first contents, which must survive the
    // changes around it.
    EXPECT_TRUE(person(20).isWithin(thing("ShaTanYi", 1)));
    EXPECT_EQ(readData("yongchi_hey1"), "6");
    settle();
    EXPECT_TRUE(thing("TanHuangYa").isPlaying());
}

/// The board stands high: whoever stands on it, as it first comes, is seen whole, ears and hat and all.
TEST_F(Rides, WhoeverStandsOnTheDivingBoardIsSeenWhole) {
    // Probes the topmost row of the screen every 2 units; a rider hit there reaches the upper
    // edge.
    const auto isCutOffAtTheTop = [](const DisplayObject& rider) {
        for (double x = 0; x < stage().screen().width; x += 2) {
            if (stage().hitTest({x, 0.5}).isWithin(rider)) return true;
        }
        return false;
    };
    for (int animal = 1; animal <= ANIMAL_COUNT; ++animal) {
        if (animal == A_GIRAFFE) continue;  // it never leaves its own scene
        put(person(animal), thing("TiaoBan"), {-160, -60});
        // Without this an animal that fell off the board would pass the next check for the wrong
        // reason.
        ASSERT_TRUE(person(animal).isWithin(thing("TiaoBan"))) << animal;
        EXPECT_FALSE(isCutOffAtTheTop(person(animal))) << animal;
    }
}

TEST_F(Rides, ASwimRingShowsTheGardensRider) {
    constexpr int GARDEN = 3;
    openScene(GARDEN);
    // The rider is seated while the garden is open, and the same ring is then looked for in the
    // pool.
    put(person(4), find("ui.huwai.YongQuan2").child("person"), {0, 80});
    comeBackTo(POOL);
    EXPECT_TRUE(person(4).isWithin(find("ui.huwai.YongQuan2")));
}

TEST_F(Rides, ATapBouncesAnEmptySpringRiderOnce) {
    tap(thing("TanHuangJing"));
    game.wait(4000);
    EXPECT_THAT(sounds(), Contains("audio/yongchi/muma.mp3").Times(1));
    // Frame 1 is the resting frame, so the bounce has ended and not begun again.
    EXPECT_EQ(thing("TanHuangJing").currentFrame(), 1);
}

TEST_F(Rides, BothLanesOfTheSlideEndInTheWater) {
    // The two x values lie on different lanes, whose riders must come out on opposite sides, left
    // of 3450 and right of 4050.
    dropPair({-204, -40}, {210, -40});
    game.wait(3000);

    for (const int animal : {1, 2}) {
        EXPECT_TRUE(isSwimming(animal)) << animal;
        EXPECT_GT(person(animal).y(), 650);
        EXPECT_EQ(person(animal).rotation(), 0);
    }
    EXPECT_LT(scenePoint(person(1)).x, 3450);
    EXPECT_GT(scenePoint(person(2)).x, 4050);
}

TEST_F(Rides, OfTwoLetGoOnOneLaneTheSecondRidesAndTheFirstIsNotLost) {
    dropPair({210, -60}, {210, -60});
    game.wait(3000);
    EXPECT_TRUE(person(1).floor());
    EXPECT_TRUE(person(2).floor());
    // One ride was heard, so the other animal was put down without sliding.
    EXPECT_THAT(sounds(), Contains("audio/yongchi/huati.mp3").Times(1));
}

TEST_F(Rides, ARiderTakenOffTheTopBeforeItSitsDoesNotRide) {
    auto& slide = thing<DropContainer>("HuaTi");
    const Clip& lane = slide.child("rightView");
    carry(person(20), slide, {210, -20});
    // Short enough to catch the animal before it sits: no ride has been heard and the lane is
    // still on frame 1.
    game.wait(60);
    pickUp(person(20));
    holdAt({3560, 900});
    letGo();
    settle();
    EXPECT_THAT(sounds(), Not(Contains("audio/yongchi/huati.mp3")));
    EXPECT_EQ(lane.currentFrame(), 1);

    // A tap only pauses it on its way, and the lane takes the next rider at once.
    carry(person(19), slide, {210, -20});
    game.wait(60);
    tap(person(19));
    game.wait(3000);
    EXPECT_THAT(sounds(), Contains("audio/yongchi/huati.mp3").Times(1));
    EXPECT_TRUE(isSwimming(19));
    EXPECT_TRUE(isSwimming(20));
}

TEST_F(Rides, ARideThatWasLeftBeginsAgain) {
    auto& slide = thing<DropContainer>("HuaTi");
    carry(person(20), slide, {210, -20});
    ASSERT_TRUE(game.waitUntil([&] { return slide.child("rightView").currentFrame() == 10; }));
    slide.save();  // which stops the lanes: the curtain takes longer than a ride
    leave();
    // 0 stands for the lane without a rider, and 20 is the animal on the other one.
    ASSERT_EQ(readData("yongchi_huati"), "0-20");
    openScene(POOL);
    settle();
    EXPECT_TRUE(isSwimming(20));
}

TEST_F(Rides, TwoFingersSlideTwoPipesAndTheSprayFollows) {
    look(0);
    Clip& shower = thing("YiDongPenTou");
    const Point fish = shower.localToGlobal({-120, -40});
    const Point seal = shower.localToGlobal({127, -40});
    game.down(fish, 0);
    game.down(seal, 1);
    game.move(fish - Point{390, 50}, 0);
    game.move(seal + Point{20, 0}, 1);
    game.up(seal, 1);
    // The finger is already up, so this move must do nothing: the pipe stays at 127 + 20 = 147.
    // The other finger went to -120 - 390 = -510, yet its pipe stops at -471.
    game.move(seal + Point{300, 0}, 1);
    settle();
    EXPECT_EQ(shower.child("mc1").x(), -471);
    EXPECT_NEAR(shower.child("mc3").x(), 147, 1e-6);

    const auto drops = findAll("UI_PARTICLE_WATER");
    // Six drops a frame over 1.3 seconds; at 30 frames a second that would be 234.
    EXPECT_NEAR(drops.size(), 6 * 1.3 * Clock::FRAMES_PER_SECOND, 6);
    EXPECT_LT(drops.front()->x(), -500);
}

TEST_F(Rides, TheOctopusRainsForTwoSecondsFromTheLastTap) {
    Clip& octopus = thing("PenShuiZhangYu");
    const auto isRaining = [&] {
        return std::ranges::any_of(findAll("UI_PARTICLE_WATER"), [&](auto* drop) { return drop->isWithin(octopus); });
    };
    tap(octopus);
    game.wait(1900);
    tap(octopus);
    game.wait(3000);
    // Some 4.9 seconds after the first tap, but 3 after the second. Drops outlast the two seconds
    // of rain for a while, and 1.2 seconds later they must be gone.
    EXPECT_TRUE(isRaining());
    game.wait(1200);
    EXPECT_FALSE(isRaining());
}

}  // namespace
}  // namespace play
