/*
 * Checks that objects, listeners, timers and tweens may end while they are in use. Handlers remove
 * their own owners, and the diary then shows who was still called. An object dropped inside a
 * handler lives until the running event or frame is over.
 */
#include "runtime/chance.h"
#include "runtime/fixture.h"
#include "runtime/timers.h"
#include "runtime/tween.h"

namespace runtime {
namespace {

using LifetimeTest = RuntimeTest;

TEST_F(LifetimeTest, AnObjectMayDestroyItselfAndItsParentInsideAHandler) {
    Container& parent = addBox(stage(), "parent");
    Container& child = addBox(parent, "child");
    const Weak<Container> watched = child;
    child.on(TOUCH_DOWN, {child, [&] {
                              parent.removeFromParent();
                              child.removeFromParent();
                              diary += child.name() + " ";
                          }});
    parent.on(TOUCH_DOWN, {parent, [&] { diary += parent.name(); }});
    // The event still reaches the parent after the child's handler has removed both, and only then
    // are they destroyed.
    stage().press(1, {10, 10});
    EXPECT_EQ(read(), "child parent");
    EXPECT_FALSE(watched);
    stage().release(1, {10, 10});
}

TEST_F(LifetimeTest, AnObjectThatDropsItsOnlyOwnerLivesToTheEndOfTheFrame) {
    auto lonely = make<Container>();
    lonely->setName("still here");
    everyFrame({*lonely, [&, self = lonely.get()] {
                    // This ends the listener along with its owner, so three frames write the name
                    // just once, but `self` stays valid for the next line.
                    lonely.reset();
                    diary += self->name();
                }});
    waitFrames(3);
    EXPECT_EQ(read(), "still here");
}

TEST_F(LifetimeTest, ListenersMayBeEndedAndAddedWhileTheyAreWalked) {
    Scope later;
    everyFrame({scope, [&] {
                    // Cancelled before its turn, the second listener is skipped in this same
                    // frame. The one added here waits for the next.
                    later.cancel();
                    everyFrame(note("new"));
                }});
    everyFrame({later, [&] { diary += "ended "; }});
    waitFrames(1);
    EXPECT_EQ(read(), "");
    waitFrames(1);
    EXPECT_EQ(read(), "new ");
}

TEST_F(LifetimeTest, TimersAndTweensEndWithTheirOwner) {
    Container& box = addBox(stage(), "box");
    after(50, {box, [&] { diary += "timer "; }});
    // The `then` callbacks belong to the test's own scope, which lives on, so their silence shows
    // that the tweens themselves ended with the box.
    tween(box, 50, {.x = 10}, {.then = note("tween")});
    tweenValue(50, 0, 1, {box, [] {}}, {.then = note("value")});
    box.removeFromParent();
    wait(100);
    EXPECT_EQ(read(), "");
}

TEST_F(LifetimeTest, ComingAndGoingReachTheWholeSubtreeOnce) {
    const auto branch = make<Container>();
    Container& leaf = addBox(*branch, "leaf");
    leaf.on(ADDED_TO_STAGE, note<Event&>("added"));
    leaf.on(REMOVED_FROM_STAGE, note<Event&>("removed"));
    stage().addChild(*branch);
    // A change of order is neither a coming nor a going.
    branch->setChildIndex(leaf, 0);
    branch->removeFromParent();
    EXPECT_EQ(read(), "added removed ");

    // The branch leaves again while it is being added, so the leaf hears of neither.
    branch->on(ADDED_TO_STAGE, {*branch, &Container::removeFromParent});
    stage().addChild(*branch);
    EXPECT_EQ(read(), "");
}

TEST(Launch, ASecondLaunchStartsAfreshAndRepeatsTheFirst) {
    const auto run = [] {
        Launch launch(7);
        const int id = stage().add<Container>().id();
        Clock::getInstance().advanceTo(100);
        return std::tuple(id, stage().numChildren(), Clock::getInstance().frame(), chance());
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace runtime
