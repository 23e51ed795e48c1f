/*
 * Plays the native ad halves of a simulated device and checks which ad the policy picks, when the
 * app is muted and when its callbacks run. Phone brings the app past its splash; the tests then
 * set what each network answers as ready, make requests or returns to the app, and report the ads
 * closed. Requests on one Phone build on each other, because the choice depends on the turns
 * before it, so each case gets a new Phone.
 */
#include <gmock/gmock.h>

#include "core/sound_ctrller.h"
#include "device/settings.h"
#include "services/admob_controller.h"
#include "services/csj_ios.h"
#include "services/version_checker.h"
#include "sim/simulator.h"

namespace services {
namespace {

using sim::Platform;

/// A device whose ads are set up and whose splash is over.
class Phone : public sim::Simulator {
public:
    // With isLive false the version checker is not started, so the policy sees a build not known
    // to be live. Events are cleared last, so that request() reads no calls left over from the
    // splash.
    explicit Phone(Platform platform, std::string language = "en-US", bool isLive = true)
        : Simulator({.platform = platform, .language = std::move(language)}) {
        if (isLive) VersionChecker::getInstance().start(device::settings::STORE_ID);
        policy.init();
        CSJIOS::getInstance().init({});
        policy.showSplash({});
        wait(2000);
        events().clear();
    }

    sim::NativeHalf& admob() { return device().natives[sim::ADMOB]; }
    static bool isMute() { return SoundCtrller::getInstance().fxVolume() == 0; }

    /// Makes one request and closes whatever it shows: A for AdMob, U for Unity, C for CSJ, or - for nothing.
    char request() {
        int resumed = 0;
        policy.showInter({}, {*this, [&] { ++resumed; }});
        const auto calls = events().take(sim::Kind::Native);
        // Only the last native call counts; anything other than the three show calls is taken as
        // nothing shown.
        const std::string last = calls.empty() ? "" : calls.back();
        const char shown = last == "admob.showInterstitial"  ? 'A'
                           : last == "admob.showUnityAds"    ? 'U'
                           : last == "csjios.showFullscreen" ? 'C'
                                                             : '-';
        // While an ad is up, the app is silent and the callback is held back. When nothing is
        // shown, the callback must already have run inside showInter().
        EXPECT_EQ(isMute(), shown != '-');
        EXPECT_EQ(resumed, shown == '-' ? 1 : 0);

        if (shown == 'A') admob().report({"LOGGING", "AD|Dismissed|Interstitial|inter1"});
        if (shown == 'U') admob().report({"LOGGING", "AD|Dismissed|Unity"});
        if (shown == 'C') device().natives[sim::CSJ].report({"LOGGING", "Closed Fullscreen"});
        // The close report takes effect only after time moves on; from then on both paths must
        // have resumed exactly once.
        wait(1);
        EXPECT_FALSE(isMute());
        EXPECT_EQ(resumed, 1);
        return shown;
    }

    // The open ad is due 100 ms after the return: at 99 ms the app must still be audible, and one
    // millisecond later exactly one show call must have been made.
    bool showsOpenAdOnReturn() {
        background();
        foreground();
        wait(99);
        EXPECT_FALSE(isMute());
        wait(1);
        return std::ranges::count(events().take(sim::Kind::Native), "admob.showOpenAd") == 1;
    }

    AdmobController& policy = AdmobController::getInstance();
};

TEST(AdPolicy, InterstitialsTakeTurnsAndMuteTheAppWhileTheyAreUp) {
    struct Case {
        Platform platform;
        const char* language;
        bool isLive;
        std::string ready;
        const char* shown;
    };
    // With AdMob and Unity ready, every third turn goes to Unity: A, A, U. If Unity is not ready,
    // AdMob fills its turn, as "AAAAAAAA" shows. If AdMob cannot be used, because it is not ready
    // or the build is not live, three requests stay empty before Unity gets the fourth. CSJ takes
    // every turn on iOS in zh-CN when ready, but not in zh-TW.
    const Case cases[] = {
        {Platform::Android, "en-US", true, "AU", "AAUAAUAA"},  {Platform::Android, "zh-CN", true, "UC", "---U---U"},
        {Platform::Android, "en-US", true, "A", "AAAAAAAA"},   {Platform::IOS, "en-US", true, "AUC", "AAUAAUAA"},
        {Platform::IOS, "en-US", false, "AU", "---U---U"},     {Platform::IOS, "zh-CN", true, "AUC", "CCCCCCCC"},
        {Platform::IOS, "zh-CN", true, "AU", "AAUAAUAA"},      {Platform::IOS, "zh-TW", true, "AUC", "AAUAAUAA"},
        {Platform::Desktop, "en-US", true, "AUC", "--------"},
    };
    for (const auto& [platform, language, isLive, ready, expected] : cases) {
        Phone phone(platform, language, isLive);
        const auto has = [&, ready = ready](char kind) { return ready.find(kind) != ready.npos; };
        const char* placement = platform == Platform::Android ? "Interstitial_Android" : "Interstitial_iOS";
        phone.admob().answer("isInterstitialReady", has('A'));
        // Unity is ready only for the placement of the running platform; a question about the
        // other one gets no.
        phone.admob().handle("isUnityAdsReady",
                             [&](const auto& asked) { return has('U') && asked.at(0) == placement; });
        phone.device().natives[sim::CSJ].answer("isFullscreenReady", has('C'));

        std::string shown;
        while (shown.size() < 8) shown += phone.request();
        EXPECT_EQ(shown, expected) << language << " with " << ready;
    }
}

TEST(AdPolicy, AReturnToTheAppBringsAnOpenAdUnlessSomethingSpeaksAgainstIt) {
    // Builds a step that shows and closes one interstitial and then waits. With the 1 ms in
    // request() and the 100 ms before an open ad, pauses of 800 and 1200 put the return's ad about
    // 901 and 1301 ms after the close, so the quiet time must end between these.
    const auto afterAnAd = [](Millis pause) {
        return [pause](Phone& phone) {
            phone.admob().answer("isInterstitialReady", true);
            phone.request();
            phone.wait(pause);
        };
    };
    struct Case {
        const char* what;
        Platform platform;
        bool isLive;
        std::function<void(Phone&)> before;
        bool shows;
    };
    const auto nothing = [](Phone&) {};
    const auto ownScreen = [](Phone& phone) { phone.admob().answer("isInBackground", false); };
    // In the last case no network is ready, so request() returns '-', and yet the next return
    // stays without an ad. The std::function drops the char that request() returns.
    const Case cases[] = {
        {"Android", Platform::Android, true, nothing, true},
        {"iOS, which cannot tell an ad's screen", Platform::IOS, true, ownScreen, true},
        {"an ad's own screen", Platform::Android, true, ownScreen, false},
        {"not live yet", Platform::IOS, false, nothing, false},
        {"desktop", Platform::Desktop, true, nothing, false},
        {"just after an ad", Platform::Android, true, afterAnAd(800), false},
        {"well after an ad", Platform::Android, true, afterAnAd(1200), true},
        {"after a request that showed nothing", Platform::Android, true, &Phone::request, false},
    };
    for (const auto& [what, platform, isLive, before, shows] : cases) {
        SCOPED_TRACE(what);
        Phone phone(platform, "en-US", isLive);
        phone.admob().answer("isOpenAdReady", true);
        before(phone);
        EXPECT_EQ(phone.showsOpenAdOnReturn(), shows);
        EXPECT_EQ(phone.isMute(), shows);
        // Reported in the cases without an ad too, where it must leave the sound on.
        phone.admob().report({"LOGGING", "AD|Dismissed|Open"});
        phone.wait(1);
        EXPECT_FALSE(phone.isMute());
    }
}

TEST(AdPolicy, ASplashThatEndsTwiceStartsTheAppOnce) {
    sim::Simulator game({.platform = Platform::IOS});
    int starts = 0;
    AdmobController::getInstance().init();
    AdmobController::getInstance().showSplash({game, [&] { ++starts; }});
    CSJIOS::getInstance().init({game, [&] { starts += 10; }});
    game.device().natives[sim::ADMOB].report({"LOGGING", "AD|SplashComplete"});
    game.device().natives[sim::CSJ].report({"LOGGING", "Failed Splash"});
    game.wait(1);
    // The two callbacks add 1 and 10, so 11 proves that each ran exactly once; a repeat would give
    // 12 or 21.
    EXPECT_EQ(starts, 11);
}

}  // namespace
}  // namespace services
