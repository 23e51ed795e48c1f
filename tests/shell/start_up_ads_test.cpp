/*
 * Starts the app for several platforms and languages and compares the native calls made by the
 * time the title's music plays with an expected sequence. The calls are joined into one text, so a
 * missing, repeated or misplaced call fails the test.
 */
#include <gmock/gmock.h>

#include "shell/app.h"
#include "sim/simulator.h"

namespace shell {
namespace {

using sim::Platform;

TEST(StartUp, CallsTheNativeHalvesInOrder) {
    // Each piece ends in a space, because the loop below puts one after every call.
    const std::string consent = "ATTrackingManager.init ";
    const std::string caching = "admob.cacheOpenAd admob.cacheInterstitial admob.cacheInterstitial admob.initUnity ";
    const std::string admob = "admob.init admob.initSplash " + caching + "admob.showSplash ";
    const std::string csj = "admob.init csjios.init " + caching + "csjios.cacheFullscreen csjios.cacheVideo ";
    const std::tuple<Platform, const char*, std::string> cases[] = {
        {Platform::Android, "zh-CN", admob},     {Platform::IOS, "en-US", consent + admob},
        {Platform::IOS, "zh-CN", consent + csj}, {Platform::IOS, "zh-TW", consent + csj},
        {Platform::Desktop, "en-US", ""},
    };
    for (const auto& [platform, language, expected] : cases) {
        sim::Simulator game({.platform = platform, .language = language, .start = start});
        ASSERT_TRUE(game.waitUntil([&] { return !game.events().names(sim::Kind::Music).empty(); })) << "no title";

        std::string calls;
        for (const std::string& call : game.events().names(sim::Kind::Native)) {
            // Calls of these two are left out, so they may fall anywhere between the others.
            if (!call.starts_with("firebase") && !call.starts_with("PermissionRequest")) calls += call + " ";
        }
        EXPECT_EQ(calls, expected) << language;
    }
}

}  // namespace
}  // namespace shell
