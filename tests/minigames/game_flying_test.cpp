/*
 * Plays the flying game on a simulated device and checks its hint, its moving view, its columns
 * and its crash. Helpers steer the rabbit through a wanted number of columns, while single taps
 * are used where a test needs a crash.
 */
#include "minigames/arcade.h"

namespace minigames {
namespace {

using namespace players;

class FlyingGame : public testing::Test {
protected:
    const Clip& hint() const { return game_.firstChild<Clip>()->child("startHintView"); }
    bool hasCrashed() const { return rabbit_.currentFrame() == 2; }

    // The order of these members matters: each of the later ones refers to something reached
    // through an earlier one.
    Arcade arcade_{{.language = "zh-CN"}};
    sim::Simulator& sim_ = arcade_.sim;
    GameFlying& game_ = arcade_.open<GameFlying>();
    const Clip& rabbit_ = game_.rabbit();
};

TEST_F(FlyingGame, WaitsUnderABlinkingHintAtFirstAndAfterARestart) {
    // The second round begins with the restart button and must find the same start as the first.
    for (int run = 0; run < 2; ++run) {
        sim_.wait(2000);
        EXPECT_TRUE(hint().visible());
        EXPECT_EQ(hint().currentFrame(), 2);
        EXPECT_NEAR(hint().alpha(), 0.5, 0.1);
        EXPECT_EQ(rabbit_.pose(), (Pose{.position = {576, 540}}));
        ASSERT_EQ(game_.blocks().size(), 2);
        EXPECT_EQ(game_.blocks()[0]->position(), (Point{876, 577}));
        EXPECT_EQ(game_.blocks()[1]->position(), (Point{1576, 143}));

        ASSERT_TRUE(passColumns(sim_, game_, 3));
        EXPECT_FALSE(hint().visible());
        ASSERT_TRUE(awaitResult(sim_, game_));
        tapResultButton(sim_, game_, "btnRestart");
    }
}

TEST_F(FlyingGame, TheViewFollowsUpToTheTopWhereAHangingColumnStillHits) {
    while (!hasCrashed()) {
        sim_.tap({900, 900});
        // The view holds the rabbit at mid-height while it can still move up. At the top the
        // offset is 0, and the rabbit climbs on past the edge.
        if (game_.landscape().offset().y > 0) {
            EXPECT_NEAR(rabbit_.y(), 540, 0.001);
        }
    }
    const double crashY = rabbit_.y();
    EXPECT_LT(crashY, 0);
    EXPECT_EQ(arcade_.sounds().back(), "audio/minigame/flying/hit.mp3");

    sim_.tap({900, 900});
    // The line before the tap took the earlier sounds, so silence here means that a crashed rabbit
    // ignores taps.
    EXPECT_THAT(arcade_.sounds(), testing::IsEmpty());
    EXPECT_EQ(arcade_.result(), "UI_BEST_PANEL 1 1");
    EXPECT_NEAR(rabbit_.y(), crashY + 315, 15);
}

TEST_F(FlyingGame, ColumnsTakeTurnsAndReachTheGroundOverAnEndlessLandscape) {
    for (int score = 2; score <= 14; ++score) {
        ASSERT_TRUE(passColumns(sim_, game_, score)) << score;
        const auto blocks = game_.blocks();
        for (size_t index = 1; index < blocks.size(); ++index) {
            const FlyingBlock& block = *blocks[index];
            EXPECT_NE(block.isBottom(), blocks[index - 1]->isBottom());
            // Neighbours stand 800 to 900 apart.
            EXPECT_NEAR(block.x() - blocks[index - 1]->x(), 850, 50);
            EXPECT_NEAR(block.child("grass").boundsIn(game_.landscape()).bottom(), block.isBottom() ? 1897 : 0, 0.01);
        }
        // The overlap equals the screen only if the landscape covers all of it.
        EXPECT_EQ(game_.landscape().screenBounds().intersection(stage().screen()), stage().screen());
    }
}

TEST_F(FlyingGame, AColumnTooShortForABodyHasNone) {
    FlyingBlock& block = *game_.blocks().front();
    // The limit of 75 itself still gives a body; a negative length does not.
    for (const auto& [length, hasBody] : {std::pair{74.9, false}, {75.0, true}, {-30.0, false}}) {
        block.render({900, 500}, length);
        EXPECT_EQ(block.child("body").visible(), hasBody) << length;
    }
}

}  // namespace
}  // namespace minigames
