/*
 * Checks the clock's frames, the timers and tweens that run in exact milliseconds between them,
 * and the smoothing of movement when painting. Tests advance the clock by hand, so every expected
 * time and place can be worked out.
 */
#include "runtime/draw_list.h"
#include "runtime/fixture.h"
#include "runtime/timers.h"
#include "runtime/tween.h"

namespace runtime {
namespace {

struct TimeTest : RuntimeTest {
    Container& box = addBox(stage(), "box");

    /// Where the screen painter would draw the box now.
    double paintedX() const {
        // The box must be the first thing drawn, as its fill is taken from the head of the list.
        const DrawList list = makeDrawList(stage(), {.area = {-5000, 0, 10000, 100}, .between = clock.between()});
        return std::get<draw::Fill>(list.at(0)).matrix.tx;
    }
};

TEST_F(TimeTest, FramesComeTwentyFourASecondAndAStallDropsMostOfThem) {
    int frames = 0;
    everyFrame({scope, [&] { ++frames; }});
    wait(1000);
    EXPECT_EQ(std::exchange(frames, 0), 24);
    // A minute's stall would owe 1440 frames; no more than the clock's limit are made up.
    clock.advanceTo(61'000);
    EXPECT_EQ(frames, Clock::MOST_FRAMES_MADE_UP);
}

TEST_F(TimeTest, ChainedTweensAndTimersKeepExactTimeBetweenFrames) {
    Millis ended = 0;
    // 7 of delay, 33 of tween and 21 of timer end at 61, though the clock jumps to 100 in one
    // step.
    tween(box, 33, {.x = 100}, {.delay = 7, .then = {scope, [&] { after(21, {scope, [&] { ended = now(); }}); }}});
    clock.advanceTo(100);
    EXPECT_EQ(ended, 61);
    EXPECT_EQ(box.x(), 100);
}

TEST_F(TimeTest, AYoyoComesBack) {
    tween(box, 100, {.x = 100}, {.ease = Ease::Linear, .repeat = 1, .yoyo = true, .then = note("done")});
    // 100 ms out and 30 of the way back leave the box at 70.
    wait(130);
    EXPECT_DOUBLE_EQ(box.x(), 70);
    wait(70);
    EXPECT_EQ(box.x(), 0);
    EXPECT_EQ(read(), "done ");
}

TEST_F(TimeTest, TweensAreStoppedTakenOverAndCompletedByProperty) {
    tween(box, 100, {.x = 100, .y = 100, .alpha = 0}, {.ease = Ease::Linear, .then = note("first")});
    wait(50);
    stopTweens(box, Tweened::X);
    tween(box, 1000, {.y = 0}, {.then = note("second")});
    // With x stopped and y taken over, alpha is all the first tween has left, so completing it
    // runs "first". The second is stopped below and never reports.
    completeTweens(box, Tweened::Alpha);
    EXPECT_EQ(box.position(), (Point{50, 50}));
    EXPECT_EQ(box.alpha(), 0);
    stopTweens(box);
    wait(2000);
    EXPECT_EQ(read(), "first ");
}

TEST_F(TimeTest, OnlyWhatAFrameMovedIsPaintedOnItsWay) {
    waitFrames(1);
    double step = 84;
    everyFrame({scope, [&] { box.setX(box.x() + step); }});
    waitFrames(1);
    // About half a frame, so the box is painted halfway between 0 and 84.
    wait(21);
    EXPECT_EQ(box.x(), 84);
    EXPECT_EQ(paintedX(), 42);

    box.setX(90);  // as a finger would
    EXPECT_EQ(paintedX(), 90);

    // So long a jump is painted at its end, not on its way. The painted area begins at -5000 to
    // keep the box inside it.
    step = -2000;  // wrapping round
    waitFrames(1);
    EXPECT_EQ(paintedX(), box.x());

    step = 10;
    // A box that has changed its parent during the frame is likewise painted where it stands.
    everyFrame({scope, [&] { stage().add<Container>().addChild(box); }});
    waitFrames(1);
    EXPECT_EQ(paintedX(), box.x());
}

}  // namespace
}  // namespace runtime
