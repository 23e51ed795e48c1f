#include "core/data_manager.h"
#include "scenes/garden/garden_test.h"

namespace play {
namespace {

class GardenSeats : public GardenTest {
protected:
    bool isHeard(std::string_view sound) { return game.device().speaker.volumeOf(sound).has_value(); }
    /// How many points of a grid that moves with `rider` a press would reach it at.
    static int shownPoints(const Person& rider) {
        constexpr int STEPS = 24;
        const Rect box = rider.bounds();
        int shown = 0;
        for (int column = 0; column < STEPS; ++column) {
            for (int row = 0; row < STEPS; ++row) {
                const Point point{box.x + box.width * (column + 0.5) / STEPS, box.y + box.height * (row + 0.5) / STEPS};
                shown += stage().hitTest(rider.localToGlobal(point)).isWithin(rider);
            }
        }
        return shown;
    }

    struct SeatRef {
        const char* name;
        size_t index;
    };

    /// Seats each round's riders one by one, from the back to the front, and sees each show as much of itself beside
    /// the others as it did before anyone sat in front of it. `drop` is in the seats. Each round leaves a little more
    /// time between two riders, so that neighbours swing out of step by another amount.
    void expectEachSeenWhole(std::span<const SeatRef> seats, Point drop, double lookAt,
                             const std::vector<std::vector<int>>& rounds) {
        for (size_t round = 0; round < rounds.size(); ++round) {
            const std::vector<int>& riders = rounds[round];
            look(lookAt);
            std::vector<int> alone;
            for (size_t seat = 0; seat < seats.size(); ++seat) {
                game.waitFrames(int(13 * round));
                carry(person(riders[seat]), thing(seats[seat].name, seats[seat].index), drop);
                settle();
                alone.push_back(leastShownOverASwing(std::span(riders).subspan(seat, 1)).front());
            }
            const std::vector<int> together = leastShownOverASwing(riders);
            for (size_t seat = 0; seat < seats.size(); ++seat) {
                SCOPED_TRACE(concat("animal ", riders[seat], " on ", seats[seat].name, " ", seats[seat].index));
                EXPECT_TRUE(person(riders[seat]).isWithin(thing(seats[seat].name, seats[seat].index)));
                EXPECT_GE(together[seat], 0.97 * alone[seat]);
            }
            for (size_t seat = 0; seat < seats.size(); ++seat) carry(person(riders[seat]), {1350 + 110.0 * seat, 720});
        }
    }
    /// The fewest points that each rider shows over a whole swing, as `shownPoints` counts them.
    std::vector<int> leastShownOverASwing(std::span<const int> riders) {
        std::vector<int> least(riders.size(), std::numeric_limits<int>::max());
        for (int frame = 0; frame < 70; frame += 5) {
            for (size_t rider = 0; rider < riders.size(); ++rider) {
                least[rider] = std::min(least[rider], shownPoints(person(riders[rider])));
            }
            game.waitFrames(5);
        }
        return least;
    }
};

TEST_F(GardenSeats, EachCarriesItsRiderToItsPlaceAndKeepsItOverALaunch) {
    struct Case {
        const char* seat;
        size_t index;
        Point drop;   // in the seat
        Point place;  // in the layer that carries the rider
        int animal;
        const char* key;  // none for a seat that stores rows
    };
    const Case cases[] = {
        {"YongQuan1", 0, {50, -40}, {0, 120}, A_DOG, "huwai_yongquan1"},
        {"YongQuan2", 0, {-50, 20}, {0, 120}, A_CAT, "huwai_yongquan2"},
        {"YongQuan3", 0, {0, 0}, {0, 120}, A_PIG, "huwai_yongquan3"},
        {"TangYi", 0, {40, -80}, {0, 50}, A_FOX, "huwai_tangyi"},
        {"StoneSeat3", 0, {-75, -60}, {-31, -70}, A_COW, nullptr},
        {"QiuQian2", 0, {30, 100}, {0, 126}, A_LION, "huwai_qiuqian2"},
        {"ShengSuo2", 2, {-40, 240}, {0, 120}, A_BAT, "huwai_sheng7"},
        {"ShengSuo", 0, {40, 300}, {0, 120}, A_BIRD, "huwai_sheng1"},
    };
    EXPECT_TRUE(person(A_MOUSE).isWithin(thing("QiuQian1")));
    EXPECT_TRUE(person(A_DEER).isWithin(thing("TangYi")));
    for (const Case& each : cases) carry(person(each.animal), thing(each.seat, each.index), each.drop);
    settle();
    EXPECT_TRUE(liesOnTheFloor(person(A_DEER)));

    comeBackTo(GARDEN);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seat);
        EXPECT_TRUE(person(each.animal).isWithin(thing(each.seat, each.index)));
        EXPECT_EQ(person(each.animal).position(), each.place);
        if (each.key) {
            EXPECT_EQ(DataManager::getInstance().readData(each.key), concat(each.animal));
        }
    }
}

TEST_F(GardenSeats, TheSeesawRocksOnlyWhileBothEndsAreTaken) {
    constexpr auto SOUND = "audio/huwai/qiaoqiaoban.mp3";
    const auto plank = [this]() -> Clip& { return thing("QiaoQiaoBan").child("ban"); };
    carry(person(A_DOG), plank(), {194, -97});
    EXPECT_TRUE(liesOnTheFloor(person(A_DOG))) << "101 from the seat";
    settle();
    carry(person(A_DOG), plank(), {194, -95});
    carry(person(A_CAT), plank(), {194, 4});
    settle();
    EXPECT_TRUE(liesOnTheFloor(person(A_DOG)));
    EXPECT_EQ(plank().rotation(), 0);

    carry(person(A_PIG), plank(), {-194, 4});
    comeBackTo(GARDEN);
    look(2512);
    ASSERT_TRUE(game.waitUntil([&] { return plank().rotation() == 14; }));
    game.waitFrames(28);
    EXPECT_EQ(plank().rotation(), -14);
    game.waitFrames(1);
    EXPECT_EQ(plank().rotation(), -13);
    EXPECT_TRUE(isHeard(SOUND));

    carry(person(A_CAT), {2900, 800});
    settle();
    EXPECT_EQ(plank().rotation(), 0);
    EXPECT_FALSE(isHeard(SOUND));
    leave();
    EXPECT_EQ(DataManager::getInstance().readData("huwai_qiaoqiaoban"), concat(A_PIG, "_0"));
}

TEST_F(GardenSeats, ASwingThatLosesItsRiderComesToHangStraightAndFallsSilent) {
    constexpr auto SOUND = "audio/huwai/qiuqian.mp3";
    look(2183);
    EXPECT_TRUE(isHeard(SOUND));
    carry(person(A_MOUSE), {2100, 800});
    settle();
    EXPECT_FALSE(thing("QiuQian1").isPlaying());
    EXPECT_EQ(thing("QiuQian1").child("c").x(), 0);
    EXPECT_FALSE(isHeard(SOUND));

    comeBackTo(GARDEN);
    EXPECT_TRUE(liesOnTheFloor(person(A_MOUSE)));
}

TEST_F(GardenSeats, ANewcomerOnARopeDropsTheOldRiderToTheGround) {
    Clip& shell = thing("ShengSuo");
    carry(person(A_DOG), shell, {0, 275});
    settle();
    carry(person(A_CAT), shell, {0, 275});
    EXPECT_THAT(analytics(), Contains("拖拽到贝壳绳索上").Times(2));
    game.wait(4000);
    EXPECT_TRUE(liesOnTheFloor(person(A_DOG)));
    EXPECT_NEAR(person(A_DOG).y(), shell.y() + 240 + 230, 5);  // from the scallop's seat
    EXPECT_TRUE(shell.child("rope").isPlaying());

    carry(person(A_CAT), {700, 800});
    settle();
    EXPECT_FALSE(shell.child("rope").isPlaying());
}

/// Seven ropes hang close together under the tree, and every rider is still seen whole beside its neighbours.
TEST_F(GardenSeats, EveryRiderOnTheRopesIsSeenWholeBesideItsNeighbours) {
    const SeatRef ropes[] = {
        // from the back to the front
        {"ShengSuo2", 2}, {"ShengSuo2", 1}, {"ShengSuo", 2},  {"ShengSuo", 1},
        {"ShengSuo2", 3}, {"ShengSuo", 0},  {"ShengSuo2", 0},
    };
    // The widest first, then the rest: all nineteen that can ride, each beside others.
    expectEachSeenWhole(ropes, {0, 275}, 540,
                        {
                            {A_ELEPHANT, A_COW, A_HIPPO, A_DOG, A_LION, A_BAT, A_RACOON},
                            {A_RABBIT, A_DEER, A_MOUSE, A_ELEPHANT, A_HORSE, A_SHEEP, A_COW},
                            {A_WOLF, A_LEOPARD, A_CAT, A_RABBIT, A_PIG, A_ELEPHANT, A_DOG},
                            {A_FOX, A_MONEKY, A_BIRD, A_SHEEP, A_DEER, A_HORSE, A_HIPPO},
                        });
}

/// The pair of swings hang side by side, and two wide riders swinging towards each other still do not meet.
TEST_F(GardenSeats, BothRidersOfThePairOfSwingsAreSeenWhole) {
    const SeatRef swings[] = {{"QiuQian1", 0}, {"QiuQian2", 0}};
    expectEachSeenWhole(swings, {0, 126}, 2183,
                        {{A_ELEPHANT, A_BAT},
                         {A_BAT, A_ELEPHANT},
                         {A_COW, A_ELEPHANT},
                         {A_ELEPHANT, A_DOG},
                         {A_BAT, A_COW},
                         {A_LION, A_ELEPHANT}});
}

TEST_F(GardenSeats, AStoneKeepsAThingThatReachesAcrossItsTop) {
    const auto bottle = [this]() -> SceneItem& { return find<SceneItem>("ui.huwai.PiaoLiuPing"); };
    carry(bottle(), thing("StoneSeat2"), {24, -125});
    settle();
    EXPECT_TRUE(liesOnTheFloor(bottle()));
    EXPECT_THAT(analytics(), Contains("漂流瓶"));

    carry(bottle(), thing("StoneSeat2"), {40, -110});
    comeBackTo(GARDEN);
    EXPECT_TRUE(bottle().isWithin(thing("StoneSeat2")));
    EXPECT_LT(distance(bottle().position(), {40, -110}), 0.01);
}

}  // namespace
}  // namespace play
