/*
 * Checks what the mini-games have in common: the stored best score, the result page, the back
 * button, the status bar, and packages that come late or not at all. It also puts the games
 * through an extremely long frame and through whole runs on two screen shapes. Each test works on
 * an Arcade, which opens a game and reads its display; relaunching the simulator shows what was
 * really saved.
 */
#include "core/assets_manager.h"
#include "core/data_manager.h"
#include "minigames/arcade.h"

namespace minigames {
namespace {

using namespace players;
using testing::Contains;
using testing::IsEmpty;

TEST(MiniGame, ComparesTheScoreWithWhateverIsStored) {
    const struct {
        const char* stored;
        const char* result;
        const char* storedAfter;
        size_t warnings;
    } cases[] = {
        {"", "UI_BEST_PANEL 2 2", "2", 0},     {"1", "UI_BEST_PANEL 2 2", "2", 0},
        {"2", "UI_RESULT_PANEL 2 2", "2", 0},  {"30\n", "UI_RESULT_PANEL 2 30", "30", 0},
        {" 7", "UI_RESULT_PANEL 2 7", "7", 0}, {"\t1 ", "UI_BEST_PANEL 2 2", "2", 0},
        {"30x", "UI_BEST_PANEL 2 2", "2", 1},  {"99999999999", "UI_BEST_PANEL 2 2", "2", 1},
    };
    // One match is worth 2 points. Spaces and line ends around a stored number are accepted, and
    // it is written back without them. Text that is no number, or one too large, counts as no
    // score and gives a warning. An equal score is not a new best.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Arcade arcade;
        // Needs the device of the arcade, and must be stored before the run ends and compares the
        // scores.
        saveData("game_lianliankan_score", c.stored);
        ASSERT_TRUE(matchPair(arcade.sim, arcade.open<GameLianLianKan>()));
        const std::string result = arcade.result();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(arcade.sounds().back() == "audio/minigame/win.mp3", result.starts_with("UI_BEST_PANEL"));
        EXPECT_EQ(readData("game_lianliankan_score"), c.storedAfter);
        EXPECT_EQ(arcade.warnings().size(), c.warnings);
    }
}

TEST(MiniGame, TheResultPageCoversTheBackButtonUntilARestart) {
    Arcade arcade({.width = 1024, .height = 768});
    auto& game = arcade.open<GameLianLianKan>();
    // Nothing is stored here, and 0 points do not beat that, so it is not the page for a new best.
    EXPECT_EQ(arcade.result(), "UI_RESULT_PANEL 0 0");
    tapBackButton(arcade.sim, game);
    // Stops the test here if the game has gone, since the lines below still use the reference.
    ASSERT_FALSE(arcade.isGameGone());

    tapResultButton(arcade.sim, game, "btnRestart");
    tapBackButton(arcade.sim, game);
    EXPECT_TRUE(arcade.isGameGone());
    // Leaving the game also releases its package.
    EXPECT_FALSE(AssetsManager::getInstance().getAsset("game_lianliankan"));
}

TEST(MiniGame, PlaysOnWithAllOfItsFieldInSightWhenTheWindowChanges) {
    Arcade arcade({.width = 2520, .height = 1080});
    auto& game = arcade.open<GameLianLianKan>();
    // From a very wide window to a narrow one while the game is open, so the layout has to be
    // fitted again.
    arcade.sim.resize(800, 600);
    for (const auto* part : {"scoreView", "btnBack"}) {
        EXPECT_TRUE((Rect{0, 0, 800, 600}).contains(arcade.bar().child(part).localToGlobal())) << part;
    }
    EXPECT_TRUE(reachLevel(arcade.sim, game, 2));
    tapBackButton(arcade.sim, game);
    EXPECT_TRUE(arcade.isGameGone());
}

TEST(MiniGame, GamesHandOnTheStatusBar) {
    Arcade arcade;
    auto& linking = arcade.open<GameLianLianKan>();
    const int bar = arcade.bar().id();
    EXPECT_TRUE(arcade.bar().child("timeView").visible());
    ASSERT_TRUE(matchPair(arcade.sim, linking));
    EXPECT_EQ(arcade.scoreText(), "2");
    tapBackButton(arcade.sim, linking);

    arcade.open<GameFlying>();
    // The same bar object moves to the next game, which has to hide the time and reset the score
    // that the last one left.
    EXPECT_EQ(arcade.bar().id(), bar);
    EXPECT_FALSE(arcade.bar().child("timeView").visible());
    EXPECT_EQ(arcade.scoreText(), "0");
    EXPECT_THAT(arcade.sim.events().names(sim::Kind::Analytics), testing::IsSupersetOf({"玩连连看", "玩飞行游戏"}));
}

TEST(MiniGame, ShowsTimeRoundedUpAndNeverNegative) {
    Arcade arcade;
    GameStatusBar& bar = *arcade.open<GameFlying>().firstChild<GameStatusBar>();
    // Times are in milliseconds: 61,001 is just over 61 seconds and is shown as 62, that is 1:02.
    for (const auto& [time, text] : {std::pair{20'000, "0:20"}, {61'001, "1:02"}, {1, "0:01"}, {-1500, "0:00"}}) {
        bar.setTime(time);
        EXPECT_EQ(arcade.timeText(), text);
    }
}

TEST(MiniGame, CanBeLeftWhenItsPackageNeverComes) {
    Arcade arcade;
    arcade.sim.device().files.hide(packageFile("game_picegg"));
    // Inserted rather than opened, because open would wait for the package that never comes.
    auto& game = arcade.insert<GamePickEggs>();
    arcade.sim.wait(1000);
    EXPECT_EQ(arcade.warnings().size(), 1);
    tapBackButton(arcade.sim, game);
    EXPECT_TRUE(arcade.isGameGone());
}

TEST(MiniGame, ReleasesAPackageThatComesTooLate) {
    Arcade arcade;
    // The game is removed at once, while its package is still on the way.
    arcade.insert<GameFlying>().removeFromParent();
    arcade.sim.wait(1000);
    EXPECT_FALSE(library().find("game-flying"));
    // A game that never really began is not reported as played.
    EXPECT_THAT(arcade.sim.events().names(sim::Kind::Analytics), testing::Not(Contains("玩飞行游戏")));
}

TEST(MiniGame, EveryGameOutlivesAVeryLongFrame) {
    Arcade arcade;
    // Moves the clock on by ten minutes in one step, far longer than a run lasts.
    const auto stall = [&] { Clock::getInstance().advanceTo(now() + 600'000); };
    const auto restartAndLeave = [&](MiniGame& game) {
        // Fails on the text "no result" as well, so a run that never ends is caught here.
        ASSERT_EQ(arcade.result().substr(0, 3), "UI_");
        tapResultButton(arcade.sim, game, "btnRestart");
        arcade.sim.wait(500);
        tapBackButton(arcade.sim, game);
        EXPECT_TRUE(arcade.isGameGone());
    };

    // The time runs out while the second level is being dealt: the deal must not wake the game again.
    auto& linking = arcade.open<GameLianLianKan>();
    // Two matches clear the four cards of the first level and bring 4 points.
    ASSERT_TRUE(matchPair(arcade.sim, linking) && matchPair(arcade.sim, linking));
    ASSERT_TRUE(arcade.sim.waitUntil([&] { return linking.level() == 2; }));
    stall();
    // Gives the interrupted deal time to finish, which is when it could wake the game.
    arcade.sim.wait(3000);
    EXPECT_EQ(arcade.result(), "UI_BEST_PANEL 4 4");
    EXPECT_EQ(arcade.timeText(), "0:00");
    restartAndLeave(linking);

    auto& flying = arcade.open<GameFlying>();
    // The flight begins only with a tap; without it the game would stay under its hint and the run
    // would not end.
    arcade.sim.tap({960, 540});
    stall();
    restartAndLeave(flying);

    auto& catching = arcade.open<GamePickEggs>();
    arcade.sim.wait(1000);
    stall();
    // The long frame does not end this run, so a bomb has to.
    catchBomb(arcade.sim, catching);
    restartAndLeave(catching);
    EXPECT_THAT(arcade.warnings(), IsEmpty());
}

/// Each game from start to end, with fingers and with a mouse, on the narrowest and the widest screen.
class WholeRun : public testing::TestWithParam<sim::Setup> {
protected:
    /// `play` scores and then lets the run end; `lose` lets it end with fewer points.
    template <class Game, class Play, class Lose>
    void playTwoLaunches(Play play, Lose lose) {
        Game& game = arcade_.open<Game>();
        play(game);
        ASSERT_TRUE(awaitResult(sim_, game));
        // Read after the result has come, when the score no longer changes.
        const int best = game.score();
        ASSERT_EQ(arcade_.result(), concat("UI_BEST_PANEL ", best, " ", best));

        tapResultButton(sim_, game, "btnRestart");
        EXPECT_EQ(arcade_.scoreText(), "0");
        // Must score less than the first run, or the page for a new best would appear.
        lose(game);
        ASSERT_TRUE(awaitResult(sim_, game));
        ASSERT_EQ(arcade_.result(), concat("UI_RESULT_PANEL ", game.score(), " ", best));
        tapResultButton(sim_, game, "btnBack");
        EXPECT_TRUE(arcade_.isGameGone());

        sim_.relaunch();
        // The game from before the relaunch must not be used any more. The best score can now come
        // only from storage.
        Game& again = arcade_.open<Game>();
        lose(again);
        ASSERT_TRUE(awaitResult(sim_, again));
        EXPECT_EQ(arcade_.result(), concat("UI_RESULT_PANEL ", again.score(), " ", best));
        EXPECT_THAT(arcade_.warnings(), IsEmpty());
    }

    Arcade arcade_{GetParam()};
    sim::Simulator& sim_ = arcade_.sim;
};

TEST_P(WholeRun, Linking) {
    // To lose, it is enough to do nothing: the time runs out with 0 points.
    playTwoLaunches<GameLianLianKan>([&](auto& game) { EXPECT_TRUE(reachLevel(sim_, game, 3)); }, [](auto&) {});
}

TEST_P(WholeRun, Flying) {
    playTwoLaunches<GameFlying>([&](auto& game) { EXPECT_TRUE(passColumns(sim_, game, 8)); },
                                [&](auto&) {
                                    // A single tap starts the flight, and the rabbit then falls
                                    // without passing the first columns.
                                    sim_.tap({500, 400});
                                });
}

TEST_P(WholeRun, Catching) {
    playTwoLaunches<GamePickEggs>(
        [&](auto& game) {
            EXPECT_TRUE(catchEggs(sim_, game, 15));
            catchBomb(sim_, game);
        },
        [&](auto& game) { catchBomb(sim_, game); });
}

// The shapes are 4:3 and 7:3, so the game is fitted once by its width and once by its height.
INSTANTIATE_TEST_SUITE_P(On, WholeRun,
                         testing::Values(sim::Setup{.platform = sim::Platform::IOS, .width = 2048, .height = 1536},
                                         sim::Setup{.platform = sim::Platform::Desktop, .width = 1680, .height = 720}),
                         [](const auto& info) { return info.index == 0 ? "Tablet" : "WideDesktop"; });

}  // namespace
}  // namespace minigames
