/*
 * Follows a visitor through the hall's entrance: the ticket booth, the ticket machine with its two
 * gates, the balloons, the gift cannons and the fence. A ticket makes a full circle from the booth
 * into the machine's mouth and back to its old place, with the gates opening on the way. The
 * accessors search the scene on each call, so they stay usable after comeBackTo and openScene.
 * Points given to carry and stand along with a target are in that target's coordinates.
 */
#include "core/data_manager.h"
#include "scenes/ticket_hall/hall_test.h"

namespace play {
namespace {

class Entrance : public HallTest {
protected:
    static constexpr Point MOUTH{-40, 130};

    Clip& booth() const { return find("ui.dating.TicketStation"); }
    Clip& machine() const { return find("ui.dating.TicketMachine"); }
    InteractiveObj& ticket() const { return find<InteractiveObj>("ui.dating.Ticket", 1); }  // the one on top
    // A gate at rest shows frame 1 of its animation, so a later frame means that it is moving or
    // open.
    bool swings(size_t gate) const { return find("ui.dating.ZhaMen", gate).child("ani").currentFrame() > 1; }
};

TEST_F(Entrance, ATicketOpensBothGatesAndReturnsToTheBooth) {
    for (int visit = 1; visit <= 2; ++visit) {  // the second finds the gates stored before their machine
        SCOPED_TRACE(visit);
        EXPECT_EQ(machine().currentFrame(), 1);
        InteractiveObj& eaten = ticket();
        const Point home = eaten.position();
        carry(eaten, machine(), MOUTH);
        EXPECT_FALSE(eaten.visible());
        // The ticket vanishes at once, but the gates must not move until the machine has had time
        // to react.
        EXPECT_FALSE(swings(0));
        EXPECT_THAT(analytics(), Contains("门票放入兔子机器"));

        settle();
        EXPECT_TRUE(swings(0) && swings(1));
        EXPECT_EQ(machine().currentFrame(), 2);
        EXPECT_TRUE(eaten.visible() && eaten.isWithin(booth()));
        // The exact old position matters, as the next visit takes a ticket from the same pile.
        EXPECT_EQ(eaten.position(), home);

        game.wait(5000);
        // The gates close by themselves within five seconds.
        EXPECT_FALSE(swings(0) || swings(1));
        comeBackTo(HALL);
    }
}

TEST_F(Entrance, TheMachineEatsOnlyTicketsAndOnlyWithItsMouth) {
    InteractiveObj& missed = ticket();
    // The mouth is a small target: 85 below it the machine ignores even a ticket. The toy is then
    // let go right at the mouth, to show that the kind of thing counts too.
    carry(missed, machine(), MOUTH + Point{0, 85});
    carry(find("ui.dating.Toy4"), machine(), MOUTH);
    settle();
    EXPECT_TRUE(liesOnTheFloor(missed));
    EXPECT_EQ(machine().currentFrame(), 1);
}

TEST_F(Entrance, TheBoothKeepsItsClerksAndTheThingsOnItsCounter) {
    EXPECT_TRUE(rabbit().isWithin(booth()));
    carry(rabbit(), {1900, 900});
    auto& train = find<InteractiveObj>("ui.dating.Toy4");
    stand(train, booth(), {-60, 100});
    // The counter has two levels. On the left, at x -60, the train rests at 215; on the right, at
    // x 120, it rests higher, at 183.
    EXPECT_NEAR(train.getValidRect(booth()).bottom(), 215, 0.01);
    stand(train, booth(), {120, 100});
    EXPECT_NEAR(train.getValidRect(booth()).bottom(), 183, 0.01);
    carry(bird(), booth(), {-50, 150});
    settle();

    comeBackTo(HALL);
    EXPECT_TRUE(liesOnTheFloor(rabbit()));
    EXPECT_TRUE(bird().isWithin(booth()));
    // The bird was let go at y 150 and must be restored at 203, where it came to rest.
    EXPECT_LT(distance(bird().position(), {-50, 203}), 0.01);
    EXPECT_TRUE(find("ui.dating.Toy4").isWithin(booth()));
    EXPECT_EQ(findAll("ui.dating.Ticket").size(), 4);
}

TEST_F(Entrance, ADamagedBoothStartsAfresh) {
    leave();
    // This parses as JSON, but the id is text where a number belongs. One warning follows, and the
    // booth starts with its own clerk and tickets.
    saveData("dating_ticket_station", R"({"person":[{"id":"five"}],"items":[]})");
    openScene(HALL);
    EXPECT_EQ(warnings().size(), 1);
    EXPECT_TRUE(rabbit().isWithin(booth()));
    EXPECT_EQ(findAll("ui.dating.Ticket").size(), 4);
}

TEST_F(Entrance, EachBalloonFloatsAwayAndCanBeTiedBack) {
    const Clip& bunch = find("ui.dating.RBubbles");
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        const Clip& slot = bunch.child(concat("b", number));
        // Held weakly because tying the balloon back removes it and shows the slot again, after
        // which a plain reference would be left dangling.
        const Weak<InteractiveObj> balloon = pickUp(slot);
        EXPECT_EQ(balloon->classPath(), concat("ui.dating.RBubble", number));
        holdAt({2400, 300});
        letGo();
        settle();
        EXPECT_FALSE(slot.visible());
        // A balloon rises instead of falling and stops with its top edge 10 below the top of the
        // scene.
        EXPECT_NEAR(balloon->getValidRect(scene()).top(), 10, 0.01);

        carry(*balloon, slot);
        EXPECT_TRUE(slot.visible());
        EXPECT_TRUE(findAll(concat("ui.dating.RBubble", number)).empty());
    }
}

TEST_F(Entrance, EachCannonScattersTwentyEightRewardsTowardsTheOther) {
    const auto rewards = [this] {
        auto things = scene().sceneItems();
        // Rewards come in several classes, so they are told apart from other things by the start
        // of their class path.
        std::erase_if(things, [](const SceneItem* thing) { return !thing->classPath().starts_with("ui.rewards."); });
        return things;
    };
    for (const int side : {0, 1}) {
        const Clip& cannon = find("ui.dating.GiftCannon", side);
        const size_t before = rewards().size();
        tap(cannon);
        game.wait(1000);
        // A tap during the shot must not start another; the exact count of 28 below would catch
        // it.
        tap(cannon);  // in the middle of the shot
        game.wait(4000);
        const auto landed = rewards();
        EXPECT_EQ(landed.size(), before + 28);
        // Looks at the newest rewards alone, which relies on sceneItems listing later arrivals
        // last. Side 0 shoots to the right and side 1 to the left.
        for (const SceneItem* reward : std::span(landed).subspan(before)) {
            EXPECT_EQ(reward->x() > cannon.x(), side == 0);
        }
    }
    comeBackTo(HALL);
    EXPECT_EQ(rewards().size(), 56);
}

TEST_F(Entrance, ACupLetGoBehindAFencePostStillShowsMostOfItself) {
    struct Post {
        const char* fence;
        Point foot;
    };
    // Each foot is a point in the coordinates of its fence. Going behind it means a smaller y: 120
    // behind 52, -110 is 52, -230.
    const Post posts[] = {
        {"ui.dating.ZhaJiTou1", {52, -110}}, {"ui.dating.ZhaJiTou1", {-44, 52}}, {"ui.dating.ZhaJiTou1", {-116, 232}},
        {"ui.dating.ZhaJiTou", {-84, -110}}, {"ui.dating.ZhaJiTou", {4, 52}},    {"ui.dating.ZhaJiTou", {98, 232}},
    };
    auto& cup = find<InteractiveObj>("ui.shiwai.Cup");  // the smallest thing in the hall
    for (const auto& [fence, foot] : posts) {
        for (const double behind : {20, 70, 120}) {
            SCOPED_TRACE(concat(fence, " post at ", foot.x, ", cup ", behind, " behind its foot"));
            stand(cup, find(fence), foot - Point{0, behind});
            ASSERT_TRUE(liesOnTheFloor(cup));
            bringIntoView(cup);
            EXPECT_GT(shownShare(cup), 0.5);
        }
    }
}

}  // namespace
}  // namespace play
