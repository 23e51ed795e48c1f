/*
 * Plays the ball pump through touches: a flat ball is dropped on the machine, taps on its knob
 * make it grow, and the ball is then ridden, lifted or left behind. The cases go through load,
 * then pump, then onNozzle to see what the machine holds. After comeBackTo they look the ball up
 * again instead of using an earlier reference.
 */
#include "scenes/pool/big_ball.h"
#include "scenes/pool/pool_test.h"

namespace play {
namespace {

using pool::BBall;

class Balls : public PoolTest {
protected:
    const Clip& machine() const { return thing("ChongQiMachine"); }
    // Null when the machine holds no BBall. Cases that dereference the result at once rely on an
    // earlier load.
    BBall* onNozzle() const {
        const auto balls = park::allIn<BBall>(thing("ChongQiMachine"));
        return balls.empty() ? nullptr : balls.front();
    }
    void load(std::string_view flatBall) { put(thing(flatBall), machine(), {-84, -70}); }
    /// On the knob, which a growing ball comes to overlap.
    void pump(int strokes) {
        bringIntoView(machine());
        for (int stroke = 0; stroke < strokes; ++stroke) {
            game.tap(machine().localToGlobal({26, -120}));
            // Lets a stroke finish before the next tap, since a second tap 6 frames after the
            // first adds nothing.
            game.wait(700);
        }
    }
};

TEST_F(Balls, OneIsPumpedUpOverTwoVisitsAndRidden) {
    load("SBall1");
    pump(2);
    const Point place = onNozzle()->position();

    comeBackTo(POOL);
    ASSERT_TRUE(onNozzle());
    BBall& ball = *onNozzle();
    // One stroke gives 0.4 and two give 0.6, so a stroke adds 0.2 and the three that follow reach
    // 1.
    EXPECT_NEAR(ball.scaleX(), 0.6, 1e-6);
    EXPECT_LT(distance(ball.position(), place), 0.01);
    pump(3);
    EXPECT_DOUBLE_EQ(ball.scaleX(), 1);

    carry(*ball.parent(), {3900, 800});
    settle();
    EXPECT_TRUE(isInWater(ball));
    put(person(1), ball.child("person"), {0, 60});
    put(person(2), ball.child("person"), {0, 60});
    // The ball has one place: the second rider turned the first one out.
    EXPECT_FALSE(person(1).isWithin(ball));

    comeBackTo(POOL);
    EXPECT_FALSE(onNozzle());
    EXPECT_TRUE(person(2).isWithin(thing("BBall1", 0))) << "the other ball of its look must not share its key";
}

TEST_F(Balls, OneThatIsLiftedInItsLastGrowthStaysInTheFinger) {
    load("SBall2");
    pump(3);
    BBall& ball = *onNozzle();
    // Three strokes have brought the ball to 0.8, so this is the last one. It is tapped directly
    // because the 700 ms wait in pump would let the growth end before the ball is caught.
    game.tap(machine().localToGlobal({26, -120}));
    ASSERT_TRUE(game.waitUntil([&] { return ball.isFullState(); }));
    // The ball counts as full before it has reached its size; the case needs the grip to fall in
    // that gap.
    ASSERT_LT(ball.scaleX(), 1);

    const Point grip = ball.localToGlobal();
    game.down(grip);
    game.waitFrames(12);
    EXPECT_FALSE(onNozzle());
    EXPECT_GE(ball.scaleX(), 1);
    EXPECT_LT(distance(ball.localToGlobal(), grip), 20);
}

TEST_F(Balls, OneThatIsNotFullComesOffFlatAndTakesNoRider) {
    load("SBall1");
    pump(3);
    carry(person(1), onNozzle()->child("person"), {0, 60});
    EXPECT_FALSE(person(1).isWithin(machine()));
    carry(person(1), {3900, 800});

    // A second flat ball takes the place of the first, which must come off as a single SBall1.
    load("SBall2");
    EXPECT_EQ(count("SBall1"), 1);
    EXPECT_EQ(onNozzle()->idx, 2);
    EXPECT_EQ(pickUp(*onNozzle()->parent()).classPath(), "ui.yongchi.SBall2");
    EXPECT_FALSE(onNozzle());
}

TEST_F(Balls, OneThatACharacterCarriesKeepsItsRider) {
    // Builds a chain two deep, rider on ball on character, so both links have to survive the
    // reopening.
    put(person(16), thing("BBall3").child("person"), {0, 60});
    carry(person(1), {3900, 900});
    settle();
    put(thing("BBall3"), person(1), {0, -200});
    ASSERT_TRUE(thing("BBall3").isWithin(person(1)));

    comeBackTo(POOL);
    EXPECT_TRUE(thing("BBall3").isWithin(person(1)));
    EXPECT_TRUE(person(16).isWithin(thing("BBall3")));
}

TEST_F(Balls, ThePumpGivesOneStrokeAtATime) {
    load("SBall2");
    tap(machine().child("clickView"));
    game.waitFrames(6);
    tap(machine().child("clickView"));
    settle();
    EXPECT_NEAR(onNozzle()->scaleX(), 0.4, 1e-6);
    EXPECT_THAT(analytics(), Contains("给大球打气").Times(1));
}

}  // namespace
}  // namespace play
