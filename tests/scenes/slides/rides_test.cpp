/*
 * Sends the monkey and the cat over the moving pieces of the slides scene: the big slide, the
 * carousel, the octopus and the turtle. A case puts riders on at chosen points, lets simulated
 * time run and reads their place on the piece, the sounds and the stored records. In those records
 * a rider is a number, 3 for the cat and 4 for the monkey, and 0 is an empty place. For the
 * carousel the moment of boarding matters too, since its seats move.
 */
#include "scenes/slides/slides_test.h"
#include "shell/game/game_app.h"

namespace play {
namespace {

class BigSlide : public SlidesTest {
protected:
    // Both tops are in the slide's own coordinates and lie on opposite sides of its origin, which
    // the landing check uses.
    static constexpr Point WAVY_TOP{-253, -150};
    static constexpr Point WINDING_TOP{324, -360};

    Clip& slide() const { return piece("DaHuaTi"); }
};

TEST_F(BigSlide, EachChuteCarriesItsRiderToTheSandAgainAndAgain) {
    // Going round twice shows that a chute is free again after its ride.
    for (const Point top : {WAVY_TOP, WINDING_TOP, WAVY_TOP, WINDING_TOP}) {
        carry(monkey(), slide(), top);
        EXPECT_THAT(sounds(), Contains("audio/huati/huati.mp3"));
        await([&] { return !monkey().isWithin(slide()); });
        settle();
        EXPECT_TRUE(liesOnTheFloor(monkey()));
        // The product is positive when the landing is on the same side as the top: a start at x
        // -253 needs a negative x at the end.
        EXPECT_GT(monkey().getPointIn(slide()).x * top.x, 0);
        EXPECT_GT(monkey().getPointIn(slide()).y, 200);
    }
    leave();
    EXPECT_EQ(readData("huatipanpa_dahuati"), "0,0");
}

TEST_F(BigSlide, ARunningChuteTakesNobody) {
    // The cat already hangs over the chute when the monkey starts, so letting it go falls within
    // the ride.
    pickUp(cat(), 1);
    holdAt(scenePoint(slide(), WAVY_TOP + Point{60, 0}), 1);
    carry(monkey(), slide(), WAVY_TOP);
    letGo(1);
    EXPECT_TRUE(monkey().isWithin(slide()));
    EXPECT_TRUE(liesOnTheFloor(cat()));
}

TEST_F(BigSlide, ARiderTakenOffTheWindingChuteStaysInTheHand) {
    carry(monkey(), slide(), WINDING_TOP);
    pickUp(monkey());
    ASSERT_LT(slide().child("huati2").currentFrame(), 31);
    // Time enough for the ride to end; its end must not pull the monkey out of the hand.
    game.wait(4000);
    EXPECT_EQ(monkey().parent(), &shell::GameApp::getInstance().dragLayer());
}

TEST_F(BigSlide, KeepsWhoStandsOnItAndStartsARiderAgain) {
    carry(cat(), slide().child("c4"), {30, -20});
    carry(monkey(), slide(), WINDING_TOP);
    game.wait(1400);
    slide().as<DropContainer>()->save();  // the curtain would outlast the ride
    leave();
    // The wavy chute is empty and the winding one carries the monkey, 4. The cat, 3, has a record
    // of its own for c4.
    EXPECT_EQ(readData("huatipanpa_dahuati"), "0,4");
    EXPECT_EQ(readData("huatipanpa_c4"), "3");

    // Empties the record of the first ride, so that the sound below comes from the ride begun
    // after the relaunch.
    sounds();
    game.relaunch();
    openScene(SLIDES);
    EXPECT_THAT(sounds(), Contains("audio/huati/huati.mp3"));
    EXPECT_EQ(cat().getPointIn(slide().child("c4")), Point{});
    await([&] { return liesOnTheFloor(monkey()); });
    EXPECT_GT(monkey().getPointIn(slide()).x, 600);
}

class Carousel : public SlidesTest {
protected:
    Clip& carousel() const { return piece("ZhuanZhuanZhuan"); }

    void turnTo(int frame) {
        await([&] { return carousel().currentFrame() == frame; });
    }
    void board(Person& rider, const char* seat, int frame) {
        // The rider first waits in the finger over the middle of the carousel. Only at the wanted
        // frame does the finger go to the seat, because its place changes as the carousel turns.
        pickUp(rider);
        holdAt(scenePoint(carousel()));
        turnTo(frame);
        holdAt(scenePoint(carousel().child(seat), {0, 100}));
        letGo();
    }
};

TEST_F(Carousel, CarriesRidersRoundWithoutAJumpAndKeepsThemByNumber) {
    board(monkey(), "p6", 277);
    board(cat(), "p1", 100);

    // Follows both riders over one full turn. Fewer than 8 units from frame to frame rules out a
    // jump when a rider is passed on or the animation starts over.
    Rect swept;
    for (int frame = 0; frame < carousel().totalFrames(); ++frame) {
        const Point monkeyWas = monkey().getPointIn(carousel());
        const Point catWas = cat().getPointIn(carousel());
        game.waitFrames(1);
        ASSERT_LT(distance(monkey().getPointIn(carousel()), monkeyWas), 8) << carousel().currentFrame();
        ASSERT_LT(distance(cat().getPointIn(carousel()), catWas), 8) << carousel().currentFrame();
        swept = swept.united(cat().boundsIn(carousel()));
    }
    // Shows that the cat really went round; a rider standing still would pass the distance checks
    // too.
    EXPECT_GT(swept.width, 700);

    comeBackTo(SLIDES);
    // The first entry is p1 with the cat, the second p2 with the monkey. The monkey boarded at p6
    // but is kept under p2.
    EXPECT_EQ(readData("huatipanpa_zhuanzhuanzhuan"), "[3,4,0,0]");
    EXPECT_TRUE(cat().isWithin(carousel().child("p1")));
    EXPECT_TRUE(monkey().isWithin(carousel().child("p2")));
}

TEST_F(Carousel, ForgetsARiderWhoIsTakenOffOrTurnedOut) {
    board(monkey(), "p4", 97);
    board(cat(), "p4", 97);
    // Boarding an occupied seat turns its rider out.
    EXPECT_TRUE(liesOnTheFloor(monkey()));

    const Container& inHand = shell::GameApp::getInstance().dragLayer();
    const Point onTheCat = touchPoint(*cat().parent());
    // A bare press, without any movement, has to be enough to take the cat off.
    game.down(onTheCat);
    EXPECT_EQ(cat().parent(), &inHand) << "a rider comes off at once";
    // Boarding was at frame 97, so reaching frame 2 means the carousel has passed its start. It
    // must not take back either of its former riders there.
    turnTo(2);
    EXPECT_EQ(cat().parent(), &inHand);
    EXPECT_TRUE(liesOnTheFloor(monkey()));

    game.tap(touchPoint(carousel().child("p3")), 1);
    EXPECT_EQ(inHand.numChildren(), 1) << "an empty seat gives nobody";
}

TEST_F(Carousel, TurnsAndPlaysOnlyInView) {
    const std::string tune = "audio/huati/xuanzhuan.mp3";
    look(500);
    EXPECT_TRUE(isPlaying(tune));

    look(4000);
    const int frame = carousel().currentFrame();
    game.wait(1000);
    // Past frame 1 and then unchanged: out of view the carousel pauses where it is and does not go
    // back to its start.
    EXPECT_GT(frame, 1);
    EXPECT_EQ(carousel().currentFrame(), frame);
    EXPECT_FALSE(isPlaying(tune));

    look(500);
    EXPECT_TRUE(isPlaying(tune));
    leave();
    EXPECT_FALSE(isPlaying(tune));
}

TEST_F(SlidesTest, TheOctopusGoesRoundOnceForEachRiderAndKeepsThemAll) {
    const auto boat = [&]() -> Clip& { return piece("DaSuoDao").child("seat.seat.person"); };
    // The second rider boards while the first still sits, so the ring has to start again for each
    // and keep both.
    for (const auto& [animal, x] : {std::pair{A_MONEKY, -70.0}, {A_CAT, 70.0}}) {
        carry(person(animal), boat(), {x, 0});
        EXPECT_THAT(analytics(), Contains("章鱼环形机器"));
        game.wait(2000);
        EXPECT_LT(scenePoint(person(animal)).y, 350) << "at the top of the ring";
        game.wait(3000);
        // Five seconds after boarding the rider is back at the height of the start, which shows a
        // single round.
        EXPECT_NEAR(scenePoint(person(animal)).y, 685, 1);
    }
    comeBackTo(SLIDES);
    EXPECT_EQ(boat().children<Person>().size(), 2U);
}

TEST_F(SlidesTest, TheTurtleLiftsItsRidersAndKeepsThem) {
    const auto seat = [&](const char* name) -> Clip& { return piece("WuGui").child("container").child(name); };
    carry(monkey(), seat("p2"), {20, 100});
    carry(cat(), seat("p3"), {-20, 0});
    const double atRest = scenePoint(cat()).y;

    tap(piece("WuGui"));
    EXPECT_GT(travelOf(cat()).height, 150);
    // The lift has to end exactly where it began, after a rise of more than 150.
    EXPECT_EQ(scenePoint(cat()).y, atRest);
    EXPECT_THAT(sounds(), Contains("audio/huati/shengjiang.mp3").Times(1));
    EXPECT_THAT(analytics(), Contains("乌龟升降"));

    comeBackTo(SLIDES);
    // Seats in order: p1 empty, the monkey on p2, the cat on p3.
    EXPECT_EQ(readData("huatipapa_wugui"), "[0,4,3]");
    EXPECT_TRUE(cat().isWithin(seat("p3")));
}

TEST_F(SlidesTest, WhoStandsOnTheTopStepLeavesTheTurtlesRidersInSight) {
    carry(monkey(), piece("WuGui").child("container").child("p2"), {0, 100});
    ASSERT_TRUE(monkey().isWithin(piece("WuGui")));
    carry(cat(), piece("TiaoLouJi"), {0, 150});
    settle();
    ASSERT_EQ(cat().getPointIn(piece("TiaoLouJi")).y, 152);

    const Rect rider = monkey().screenBounds();
    // A point 30 percent down from the top of the monkey: with the top at 200 and a height of 100
    // it is at 230. The hit there must be the monkey, not the cat on the step.
    const Point face{rider.centre().x, rider.top() + rider.height * 0.3};
    EXPECT_TRUE(runtime::stage().hitTest(face).isWithin(monkey()));
}

}  // namespace
}  // namespace play
