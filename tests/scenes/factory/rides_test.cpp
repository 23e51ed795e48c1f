/*
 * Puts characters and things on the factory's flying pads, rocket and trampoline mats and checks
 * how these move, whom they keep and what a return to the scene restores. A pad rises under a
 * rider and sinks when left, the rocket loops while someone is aboard, and a mat bounces what
 * lands on its oval. Most checks first let the motion settle; those about boarding in mid-motion
 * hold the character by hand instead. The second book depends on who sits on which pad.
 */
#include "books/collection_page.h"
#include "scenes/factory/factory_test.h"

namespace play {
namespace {

class FactoryRides : public FactoryTest {
protected:
    // Heights of the moving part; y grows downwards, so the smaller value is the higher place.
    static constexpr double RESTING = 118.9;
    static constexpr double HOVERING = -8;

    using FactoryTest::FactoryTest;

    Clip& pad(int number) const { return find(concat("ui.bcgc.SmallFlyDian", number)).child("person"); }
    // Waits until the pad has come to rest, so a caller finds it hovering.
    void seat(int animal, int number) {
        carry(person(animal), pad(number), {0, -60});
        settle();
    }
    static bool hasBook() { return books::CollectionPage::getInstance().isBookGot(2); }
};

/// On a screen of this width, 1080 high.
class PadsBesideTheBooth : public FactoryRides, public testing::WithParamInterface<double> {
protected:
    PadsBesideTheBooth() : FactoryRides({.width = GetParam()}) {}
};

/// The pads stand about the photo booth, not before it: the tallest and the widest rider of each, hovering, leave
/// the whole of the booth's stage in sight.
TEST_P(PadsBesideTheBooth, NoRiderHidesAnyOfTheStage) {
    const Clip& booth = find("ui.bcgc.PaiZhaoTing");
    for (int number = 1; number <= 4; ++number) {
        for (const int animal : {A_RABBIT, A_ELEPHANT}) {
            seat(animal, number);
            // Without this check a rider who had fallen off would hide nothing and pass.
            ASSERT_TRUE(person(animal).isWithin(pad(number))) << animal << " on " << number;
            ASSERT_NEAR(pad(number).y(), HOVERING, 0.01);
            look(scenePoint(booth).x);
            // Probes a grid of 50 by 36 points, 8 apart, in the booth's own coordinates. The view
            // is moved there first because the hit test works on the screen.
            for (double x = -248; x < 151; x += 8) {
                for (double y = 100; y < 381; y += 8) {
                    const Point point = booth.localToGlobal({x, y});
                    ASSERT_FALSE(stage().hitTest(point).isWithin(person(animal)))
                        << animal << " on " << number << " at " << x << ", " << y;
                }
            }
        }
    }
}

// At a height of 1080 these are 16:9, 4:3 and 21:9.
INSTANTIATE_TEST_SUITE_P(EveryShape, PadsBesideTheBooth, testing::Values(1920.0, 1440.0, 2520.0));

TEST_F(FactoryRides, APadHoversWhileItIsRiddenAndThenLands) {
    seat(A_FOX, 1);
    EXPECT_THAT(sounds(), Contains("audio/bengchuang/fly.mp3"));
    EXPECT_NEAR(pad(1).y(), HOVERING, 0.01);

    // The newcomer takes the seat and the fox drops to the floor.
    seat(A_PIG, 1);
    EXPECT_TRUE(liesOnTheFloor(fox()));
    comeBackTo(FACTORY);
    settle();
    EXPECT_TRUE(person(A_PIG).isWithin(pad(1)));
    EXPECT_NEAR(pad(1).y(), HOVERING, 0.01);

    carry(person(A_PIG), {1800, 800});
    settle();
    EXPECT_NEAR(pad(1).y(), RESTING, 0.01);
    EXPECT_EQ(travelOf(pad(1)).height, 0);
}

TEST_F(FactoryRides, APadThatIsBoardedWhileItSinksRisesAgain) {
    seat(A_FOX, 1);
    pickUp(fox());
    // Makes sure the pad is caught on its way down, or the rest would show nothing new.
    ASSERT_TRUE(between(pad(1).y(), HOVERING + 1, RESTING - 1));
    holdAt(scenePoint(pad(1), {0, -40}));
    letGo();
    settle();
    EXPECT_TRUE(fox().isWithin(pad(1)));
    EXPECT_NEAR(pad(1).y(), HOVERING, 0.01);
}

TEST_F(FactoryRides, TheBookIsFoundWhenTheLastAnimalIsOnItsOwnPad) {
    seat(A_DOG, 4);
    seat(A_RABBIT, 2);
    seat(A_CAT, 1);
    // Fills the last pad, but with the wrong animal: the third belongs to A_MONEKY.
    seat(A_FOX, 3);
    EXPECT_FALSE(hasBook());
    seat(A_MONEKY, 3);
    EXPECT_TRUE(hasBook());
}

TEST_F(FactoryRides, ASetThatIsOnlyRestoredFindsNoBook) {
    leave();
    // The dog stands in the booth at the first visit; emptying that record keeps it from being in
    // two places.
    saveData("bcgc_paizhaoting", "[]");
    // The full set that earns the book when seated by hand, here written straight into the records
    // of pads 1 to 4.
    for (int number = 0; const int animal : {A_CAT, A_RABBIT, A_MONEKY, A_DOG}) {
        saveData(concat("bcgc_qi_dian", ++number), concat(animal));
    }
    openScene(FACTORY);
    EXPECT_TRUE(person(A_DOG).isWithin(pad(4)));
    EXPECT_FALSE(hasBook());
}

TEST_F(FactoryRides, TheRocketLoopsUntilItsLastRiderHasLeft) {
    const auto rocket = [this]() -> Clip& { return find("ui.bcgc.QiLuoJia"); };
    const auto deck = [&]() -> Clip& { return rocket().child("ani").firstChild<Clip>()->child("person"); };
    carry(fox(), rocket(), {-80, 0});
    EXPECT_GT(travelOf(fox()).height, 200);
    pickUp(person(A_PIG));
    holdAt({2167, 900});
    holdAt(scenePoint(deck(), {80, -100}));
    letGo();

    comeBackTo(FACTORY);
    // The fox is still aboard, so the rocket has to go on.
    carry(person(A_PIG), {1700, 800});
    EXPECT_GT(travelOf(fox()).height, 200);

    carry(fox(), {1800, 1000});
    EXPECT_EQ(rocket().child("ani").currentFrame(), 2);  // it finishes its loop
    // Back on the resting frame the rocket has stopped, and boarding must start it again.
    await([&] { return rocket().child("ani").currentFrame() == 1; });
    carry(fox(), rocket());
    EXPECT_GT(travelOf(fox()).height, 200);
}

TEST_F(FactoryRides, EachMatBouncesWhatIsOnItsOvalAndKeepsItApart) {
    const auto big = [this](int index) -> Clip& { return find("ui.bcgc.BengChuangDianBig", index); };
    const auto small = [this]() -> Clip& { return find("ui.bcgc.BengChuangDianSmall"); };
    // Just past the edge of the oval, so the fox lands on the floor; ten units further up it stays
    // on the mat.
    carry(fox(), big(1), {0, 110});
    EXPECT_TRUE(liesOnTheFloor(fox()));
    carry(fox(), big(1), {0, 100});
    stand(ball(), big(3), {280, 0});
    stand(block(3), small(), {0, 60});

    comeBackTo(FACTORY);
    EXPECT_TRUE(fox().isWithin(big(1)));
    EXPECT_TRUE(ball().isWithin(big(3)));
    EXPECT_TRUE(block(3).isWithin(small()));
    EXPECT_THAT(readData("bcgc_bcd5").value_or(""), testing::HasSubstr("JiMu3"));
    look(4221);
    EXPECT_TRUE(between(travelOf(block(3)).height, 25, 260));
}

}  // namespace
}  // namespace play
