/*
 * Pushes reports into the simulated native halves of three bridges and checks which events come
 * out, then makes calls on the bridges and checks what reaches the native side. A report is a code
 * and a level string, which a bridge turns into an event or drops. Listeners write what they get
 * into the fixture's `heard`, so they must be added before the first report.
 */
#include <gmock/gmock.h>

#include "native/admob_bridge.h"
#include "native/csj.h"
#include "native/record_audio_bridge.h"
#include "sim/simulator.h"

namespace native {
namespace {

using device::Value;
using testing::ElementsAre;
using testing::IsEmpty;

class Bridges : public testing::Test {
protected:
    // Empties `heard` first, so that an expectation after it sees the outcome of this one report
    // only. The wait gives the game time to deliver it.
    void report(std::string_view extension, device::Status status) {
        heard.clear();
        game.device().natives[extension].report(std::move(status));
        game.wait(1);
    }

    sim::Simulator game{{.platform = sim::Platform::IOS}};
    // Declared after `game`, so it is destroyed first, while the simulator still stands.
    runtime::Scope test;
    std::vector<std::string> heard;
};

TEST_F(Bridges, AdmobReportsBecomeEventsWhateverTheirLength) {
    AdmobBridge::getInstance().events.add({test, [&](const AdmobBridgeEvent& event) {
                                               heard.push_back(event.toString() + " " + event.extraData.toJson());
                                           }});
    // Fields are split at the bars, and missing ones stay empty: "AD|Rewarded|coins" has no type
    // of its own, so the type is Video and "coins" becomes the mark. A sixth field is ignored, and
    // so is whatever follows "SDK Ready".
    const std::pair<const char*, const char*> cases[] = {
        {"AD|Failed|Interstitial|no fill|inter1|surplus",
         "admob_ad_failed adType=Interstitial adMessage=no fill adMarkId=inter1 null"},
        {"AD|Rewarded|coins", "admob_ad_rewarded adType=Video adMessage= adMarkId=coins null"},
        {"AD|Dismissed", "admob_ad_dismissed adType= adMessage= adMarkId= null"},
        {"AD|BannerSize|320|50",
         R"(admob_ad_banner_size adType=Banner adMessage= adMarkId= {"height":"50","width":"320"})"},
        {"SDK Ready|AD|Loaded", "admob_sdk_ready adType= adMessage= adMarkId= null"},
    };
    for (const auto& [level, event] : cases) {
        report(sim::ADMOB, {"LOGGING", level});
        EXPECT_THAT(heard, ElementsAre(event));
    }
    // None of these may raise an event: an empty level, "AD" with no kind, a kind without an
    // event, and a level that would count if its code were LOGGING.
    for (const device::Status& noise :
         {device::Status{"LOGGING", ""}, {"LOGGING", "AD"}, {"LOGGING", "AD|Log|x"}, {"Other", "SDK Ready"}}) {
        report(sim::ADMOB, noise);
        EXPECT_THAT(heard, IsEmpty()) << noise.level;
    }
}

TEST_F(Bridges, AdmobCallsSendTheirArgumentsAsTheNativeHalfWantsThem) {
    AdmobBridge& ads = AdmobBridge::getInstance();
    game.events().clear();
    ads.showBanner("id", AdmobBridge::AD_SIZE_SMART, AdmobBridge::AD_POSITION_BOTTOM, "mark");
    ads.showAdaptiveBanner("id", AdmobBridge::AD_POSITION_TOP, "mark");
    ads.cacheInterstitial("id");
    ads.cacheVideo("id");
    ads.cacheVideo2("id", "mark", Value::List{"a"});
    ads.addTestDevice({"one", "two"});
    ads.hideBanner(true, {"mark"});
    ads.showInAppReview();  // not on iOS
    // The empty second argument is refused before anything is sent, which is why the list below
    // ends with hideBanner.
    EXPECT_THROW(ads.init("ca-app-pub-1", ""), std::invalid_argument);

    for (const auto& call : game.events().take()) heard.push_back(call.name + Value(call.arguments).toJson());
    // Arguments change order and form on the way: the mark moves ahead of size and position, and
    // omitted ones go out as empty strings. The list given to cacheVideo2 travels as JSON text,
    // that of addTestDevice as a real list, and that of hideBanner as the plain string "mark".
    EXPECT_THAT(heard, ElementsAre(R"(admob.showBanner["id","mark",6,2])", R"(admob.showAdaptiveBanner["id","mark",1])",
                                   R"(admob.cacheInterstitial["id","",""])", R"(admob.cacheVideo["id",""])",
                                   R"(admob.cacheVideo2["id","mark","[\"a\"]"])",
                                   R"(admob.addTestDevice[["one","two"]])", R"(admob.hideBanner[true,"mark"])"));
}

TEST_F(Bridges, CsjReportsAreReadByTheirFirstTwoWords) {
    CSJ::getInstance().events.add({test, [&](std::string_view event) { heard.emplace_back(event); }});
    // The pair decides, not the first word alone: "Failed Splash" still completes the splash,
    // while "Failed Video" raises nothing. An empty list here means that silence is expected.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Failed Splash 404", {"csjads_splash_complete"}},
        {"Closed Video", {"csjads_video_close"}},
        {"Closed Banner", {"csjads_fullvideo_close"}},
        {"Reward", {"csjads_video_reward"}},
        {"Failed Video", {}},
        {"Loaded", {}},
        {"", {}},
    };
    for (const auto& [level, events] : cases) {
        report(sim::CSJ, {"LOGGING", level});
        EXPECT_EQ(heard, events) << level;
    }
}

TEST_F(Bridges, TheRecorderPassesOnEveryReportButTheEndOfAReplay) {
    RecordAudioBridge& recorder = RecordAudioBridge::getInstance();
    recorder.playComplete.add({test, [&] { heard.emplace_back("complete"); }});
    recorder.status.add({test, [&](const device::Status& status) { heard.push_back(status.code + status.level); }});
    report(sim::RECORDER, {"PlayComplete", ""});
    // Exactly one entry: had the status listener been told too, "PlayComplete" would stand here as
    // well.
    EXPECT_THAT(heard, ElementsAre("complete"));
    report(sim::RECORDER, {"Logging", "volume 42"});
    EXPECT_THAT(heard, ElementsAre("Loggingvolume 42"));
}

TEST_F(Bridges, AnUnsupportedDeviceMakesNoCallEvenWithTheExtensionsPackaged) {
    game.device().system.os = "iPhone OS x86_64";
    game.events().clear();
    AdmobBridge::getInstance().showOpenAd();
    // Without a supported device each getter falls back to a fixed answer instead of asking the
    // native half.
    EXPECT_TRUE(AdmobBridge::getInstance().isInBackground());
    EXPECT_FALSE(AdmobBridge::getInstance().getScreenSize());
    EXPECT_FALSE(CSJ::getInstance().isFullscreenReady());
    EXPECT_FALSE(RecordAudioBridge::getInstance().startRecord());
    EXPECT_THAT(game.events().names(sim::Kind::Native), IsEmpty());
}

}  // namespace
}  // namespace native
