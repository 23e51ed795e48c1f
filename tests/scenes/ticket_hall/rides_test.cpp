/*
 * Carries characters and things onto the hall's moving toys and measures how far they travel. Most
 * tests drop a rider, let the scene settle, read travelOf(), and then repeat the reading after
 * comeBackTo(), so motion must survive leaving and reopening the scene.
 */
#include "core/data_manager.h"
#include "scenes/ticket_hall/hall_test.h"

namespace play {
namespace {

class Rides : public HallTest {};

TEST_F(Rides, TheSaucerFliesWhileItIsRiddenAndThenLands) {
    // Looks the clip up on every call, so the lambda still serves after comeBackTo().
    const auto saucer = [this]() -> Clip& { return find("ui.dating.FeiDie").child("tower.content"); };
    const double perch = saucer().y();
    carry(bird(), saucer(), {0, 20});
    settle();
    EXPECT_EQ(bird().y(), 64);
    EXPECT_GT(travelOf(bird()).height, 134);
    EXPECT_THAT(sounds(), Contains("audio/dating/fupan.mp3"));

    comeBackTo(HALL);
    look(2933);
    EXPECT_GT(travelOf(bird()).height, 134);

    // The rider is taken off while the saucer is above the top edge, so the landing has to start
    // from mid-flight.
    await([&] { return saucer().y() < 0; });
    carry(bird(), {2800, 1000});
    game.wait(10'000);
    EXPECT_EQ(saucer().y(), perch) << "it parks where it stood, with its base over the shells";
    EXPECT_EQ(travelOf(saucer()).height, 0);
}

TEST_F(Rides, TheLeverRollsTheBallWithItsRiderUntilItIsThrownBack) {
    const auto ball = [this]() -> Clip& { return find("ui.dating.SwimPoolBall"); };
    const auto pullLever = [this] { tap(find("ui.dating.SwimPool").child("switcher")); };
    carry(bird(), ball(), {0, 100});
    settle();
    comeBackTo(HALL);
    pullLever();
    pullLever();  // while it moves
    // The second pull must be ignored: had it reversed the ride, the bird would not cover more
    // than 300.
    EXPECT_GT(travelOf(bird()).width, 300);

    pullLever();
    await([&] { return ball().currentFrame() == 1; });
    EXPECT_TRUE(bird().isWithin(ball()));
    EXPECT_EQ(travelOf(bird()).width, 0);

    carry(bird(), {700, 800});
    // With the bird set down first, this pull must leave it on the floor.
    pullLever();
    EXPECT_TRUE(liesOnTheFloor(bird()));
    leave();
    EXPECT_EQ(readData("dating_swim_pool_ball"), "0");
}

TEST_F(Rides, TheTrampolineKeepsEachThingBouncingAcrossLaunches) {
    const auto train = [this]() -> InteractiveObj& { return find<InteractiveObj>("ui.dating.Toy4"); };
    stand(train(), find("ui.dating.BengChuang"), {-100, -90});
    carry(bird(), find("ui.dating.BengChuang"), {40, -200});
    settle();
    const Rect bounce = travelOf(train());
    EXPECT_TRUE(between(bounce.height, 100, 450));
    EXPECT_THAT(sounds(), Contains("audio/dating/bengchuang.mp3"));

    comeBackTo(HALL);
    look(3338);
    EXPECT_NEAR(travelOf(train()).bottom(), bounce.bottom(), 0.01);
    EXPECT_NEAR(travelOf(train()).height, bounce.height, 5);
    EXPECT_GT(travelOf(bird()).height, 100);

    carry(train(), {3300, 1000});
    settle();
    EXPECT_EQ(travelOf(train()).height, 0);
}

TEST_F(Rides, ATicketThatIsRebornAboveTheTrampolineBouncesAgain) {
    carry(find("ui.dating.Ticket"), find("ui.dating.BengChuang"), {0, -200});
    comeBackTo(HALL);
    const Clip& ticket = find("ui.dating.Ticket", 3);
    carry(ticket, find("ui.dating.TicketMachine"), {-40, 130});
    look(3338);
    settle();
    // The ticket was dropped at the machine, yet is found here, so it is reborn where it lay
    // before the scene was left.
    ASSERT_TRUE(ticket.isWithin(find("ui.dating.BengChuang")));
    EXPECT_GT(travelOf(ticket).height, 100);
}

TEST_F(Rides, ADamagedRowOnTheTrampolineLeavesTheOthersTheirOwnMotion) {
    leave();
    // Each row of "objs" points into "items" by its "view" index: 0 names an unknown class, 1 is
    // Reward1 and 7 has no item.
    saveData("dating_beng_chuang", R"({"items":[{"c":"ui.dating::Gone"},{"c":"ui.rewards::Reward1","x":0,"y":-200}],
        "objs":[{"view":0,"speed":0,"maxSpeed":-2,"ty":0},{"view":1,"speed":0,"maxSpeed":-1,"ty":-120},
                {"view":7,"speed":0,"maxSpeed":-2,"ty":0}]})");
    openScene(HALL);
    EXPECT_EQ(warnings().size(), 1);
    look(3338);
    // Reward1 must keep row 1 with its ty of -120, which gives 330.5; taking over row 0 after the
    // bad item is dropped would lose that offset.
    EXPECT_NEAR(travelOf(find("ui.rewards.Reward1")).bottom(), 450.5 - 120, 0.01);
}

}  // namespace
}  // namespace play
