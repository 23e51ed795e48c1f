/*
 * Puts things on holders by real drags and checks who keeps them, where they settle and what a
 * relaunch restores. A holder stores its contents apart from the floor's list, so the tests look
 * for things lost, doubled or brought back from the defaults. A relaunch builds the scene anew, so
 * things are looked up again after it.
 */
#include "core/data_manager.h"
#include "core/game_data.h"
#include "play/holders/escalator.h"
#include "play/objects/floating.h"
#include "play/objects/wearables.h"
#include "play/test_floor.h"
#include "runtime/library.h"

namespace play {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using HoldersTest = TestFloor;

TEST_F(HoldersTest, ASurfaceLetsThingsFallOntoItAndStaysEmptyOnceEmptied) {
    open({{"test.Desk", 600, 700}, {"test.Toy", 1000, 900}, {"test.Bubble", 1100, 900}});
    carry(the("test.Toy"), {650, 400});
    EXPECT_EQ(placeOf(the("test.Toy")), (Point{650, 670}));
    carry(the("test.Bubble"), {550, 600});
    EXPECT_EQ(placeOf(the("test.Bubble")).y, 40);

    // Both things leave, the default cake too. The desk must then save an empty list, or the
    // relaunch would bring a second cake.
    carry(the("test.Toy"), {1000, 900});
    carry(the("test.Cake"), {1000, 1000});
    relaunch();
    ASSERT_THAT(all("test.Cake"), SizeIs(1));
    EXPECT_EQ(placeOf(the("test.Cake")), (Point{1000, 1000}));
}

TEST_F(HoldersTest, ATowerOnADeskSurvivesAndCanBeTakenApartFromTheTop) {
    open({{"test.Desk", 600, 700},
          {"test.Block", 900, 900, Band::Normal, "a"},
          {"test.Block", 1000, 950, Band::Normal, "b"},
          {"test.Toy", 1100, 900}});
    const auto blocks = all("test.Block");
    // Resting heights add up: a block reaches 40 below its origin, so "a" rests at 660; its top is
    // 40 above that, so "b" rests at 580 and the toy, which reaches 30, at 510.
    carry(*blocks[0], {700, 600});
    carry(*blocks[1], {700, 570});
    carry(the("test.Toy"), {700, 500});
    relaunch();

    EXPECT_EQ(placeOf(the("test.Toy")), (Point{700, 510}));
    EXPECT_TRUE(the("test.Toy").isWithin(*all("test.Block").at(1)));
    carry(the("test.Toy"), {1000, 900});
    EXPECT_EQ(placeOf(*all("test.Block").at(1)), (Point{700, 580}));
}

TEST_F(HoldersTest, BlocksWhoseListsHoldEachOtherStillLoadAndTheCopyIsLeftOut) {
    DataManager::getInstance().saveData("block_a", R"([{"c":"test.Block","id":"block_b"}])");
    DataManager::getInstance().saveData("block_b", R"([{"c":"test.Block","id":"block_a"}])");
    // The floor loads "block_a", whose list brings "block_b", whose list asks for "block_a" again;
    // that third block is left out.
    DataManager::getInstance().saveData("floor", R"([{"c":"test.Block","x":900,"y":900,"assetId":"block_a"}])");
    open({});
    EXPECT_THAT(all("test.Block"), SizeIs(2));
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("left out")));
}

TEST_F(HoldersTest, EatenFoodIsRebornWhereItWasFirstPickedUpUnlessThatPlaceIsGone) {
    open({{"test.Desk", 600, 700}, {"ui.base.Person", 1100, 1000, Band::Normal, "Person12"}});
    const Weak<InteractiveObj> cake = the("test.Cake");
    // drag() and not carry(), whose wait would last until the cake is back.
    sim.drag(placeOf(*cake), {1100, 900});
    EXPECT_FALSE(cake->visible());
    sim.wait(2000);
    EXPECT_TRUE(cake->isShown());
    EXPECT_EQ(placeOf(*cake), (Point{450, 670}));

    carry(*cake, {300, 1000});
    // The cake now lies on the floor, but it was first picked up from the desk. With the desk gone
    // it has nowhere to be reborn, so the weak reference ends up empty.
    SceneItem& desk = *floor->sceneItems().front();
    floor->removeItem(desk);
    desk.removeFromParent();
    carry(*cake, {1100, 900});
    EXPECT_FALSE(cake);
}

TEST_F(HoldersTest, ASeatTurnsOutItsRiderForANewcomerAndKeepsThatOne) {
    open({{"test.Stool", 600, 800}, {"ui.base.Person", 1000, 900, Band::Normal, "Person12"}});
    EXPECT_EQ(placeOf(Person::getPerson(A_PIG)), (Point{600, 810}));
    // {30, -30} from the stool is 42 units off, within its reach of 60, so the lion gets the seat
    // and the pig, its default rider, goes to the floor.
    carry(Person::getPerson(A_LION), {630, 770});
    relaunch();

    EXPECT_EQ(placeOf(Person::getPerson(A_LION)), (Point{600, 810}));
    EXPECT_FALSE(Person::getPerson(A_LION).floor());
    EXPECT_EQ(Person::getPerson(A_PIG).floor(), floor);
}

TEST_F(HoldersTest, ACharacterThatTwoRecordsClaimIsInOnePlace) {
    open({{"ui.base.Person", 3000, 900, Band::Normal, "Person10"}, {"test.Stool", 600, 800}});
    // The one item is the stool: the pig sits on it, and holdsCharacter() finds it there even with
    // the stool out of view.
    EXPECT_THAT(floor->sceneItems(), SizeIs(1));
    lookAt(2000);
    EXPECT_TRUE(floor->holdsCharacter(Person::getPerson(A_PIG)));
    EXPECT_FALSE(floor->holdsCharacter(Person::getPerson(A_LION)));
}

TEST_F(HoldersTest, AThingThrownOffACulledHolderLandsInItsPlace) {
    open({{"test.Desk", 600, 700}});
    InteractiveObj& cake = the("test.Cake");
    cake.moveByAndRelease({0, 300});
    // The desk goes out of view while the cake is still on its way; it has to land at 670 + 300 =
    // 970 all the same.
    lookAt(2000);
    sim.wait(2000);
    lookAt(0);
    EXPECT_EQ(cake.floor(), floor);
    EXPECT_EQ(placeOf(cake), (Point{450, 970}));
}

TEST_F(HoldersTest, AHangerHandsOutItsGarmentSwapsItAndADeskKeepsItsCostume) {
    open({{"test.Desk", 600, 700}, {"test.Rack", 1000, 600}, {"ui.clothesstore.Cloth", 1100, 950}});
    const auto costumes = [&] {
        std::vector<int> ids;
        for (auto* garment : all("ui.clothesstore.Cloth")) ids.push_back(garment->as<Cloth>()->clothId());
        return ids;
    };
    carry(the("ui.clothesstore.Cloth"), {1000, 600});
    // The floor's garment went onto the hook, and the hook's own, 21, came off it.
    EXPECT_EQ(costumes(), std::vector{21});
    carry(the("ui.clothesstore.Cloth"), {700, 600});
    relaunch();
    EXPECT_EQ(costumes(), std::vector{21});

    sim.drag({1000, 600}, {1100, 950});
    sim.drag({1000, 600}, {900, 950});  // the hook is empty now
    EXPECT_THAT(costumes(), SizeIs(2));
}

TEST_F(HoldersTest, ABenchPushesNeighboursAsideAndOffItsEnd) {
    open({{"test.Bench", 600, 800}, {"test.Toy", 1000, 900}, {"test.Toy", 1100, 900}, {"test.Cake", 1200, 900}});
    const auto toys = all("test.Toy");
    carry(*toys[0], {620, 750});
    carry(*toys[1], {685, 750});
    // The cake pushes the first toy from 620 to 665, only 20 short of the second, which is pushed
    // on in turn, past the end, and lands on the floor.
    carry(the("test.Cake"), {600, 750});
    EXPECT_EQ(placeOf(*toys[0]), (Point{665, 757}));
    EXPECT_EQ(toys[1]->floor(), floor);
}

TEST_F(HoldersTest, ASlotHandsOutItsBalloonAndTakesItBack) {
    library().bind<BingFangBalloon>("ui.bingfang.BingFangBalloon1", "p1");
    open({{"test.Bubbles", 600, 500}});
    const Clip& slot = floor->sceneItems().front()->child("p1");
    sim.drag({600, 500}, {900, 700});
    sim.wait(3000);
    EXPECT_FALSE(slot.visible());
    carry(the("ui.bingfang.BingFangBalloon1"), {600, 700});
    // The slot shows its own balloon again and the loose one is gone, so the balloon is not
    // doubled.
    EXPECT_TRUE(slot.visible());
    EXPECT_THAT(all("ui.bingfang.BingFangBalloon1"), IsEmpty());
}

TEST_F(HoldersTest, AnEscalatorCarriesACharacterAwayAndBringsItBack) {
    const LineVo way{{0, 0}, {200, -200}};
    library().bind<AutoEscalator>("test.Stair", StairPath{{way}, {{way.pt2, way.pt1}}});
    library().bind<BaseEscalator>("test.Escalator", EscalatorZones{.personX2 = 50});
    open({{"test.Escalator", 600, 900}, {"ui.base.Person", 1000, 900, Band::Normal, "Person12"}});
    std::vector<int> storeys;
    GameData::getInstance().escalatorPersonListener.addListener(
        {*this, [&](const EscalatorRide& ride) { storeys.push_back(ride.floor); }});

    Person& lion = Person::getPerson(A_LION);
    carry(lion, {620, 920});
    // The ride up ends at {600 + 200, 900 - 200}. The lion is still inside the escalator there,
    // which is how ancestor() finds it.
    EXPECT_EQ(placeOf(lion), (Point{800, 700}));
    lion.ancestor<BaseEscalator>()->handleAutoPerson(lion, 1);
    sim.wait(2000);
    EXPECT_EQ(placeOf(lion), (Point{800, 800}));
    EXPECT_EQ(lion.floor(), floor);
    EXPECT_EQ(storeys, std::vector{1});
}

}  // namespace
}  // namespace play
