/*
 * Starts simulated games and reads two things from the singletons: which art and voice language a
 * device language leads to, and how the launch count survives a relaunch through a JSON file on
 * disk.
 */
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/lang_data.h"
#include "sim/simulator.h"

namespace core {
namespace {

TEST(GameData, ArtAndVoicesChooseTheirLanguagesSeparately) {
    for (const auto& [language, art, voice] :
         {std::tuple{"en-US", 1, 1}, {"zh-CN", 2, 2}, {"zh-TW", 3, 2}, {"zh-HK", 1, 2}}) {
        sim::Simulator game({.language = language});
        EXPECT_EQ(GameData::getInstance().lang, art) << language;
        EXPECT_EQ(LangData::getInstance().lang, voice) << language;
    }
}

TEST(GameData, CountsLaunchesWhateverTheStoreHolds) {
    sim::Simulator game;
    game.relaunch();
    EXPECT_EQ(GameData::getInstance().playCount, 2);

    // A launch adds one to a usable count, so 4 gives 5. A missing version or a text count starts
    // again at 1, and 2147483647 stays, since one more would overflow an int.
    for (const auto& [stored, count] : {std::pair{R"({"version":"9","count":4})", 5},
                                        {R"({"count":4})", 1},
                                        {R"({"version":"1","count":"x"})", 1},
                                        {R"({"version":"1","count":2147483647})", 2147483647}}) {
        game.device().disk.write("stores/kelmarafrolvane_playcount.json", stored);
        game.relaunch();
        EXPECT_EQ(GameData::getInstance().playCount, count) << stored;
    }
}

}  // namespace
}  // namespace core
