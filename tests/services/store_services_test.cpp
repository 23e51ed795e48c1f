/*
 * Checks the services that depend on an app store: the version check, the availability flag and
 * the request for a rating. Canned network replies and dialog presses drive them, and relaunch()
 * shows what they remember from one run to the next. Replies arrive only as simulated time passes,
 * so a check before wait() sees the state without the reply.
 */
#include <gmock/gmock.h>

#include "device/settings.h"
#include "services/gp_status.h"
#include "services/rate_controller.h"
#include "services/version_checker.h"
#include "sim/simulator.h"

namespace services {
namespace {

using device::settings::STORE_ID;
using sim::Kind;
using sim::Platform;
using testing::ElementsAre;
using testing::EndsWith;

VersionChecker& checker() {
    return VersionChecker::getInstance();
}

void storeHas(sim::Simulator& game, std::string_view version) {
    game.device().network.answer("lookup", concat(R"({"results": [{"version": ")", version, R"("}]})"));
}

TEST(VersionChecker, ComparesVersionsPartByPart) {
    // Parts compare as numbers, so 10 beats 9 and "00" equals "0". When all shared parts are
    // equal, the version with more parts is the newer one, and a part that is no number ranks
    // below 1.
    EXPECT_TRUE(isNewerVersion("1.0.0", "1.0"));
    EXPECT_TRUE(isNewerVersion("1.10", "1.9"));
    EXPECT_TRUE(isNewerVersion("1.1", "1.beta"));
    EXPECT_FALSE(isNewerVersion("1.9.9", "2.0"));
    EXPECT_FALSE(isNewerVersion("1.0", "1.0.0"));
    EXPECT_FALSE(isNewerVersion("1.00", "1.0"));
}

TEST(VersionChecker, RemembersThatABuildIsLiveButNotForTheNextBuild) {
    sim::Simulator game({.platform = Platform::IOS});
    // Returns the answer right after start() and the one after the reply. The first can come only
    // from what an earlier launch saved.
    const auto launch = [&](const char* running) {
        game.device().app.versionNumber = running;
        game.relaunch();
        checker().start(STORE_ID);
        const bool atOnce = checker().isAvaliable();
        game.wait(100);
        return std::pair(atOnce, checker().isAvaliable());
    };
    storeHas(game, "1.2");
    EXPECT_EQ(launch("1.2"), std::pair(false, true));
    EXPECT_EQ(launch("1.2"), std::pair(true, true));
    // The store still has 1.2, so neither the saved answer nor the reply may vouch for 1.3.
    EXPECT_EQ(launch("1.3"), std::pair(false, false));
}

TEST(VersionChecker, OffersAnUpdateOnceWhicheverComesFirstOfHintAndReply) {
    // At 0 the hint is requested before the reply is in, at 100 after it; the dialog needs both.
    for (const Millis hintAt : {0, 100}) {
        sim::Simulator game({.platform = Platform::IOS, .language = "zh-TW"});
        storeHas(game, "99");
        // An ID with a letter in it is refused by a throw, after which a proper start() must still
        // work.
        EXPECT_THROW(checker().start("12345678x0"), std::invalid_argument);
        checker().start(STORE_ID);
        game.wait(hintAt);
        EXPECT_FALSE(game.device().dialogs.shown);
        checker().startShowHint();
        game.wait(100);
        EXPECT_EQ(game.device().dialogs.shown.value().cancel.value().label, "稍後");
        game.device().dialogs.pressOk();
        EXPECT_THAT(game.events().names(Kind::Link), ElementsAre(EndsWith(STORE_ID)));
        // The offer has been answered, so a second request in the same run shows nothing.
        checker().startShowHint();
        EXPECT_FALSE(game.device().dialogs.shown);
    }
}

TEST(StoreServices, RepliesOfTheWrongShapeChangeNothing) {
    // These cover text that is not JSON, a wrong outermost type, and fields of the wrong type,
    // such as the number 99 where a version string belongs.
    for (const char* reply : {"", "<html>", "[]", "null", R"({"results": [], "status": null})",
                              R"({"results": [{"version": 99}], "status": 0})", R"({"results": "1", "status": {}})"}) {
        SCOPED_TRACE(reply);
        {
            sim::Simulator game({.platform = Platform::IOS});
            game.device().network.answer("lookup", reply);
            checker().start(STORE_ID);
            game.wait(100);
            EXPECT_FALSE(checker().isAvaliable());
        }
        sim::Simulator game;
        GPStatus::getInstance().check();  // the bundled site says "on"
        game.wait(100);
        game.device().network.answer("gpinfo", reply);
        GPStatus::getInstance().check();
        game.wait(100);
        // The flag is read after a relaunch, so the bad reply must not have overwritten the saved
        // value either.
        game.relaunch();
        EXPECT_TRUE(GPStatus::getInstance().isAvaliable());
    }
}

TEST(RateController, AsksUntilThisVersionIsRated) {
    using Answer = RateController::Answer;
    sim::Simulator game;
    std::vector<Answer> answers;
    const auto launchAndAsk = [&] {
        game.relaunch();
        RateController::getInstance().init(STORE_ID, "the.package");
        RateController::getInstance().show({game, [&](Answer answer) { answers.push_back(answer); }});
    };
    launchAndAsk();
    game.device().dialogs.pressCancel();
    launchAndAsk();
    game.device().dialogs.pressOk();
    launchAndAsk();
    // A refusal leads to the question again at the next launch, while agreeing ends it for this
    // version. Even without a dialog the callback runs, with NotAsked.
    EXPECT_THAT(answers, ElementsAre(Answer::Later, Answer::RateNow, Answer::NotAsked));
    EXPECT_THAT(game.events().names(Kind::Link), ElementsAre(EndsWith("the.package")));

    game.device().app.versionNumber = "9.0";
    launchAndAsk();
    EXPECT_TRUE(game.device().dialogs.shown);
}

}  // namespace
}  // namespace services
