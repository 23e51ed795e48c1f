/*
 * Feeds characters by placing an item at an offset from the mouth and notifying the food listener,
 * then checks mood, eyes, sounds and whether the item was eaten. Each offer stands for one
 * position of a drag, so a series of offers plays a whole approach or retreat; the last case uses
 * an ordinary drop instead.
 */
#include "core/game_data.h"
#include "play/characters/playroom.h"

namespace play {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

constexpr Point MOUTH{1, -98};

class EatingTest : public Playroom {
protected:
    void offer(InteractiveObj& item, Point fromMouth) {
        GameData::getInstance().foodListener.notify({&centred(item, MOUTH + fromMouth)});
    }

    FoodItem& food = thing<FoodItem>({500, 0});
};

TEST_F(EatingTest, EveryAnimalFollowsFoodWithItsEyesAndChewsIt) {
    for (int animal = 1; animal <= ANIMAL_COUNT; ++animal) {
        SCOPED_TRACE(animal);
        // The giraffe is set 149 lower, so that the offers measured from MOUTH suit it as well.
        Person& person = stand(animal, SPOT + Point{0, animal == A_GIRAFFE ? 149.0 : 0});
        const auto pupil = [&] { return person.child(concat("eat.eye", animal, "_1.leftBall")).localTo(person); };
        const Point lens = buildOf(animal).glassesPlace + Point{-18, 10};

        offer(food, {251, 0});
        EXPECT_EQ(person.status(), Mood::NORMAL);
        offer(food, {240, 0});
        const Point lookingRight = pupil();
        offer(food, {-240, 0});
        EXPECT_GT(lookingRight.x, pupil().x + 8);
        // The point midway between the two looks must lie close to the lens, or glasses would miss
        // the eye.
        EXPECT_LT(distance((lookingRight + pupil()) / 2, lens), 12);
        sim.wait(500);
        EXPECT_TRUE(person.child("eat.mouth.opening").isOnLastFrame());

        offer(food, {49, 0});
        EXPECT_EQ(person.status(), Mood::EAT);
        sim.wait(1300);
        EXPECT_EQ(person.status(), Mood::NORMAL);
        person.removeFromParent();
    }
}

TEST_F(EatingTest, WaitingEndsWhenTheFoodLeavesIsLetGoOrGoesToAnother) {
    Person& neighbour = stand(A_COW, SPOT + Point{200, 0});
    // The cow's mouth is 200 to the right, so this food is 200 away from it and the next offer
    // 300, which ends its waiting.
    offer(food, {});
    offer(food, {-100, 0});
    EXPECT_EQ(neighbour.status(), Mood::NORMAL);
    offer(food, {});
    food.doAction(ActionInfo::DragStop);
    EXPECT_EQ(neighbour.status(), Mood::NORMAL);

    stand(A_PIG);
    offer(food, {});
    EXPECT_TRUE(food.isEated());
    EXPECT_THAT(sounds(), Contains("FX_EAT"));
    // The cow goes on waiting for a moment: still at 450 after the pig has eaten, no longer at
    // 550.
    sim.wait(450);
    EXPECT_EQ(neighbour.status(), Mood::WAIT_EAT);
    sim.wait(100);
    EXPECT_EQ(neighbour.status(), Mood::NORMAL);
}

TEST_F(EatingTest, TreesAndHiddenCharactersEatNothing) {
    stand(A_PIG).setCloth(Cloth::TREE);
    stand(A_COW).setVisible(false);
    offer(food, {});
    EXPECT_FALSE(food.isEated());
}

TEST_F(EatingTest, ADrinkIsDrunkOnceWhileTheCharacterSwallows) {
    struct Cup final : InteractiveObj, IDrinkable {
        using InteractiveObj::InteractiveObj;
        void doDrink() override { ++sips; }
        int sips = 0;
    };
    stand(A_PIG);
    auto& cup = thing<Cup>({});
    offer(cup, {10, 0});
    offer(cup, {});
    EXPECT_EQ(cup.sips, 1);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(EatingTest, FoodDroppedAtTheMouthIsEatenAndFurtherOffIsCarried) {
    Person& pig = stand(A_PIG);
    // 60 from the mouth is too far to eat and 40 is near enough. The carried apple is dropped
    // first, before the pig starts to chew.
    auto& carried = thing(MOUTH + Point{0, 60}, {.type = TYPE_APPLE});
    auto& eaten = thing(MOUTH + Point{0, 40}, {.type = TYPE_APPLE});
    eaten.createBornInfo();
    ASSERT_TRUE(drop(carried, pig) && drop(eaten, pig));
    EXPECT_TRUE(carried.isWithin(pig));
    EXPECT_FALSE(eaten.visible());
    EXPECT_EQ(pig.status(), Mood::EAT);
}

}  // namespace
}  // namespace play
