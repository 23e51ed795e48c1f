/*
 * Plays the catching game on a simulated device: the rabbit's movement, the reach of its basket,
 * the effect of a bomb and the reuse of fallen objects. To get an exact situation, a test holds
 * the objects in the air and then places some of them at the basket itself.
 */
#include <set>

#include "minigames/arcade.h"

namespace minigames {
namespace {

using namespace players;

class CatchingGame : public testing::Test {
protected:
    /// Waits until `wanted` holds for what is in the air. It is all held still far above the basket meanwhile.
    template <class Wanted>
    void holdUntil(Wanted wanted) {
        ASSERT_TRUE(sim_.waitUntil([&] {
            // Repeated at each check, because new objects arrive with a speed of their own.
            for (EggOrBomb* object : game_.falling()) object->speedY = 0;
            return wanted(game_.falling());
        }));
    }

    Arcade arcade_;
    sim::Simulator& sim_ = arcade_.sim;
    GamePickEggs& game_ = arcade_.open<GamePickEggs>();
};

TEST_F(CatchingGame, TheRabbitFollowsMovesOnlyAndStaysOnTheScreen) {
    const double start = game_.rabbit().x();
    sim_.down({300, 500});
    sim_.waitFrames(2);
    EXPECT_EQ(game_.rabbit().x(), start);

    sim_.move({start + 100, 500});
    sim_.waitFrames(1);
    // One frame covers 60 of the 100 units to the finger.
    EXPECT_NEAR(game_.rabbit().x(), start + 60, 0.001);
    sim_.move({5, 500});
    sim_.waitFrames(12);
    // The finger is at 5, but the rabbit stops at 100. With 0.4 of the distance left after each
    // frame, twelve frames leave about 0.00002 of it.
    EXPECT_NEAR(game_.rabbit().x(), 100, 0.1);
}

TEST_F(CatchingGame, CatchesWithinReachOfTheBasket) {
    // The reach ends between 59 and 61 sideways, and between 89 and 91 up or down. The scores add
    // up over the cases.
    const std::pair<Point, int> cases[] = {{{61, 0}, 0}, {{0, -91}, 0}, {{-59, 89}, 1}, {{59, -89}, 2}};
    for (const auto& [away, score] : cases) {
        holdUntil([](const auto& objects) { return !objects.empty() && !objects.back()->isBomb; });
        game_.falling().back()->setPosition(game_.catchPoint() + away);
        sim_.waitFrames(1);
        EXPECT_EQ(game_.score(), score);
    }
    EXPECT_THAT(arcade_.sounds(), testing::Each("audio/minigame/eggs/got.mp3"));
}

TEST_F(CatchingGame, ABombStopsEverythingAndOnlyNewerEggsOfItsTickScore) {
    holdUntil([](const auto& objects) {
        const size_t count = objects.size();
        // The three newest must be egg, bomb, egg, from older to newer.
        return count >= 3 && !objects[count - 3]->isBomb && objects[count - 2]->isBomb && !objects[count - 1]->isBomb;
    });
    const auto objects = game_.falling();
    for (size_t back = 1; back <= 3; ++back) objects[objects.size() - back]->setPosition(game_.catchPoint());
    sim_.waitFrames(1);
    EXPECT_EQ(arcade_.sounds().back(), "audio/yongchi/bomb1.mp3");

    const size_t inTheAir = game_.falling().size();
    const double x = game_.rabbit().x();
    sim_.drag({300, 500}, {1600, 500});
    // The newest egg scored before the bomb ended the tick, and the older egg was not reached.
    EXPECT_EQ(arcade_.result(), "UI_BEST_PANEL 1 1");
    EXPECT_EQ(game_.falling().size(), inTheAir);
    EXPECT_EQ(game_.rabbit().x(), x);

    tapResultButton(sim_, game_, "btnRestart");
    sim_.waitFrames(1);
    EXPECT_EQ(game_.rabbit().currentFrame(), 1);
    EXPECT_EQ(game_.falling().size(), 1);
}

TEST_F(CatchingGame, ReusesWhatHasFallen) {
    std::set<int> seen;
    for (int score = 1; score <= 40; ++score) {
        ASSERT_TRUE(catchEggs(sim_, game_, score));
        for (const EggOrBomb* object : game_.falling()) seen.insert(object->id());
    }
    // Forty catches with fewer than 30 different ids are possible only if objects are used again.
    EXPECT_LT(seen.size(), 30);
}

}  // namespace
}  // namespace minigames
