/*
 * Puts three 100 wide boxes on a stage and checks which object a point finds and which listeners a
 * press, release or tap then reaches. In stage coordinates "under" covers x 0 to 100 and "over",
 * added later and so on top, 50 to 150; the room that holds both stands apart at 1000.
 */
#include "runtime/fixture.h"

namespace runtime {
namespace {

struct TouchTest : RuntimeTest {
    // Must stay declared before the other two, whose initialisers use it as their parent.
    Container& room = addBox(stage(), "room", {1000, 0});
    Container& under = addBox(room, "under", {-1000, 0});
    Container& over = addBox(room, "over", {-950, 0});

    static std::string hitAt(double x) { return stage().hitTest({x, 10}).name(); }
};

TEST_F(TouchTest, TheTopmostVisibleThingIsHitWhateverItsAlpha) {
    over.setAlpha(0);
    EXPECT_EQ(hitAt(60), "over");
    EXPECT_EQ(hitAt(40), "under");
    EXPECT_EQ(&stage().hitTest({500, 10}), &stage());
    over.setVisible(false);
    EXPECT_EQ(hitAt(60), "under");
}

TEST_F(TouchTest, WindowsAndMasksLimitWhatIsHit) {
    over.setWindow(Rect{20, 0, 80, 100});
    EXPECT_EQ(hitAt(60), "under");
    // The mask covers 90 to 190, so 80 misses it and 95 meets both boxes. At 170 it is not hit
    // itself.
    over.setMask(&addBox(room, "mask", {-910, 0}));
    EXPECT_EQ(hitAt(80), "under");
    EXPECT_EQ(hitAt(95), "over");
    EXPECT_EQ(hitAt(170), "");
}

TEST_F(TouchTest, IgnoredTouchesGoToASiblingOrElseTheParent) {
    over.setIgnoresTouches(true);
    EXPECT_EQ(hitAt(60), "under");
    EXPECT_EQ(hitAt(120), "room");
    room.setTakesChildrensTouches(true);
    EXPECT_EQ(hitAt(60), "room");
}

TEST_F(TouchTest, EventsBubbleUntilStoppedOrConsumed) {
    std::function<void(Event&)> react = [](Event&) {};
    // Registered before the note, and calls whatever react holds at that moment.
    over.on(TOUCH_DOWN, {scope, [&](TouchEvent& press) { react(press); }});
    over.on(TOUCH_DOWN, note<TouchEvent&>("over"));
    stage().on(TOUCH_DOWN, note<TouchEvent&>("stage"));

    stage().press(1, {60, 10});
    EXPECT_EQ(read(), "over stage ");
    // The remaining listeners of the same object still run; the stage is not reached.
    react = &Event::stopPropagation;
    stage().press(2, {60, 10});
    EXPECT_EQ(read(), "over ");
    react = &Event::consume;
    stage().press(3, {60, 10});
    EXPECT_EQ(read(), "");
}

TEST_F(TouchTest, EachFingerTapsWhatItPressedAndReleased) {
    over.on(TOUCH_TAP, note<TouchEvent&>("over"));
    under.on(TOUCH_TAP, note<TouchEvent&>("under"));
    stage().press(1, {10, 10});
    stage().press(2, {120, 10});
    stage().release(2, {110, 10});
    stage().release(1, {110, 10});
    EXPECT_EQ(read(), "over ");
}

TEST_F(TouchTest, GeometryReadsBackAsSetAndBoundsIncludeHiddenChildren) {
    over.setRotation(450);
    over.setScaleX(-2);
    over.setVisible(false);
    EXPECT_EQ(over.rotation(), 450);
    EXPECT_EQ(over.scaleX(), -2);
    // 450 degrees is a quarter turn, which lays the mirrored, doubled width of 200 upwards.
    EXPECT_NEAR(room.bounds().top(), -200, 1e-9);

    const Matrix skewed{-0.5, 0.2, 0.7, 1.5, 3, 4};
    under.setMatrix(skewed);
    EXPECT_NEAR(distance(under.matrix().apply(Point{7, 9}), skewed.apply(Point{7, 9})), 0, 1e-9);
    EXPECT_NEAR(distance(over.localTo(under, under.localTo(over, {7, 9})), {7, 9}), 0, 1e-9);
}

}  // namespace
}  // namespace runtime
