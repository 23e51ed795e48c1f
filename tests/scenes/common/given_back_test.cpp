#include "play/characters/person.h"
#include "play/objects/wearables.h"
#include "support/park_test.h"

namespace play {
namespace {

class GivenBack : public support::ParkTest {
protected:
    /// Whether it lies in front of the character, and a finger can find it and take it away again.
    void expectInReach(const DisplayObject& thing, const Person& giver) {
        ASSERT_TRUE(liesOnTheFloor(*thing.as<SceneItem>()));
        ASSERT_EQ(thing.parent(), giver.parent());
        EXPECT_GT(thing.parent()->childIndex(thing), giver.parent()->childIndex(giver));
        EXPECT_EQ(&pickUp(thing), &thing);
        letGo();
    }
};

TEST_F(GivenBack, AWornHatOrGlassesThatMakeWayLandInSight) {
    struct Case {
        int scene;
        int animal;
        const char* newcomer;  ///< it comes off this
        const char* worn;      ///< and this comes away
        Point face;
    };
    const Case cases[] = {
        {1, A_BIRD, "ui.dating.YiJia1", "ui.hats.Hat3", {-20, -170}},
        {7, A_CAT, "ui.glasses.Glass7", "ui.glasses.Glass1", {-15, -170}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.worn);
        openScene(each.scene);
        Person& animal = person(each.animal);
        if (!liesOnTheFloor(animal)) carry(animal, {1700, 1000});
        settle();
        const Clip& source = find(each.newcomer);
        carry(source.findChild("body.hat") ? source.child("body.hat") : source, animal, each.face);
        settle();
        ASSERT_EQ(findAll(each.worn).size(), 1);
        expectInReach(find(each.worn), animal);
    }
}

TEST_F(GivenBack, AHatRefusedByTheTreeLandsInSight) {
    openScene(5);
    Person& deer = person(A_DEER);
    carry(deer, {1700, 750});
    settle();
    carry(find("ui.juesebanyan.TreeClothSuit").child("cloth"), deer, {0, -60});
    settle();
    ASSERT_EQ(deer.cloth(), Cloth::TREE);
    const Clip& hat = find("ui.hats.Hat29");
    carry(hat, deer, {-13, -180});
    settle();
    EXPECT_EQ(deer.cloth(), Cloth::TREE);
    expectInReach(hat, deer);
}

/// Whether the one behind wears the tree costume, and so shakes the new hat off instead of giving back its own.
class MakingWay : public GivenBack, public testing::WithParamInterface<bool> {};

/// The hat that makes way falls for longer than a moment, past the feet of a neighbour standing just in front, and
/// must not be taken by it: that neighbour would give back its own hat in turn.
TEST_P(MakingWay, AFallingHatIsNotWornByTheNeighbourInFront) {
    const bool tree = GetParam();
    openScene(5);
    Person& behind = person(A_PIG);
    Person& front = person(A_MOUSE);
    carry(behind, {960, 913});
    settle();
    if (tree) {
        carry(find("ui.juesebanyan.TreeClothSuit").child("cloth"), behind, {0, -60});
        settle();
        ASSERT_EQ(behind.cloth(), Cloth::TREE);
    }
    carry(front, {910, 1013});
    settle();
    const int worn = behind.wardrobe().outfit().hat;
    ASSERT_EQ(front.wardrobe().outfit().hat, 6);

    carry(find("ui.hats.Hat29"), behind, {-10, -170});
    settle();
    EXPECT_EQ(behind.wardrobe().outfit().hat, tree ? worn : 29);
    EXPECT_EQ(front.wardrobe().outfit().hat, 6);
    EXPECT_THAT(findAll("ui.hats.Hat6"), testing::IsEmpty());
    const char* fallen = tree ? "ui.hats.Hat29" : "ui.hats.Hat7";
    ASSERT_EQ(findAll(fallen).size(), 1);
    EXPECT_TRUE(liesOnTheFloor(find<SceneItem>(fallen)));
}

INSTANTIATE_TEST_SUITE_P(ReplacedOrRefused, MakingWay, testing::Bool());

}  // namespace
}  // namespace play
