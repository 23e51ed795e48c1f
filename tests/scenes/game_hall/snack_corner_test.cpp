/*
 * Tests the food side of the hall: the glass counter, popcorn machine, stools, blender and juice
 * bar. Things are let go at offsets inside a fixture, fall or snap to a resting place, and are
 * measured there in the fixture's own coordinates. Most tests then reopen the hall, so that the
 * same places and counts must come out of storage. What is eaten goes through feedThePig, and the
 * cups' kinds are compared through juices.
 */
#include "scenes/game_hall/game_hall_test.h"
#include "scenes/game_hall/juice_bar.h"

namespace play {
namespace {

using game_hall::JuiceCup;

class SnackCorner : public GameHallTest {
protected:
    static constexpr Point MOUTH{0, -98};
    static constexpr Point JUG{-14, 0};

    void feedThePig(const DisplayObject& food) {
        pickUp(food);
        // The food is held at the mouth before it is let go, and settling lets the meal finish
        // before anything is checked.
        holdAt(scenePoint(person(A_PIG), MOUTH));
        letGo();
        settle();
    }

    std::vector<int> juices() const {
        std::vector<int> kinds;
        for (const DisplayObject* cup : findAll("ui.youxiting.JuiceCup")) kinds.push_back(cup->as<JuiceCup>()->kind());
        // The order in which cups are found has no meaning here, so the kinds are sorted for
        // comparison.
        std::ranges::sort(kinds);
        return kinds;
    }
};

TEST_F(SnackCorner, TheGlassCounterStandsThingsOnTheShelfBelowAndKeepsThem) {
    const Clip& counter = fixture("FoodMachine");
    InteractiveObj& donut = thing("Donut1");
    const double toBottom = donut.bounds().bottom();
    // From the donut's bottom edge when it is let go, to the same edge at rest. It overhangs a shelf by 20.
    for (const auto& [from, to] : {std::pair{-200, -116}, {-100, -100}, {-30, 32}, {50, 50}, {100, 160}}) {
        // Taking off toBottom turns a height for the bottom edge into one for the donut's origin,
        // which is what is put.
        put(donut, counter, {-60, from - toBottom});
        // An edge at -100 is 16 below the resting height of -116, within the overhang, and stays.
        // One at -30 is too far below and falls on to 32.
        EXPECT_NEAR(donut.getValidRect(counter).bottom(), to, 0.01) << from;
    }
    const Point place = donut.position();
    comeBackTo(GAME_HALL);
    EXPECT_EQ(thing("Donut1").position(), place);
    EXPECT_EQ(fixture("FoodMachine").child("container").numChildren(), 9);
}

TEST_F(SnackCorner, SweetsComeBackWhenEatenButPopcornAndJuiceAreGone) {
    for (const auto* name : {"Donut1", "Icecream3"}) {
        const InteractiveObj& sweet = thing(name);
        const Point place = scenePoint(sweet);
        sounds();
        feedThePig(sweet);
        EXPECT_THAT(sounds(), Contains("FX_EAT")) << name;
        // The reference still names the same object, so the sweet itself has come back and not a
        // copy.
        EXPECT_TRUE(sweet.visible());
        EXPECT_EQ(scenePoint(sweet), place);
    }
    feedThePig(thing("PopcornTong"));
    feedThePig(thing("JuiceCup"));
    comeBackTo(GAME_HALL);
    // One of two tubs is left, and two of three cups.
    EXPECT_EQ(count("PopcornTong"), 1);
    EXPECT_EQ(count("JuiceCup"), 2);
}

TEST_F(SnackCorner, EachPressDropsATubOfPopcornOntoTheCounter) {
    for (int press = 0; press < 5; ++press) tap(fixture("PopCornMachine").child("machine"));
    settle();
    EXPECT_THAT(sounds(), Contains("audio/youxiting/bomb.mp3").Times(5));

    comeBackTo(GAME_HALL);
    // The bounds are those of the landing area on the counter, in the tub's parent. They are
    // checked after the return, so they hold for the stored places.
    const auto fresh = [](const DisplayObject* tub) {
        return between(tub->x(), -124.1, -38) && between(tub->y(), -14.1, -8);
    };
    EXPECT_EQ(std::ranges::count_if(findAll("ui.youxiting.PopcornTong"), fresh), 5);
    // The five new ones and the two that the hall starts with.
    EXPECT_EQ(count("PopcornTong"), 7);
}

TEST_F(SnackCorner, AStoolHoldsOneCharacterOrOneThing) {
    const InteractiveObj& tub = thing("PopcornTong", 1);
    ASSERT_TRUE(tub.isWithin(fixture("PopCornDeng2")));
    put(person(A_PIG), fixture("PopCornDeng2"), {30, -40});
    // The tub had the stool first, and the pig pushes it off to the floor instead of being turned
    // away.
    EXPECT_EQ(tub.floor(), &scene());
    put(thing("Apple"), fixture("PopCornDeng1"), {-30, -20});

    comeBackTo(GAME_HALL);
    EXPECT_TRUE(person(A_PIG).isWithin(fixture("PopCornDeng2")));
    EXPECT_EQ(person(A_PIG).position(), Point{});
    EXPECT_TRUE(thing("Apple").isWithin(fixture("PopCornDeng1")));
    EXPECT_LT(distance(thing("Apple").getValidRect(fixture("PopCornDeng1")).bottomCentre(), {0, -39}), 2);
    EXPECT_EQ(count("PopcornTong"), 2);
}

TEST_F(SnackCorner, TheBlenderJuicesOneFruitAtATimeAndTheCupKeepsItsKind) {
    const Clip& blender = fixture("JuiceMachine");
    const InteractiveObj& grapes = thing("Grape");
    const Point shelf = grapes.position();
    // The orange waits in a second finger, so that it can reach the jug while the grapes are still
    // being juiced.
    pickUp(thing("Orange"), 1);
    carry(grapes, blender, JUG);
    EXPECT_EQ(blender.child("juice.juice").currentFrame(), common::Fruit::GRAPE);
    holdAt(scenePoint(blender, JUG), 1);
    letGo(1);
    settle();
    EXPECT_THAT(sounds(), Contains("audio/youxiting/juice.mp3").Times(1));
    EXPECT_EQ(blender.currentFrame(), 1);
    EXPECT_TRUE(grapes.visible());
    EXPECT_EQ(grapes.position(), shelf);
    // Refused by the busy blender, it drops onto the bar below.
    EXPECT_NEAR(thing("Orange").getValidRect(fixture("ServiceStation")).bottom(), 216, 0.01);

    put(thing("Strawberry"), blender, JUG);
    put(thing("Donut1"), blender, JUG);
    comeBackTo(GAME_HALL);
    // Three cups of kind 1 were there from the start. The grapes and the strawberry add one each,
    // the orange and the donut none.
    EXPECT_THAT(juices(), ElementsAre(1, 1, 1, common::Fruit::STRAWBERRY, common::Fruit::GRAPE));
}

TEST_F(SnackCorner, WhatIsLetGoAboveTheJuiceBarFallsOntoItAndWhatIsOnItStays) {
    const Clip& bar = fixture("ServiceStation");
    InteractiveObj& apple = thing("Apple");
    for (const auto& [from, to] : {std::pair{-100, 166}, {200, 200}}) {
        // The cast is needed because braces do not allow an int variable to narrow to double.
        stand(apple, bar, {170, double(from)});
        EXPECT_NEAR(apple.getValidRect(bar).bottom(), to, 0.01) << from;
    }
}

TEST_F(SnackCorner, WhoeverIsPutBehindTheJuiceBarStaysThere) {
    ASSERT_TRUE(person(A_DEER).isWithin(fixture("ServiceStation")));
    carry(person(A_DEER), {2300, 860});
    put(person(A_PIG), fixture("ServiceStation"), {60, 120});

    comeBackTo(GAME_HALL);
    EXPECT_EQ(person(A_DEER).floor(), &scene());
    // The pig keeps its 60 across, while its height goes from 120 to the fixed 200.
    EXPECT_LT(distance(person(A_PIG).getPointIn(fixture("ServiceStation")), {60, 200}), 0.01);
    EXPECT_THAT(*readData("youxiting_servicestation"), testing::HasSubstr(R"("persons":[{"idx":10,)"));
}

}  // namespace
}  // namespace play
