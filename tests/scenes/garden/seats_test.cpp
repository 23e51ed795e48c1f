#include "core/data_manager.h"
#include "scenes/garden/garden_test.h"

namespace play {
namespace {

class GardenSeats : public GardenTest {
protected:
    bool isHeard(std::string_view sound) { return game.device().speaker.volumeOf(sound).has_value(); }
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
    EXPECT_NEAR(person(A_DOG).y(), shell.y() + 275 + 230, 5);
    EXPECT_TRUE(shell.child("rope").isPlaying());

    carry(person(A_CAT), {700, 800});
    settle();
    EXPECT_FALSE(shell.child("rope").isPlaying());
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
