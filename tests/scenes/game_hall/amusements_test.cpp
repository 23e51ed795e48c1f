/*
 * Plays with the hall's basket machine, benches, book and lever through simulated touches, and
 * checks both what is shown and what is kept. A ball's fall decides the score text, which is
 * stored with the balls that lie in the machine. To tell stored state from living objects, the
 * tests leave and reopen the hall, or launch the game afresh, and then look everything up again.
 */
#include "books/collection_page.h"
#include "runtime/drawing.h"
#include "scenes/game_hall/game_hall_test.h"

namespace play {
namespace {

class Amusements : public GameHallTest {
protected:
    static constexpr auto BALL = "ui.bcgc.Basketball1";

    Clip& machine() const { return fixture("BasketMachine"); }
    std::string score() const { return machine().child<TextField>("scoreTxt").text(); }
};

TEST_F(Amusements, ABallInLineWithTheBasketScoresAsItPassesTheRing) {
    const Clip& ball = find(BALL);
    put(ball, machine(), {60, -200});
    // 60 from the middle is out of line, so the ball drops to 61 without scoring. From 40 it
    // scores and comes to rest in the middle, at 0.
    EXPECT_LT(distance(ball.position(), {60, 61}), 0.01);
    EXPECT_EQ(score(), "000");

    carry(ball, machine(), {-40, -200});
    game.waitFrames(1);
    EXPECT_EQ(score(), "000");
    pickUp(ball);  // out of the air
    holdAt({400, 800});
    letGo();
    settle();
    EXPECT_EQ(score(), "000");

    put(ball, machine(), {40, -200});
    EXPECT_EQ(ball.position(), (Point{0, 61}));
    put(ball, machine(), {0, 0});
    // Neither the miss nor the ball caught in the air may sound, so two counts just the scoring
    // drops.
    EXPECT_THAT(sounds(), Contains("audio/youxiting/basketball.mp3").Times(2));

    carry(ball, {400, 800});
    comeBackTo(GAME_HALL);
    EXPECT_EQ(score(), "002");
    // Five balls less the one carried off to the floor.
    EXPECT_EQ(machine().child("container").numChildren(), 4);
}

TEST_F(Amusements, TheMachineShowsAStoredScoreAndStartsAfreshFromADamagedOne) {
    const auto enterWith = [&](const char* record) {
        leave();
        saveData("youxiting_basketmachine", record);
        openScene(GAME_HALL);
        return std::pair(score(), findAll(BALL).size());
    };
    EXPECT_THAT(enterWith(R"({"items":[],"score":1000})"), testing::Pair("1000", 0));
    EXPECT_THAT(enterWith(R"({"items":[],"score":"many"})"), testing::Pair("000", 0));  // only the score is lost
    // A record cut short is dropped whole, so the five balls return as well.
    EXPECT_THAT(enterWith(R"({"items":[],"score":)"), testing::Pair("000", 5));
    EXPECT_EQ(warnings().size(), 2);
}

TEST_F(Amusements, EachBenchKeepsItsOwnSitters) {
    put(person(A_PIG), fixture("ChangDeng", 0), {150, -30});
    put(thing("Cake4"), fixture("ChangDeng", 1), {100, -60});
    // The second round reads what was stored after a restore, where a doubled cake would show.
    for (int visit = 0; visit < 2; ++visit) {
        comeBackTo(GAME_HALL);
        EXPECT_TRUE(person(A_PIG).isWithin(fixture("ChangDeng", 0)));
        EXPECT_TRUE(thing("Cake4").isWithin(fixture("ChangDeng", 1)));
        EXPECT_EQ(count("Cake4"), 1);
    }
    EXPECT_EQ(readData("youxiting_changedeng3"), "[]");
}

TEST_F(Amusements, TheBookInTheToyBoxIsFoundOnce) {
    constexpr auto BOOK = "book";
    tap(scene().child(BOOK));
    EXPECT_TRUE(books::CollectionPage::getInstance().isBookGot(4));
    game.relaunch();
    openScene(GAME_HALL);
    EXPECT_FALSE(scene().findChild(BOOK));
}

TEST_F(Amusements, AFingerReachesEverythingThatMoves) {
    for (SceneItem* item : scene().sceneItems()) {
        for (const InteractiveObj* each : park::allIn<InteractiveObj>(*item)) {
            bringIntoView(*each);
            EXPECT_NO_THROW(touchPoint(*each)) << each->classPath();
        }
    }
    tap(scene().child("lever"));
    EXPECT_TRUE(scene().child("lever").isPlaying());
}

}  // namespace
}  // namespace play
