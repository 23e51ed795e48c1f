/*
 * Drives LogApp inside a simulated game and checks what leaves it. Two tests compare the JSON of
 * the events that arrive, where names, type codes and values travel as three parallel lists. The
 * third compares the native calls and warnings that init and logEvent cause on different devices.
 */
#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/log_app.h"
#include "sim/simulator.h"

namespace core {
namespace {

using sim::Kind;
using sim::Platform;
using testing::ElementsAre;

/// The arguments of each event that reached Firebase.
std::vector<std::string> sent(sim::Simulator& game) {
    std::vector<std::string> calls;
    for (const sim::Happening& event : game.events().take()) {
        if (event.kind == Kind::Analytics) calls.push_back(device::Value(event.arguments).toJson());
    }
    return calls;
}

TEST(LogApp, SendsNamesTypeCodesAndValuesSideBySide) {
    sim::Simulator game;
    LogApp::getInstance().logEvent("拍照");
    // A text gets code 1, a whole number 2 and the rest 3. So 2.0 is sent as a plain 2, while
    // 3000000000, beyond a 32-bit int, shares code 3 with the fraction and the boolean.
    LogApp::getInstance().logEvent("all", {{"a", "text"}, {"b", 2.0}, {"c", 0.5}, {"d", true}, {"e", 3'000'000'000}});
    GameData::getInstance().doTouBi();
    GameData::getInstance().doTouBi();
    EXPECT_THAT(sent(game), ElementsAre(R"(["拍照",[],[],[]])",
                                        R"(["all",["a","b","c","d","e"],[1,2,3,3,3],["text",2,0.5,true,3000000000]])",
                                        R"(["投币数量",["count"],[2],[1]])", R"(["投币数量",["count"],[2],[2]])"));
}

TEST(LogApp, TimesEventsInHundredthsOfASecond) {
    sim::Simulator game;
    LogApp& app = LogApp::getInstance();
    // With no timer running under this name, nothing is sent.
    app.stopTimer("visit");
    game.wait(500);
    app.startTimer("visit");
    game.wait(1235);
    app.stopTimer("visit");
    game.wait(765);
    // The first stop left the start time in place, so this one reports 1235 + 765 = 2000 ms, a
    // whole number with code 2.
    app.stopTimer("visit");
    EXPECT_THAT(sent(game), ElementsAre(R"(["visit",["time"],[3],[1.24]])", R"(["visit",["time"],[2],[2]])"));
}

TEST(LogApp, UsesTheServicesThatTheDeviceHas) {
    using Device = sim::SimDevice;
    const auto refuse = [](const auto&) -> device::Value { throw device::ExtensionError("refused"); };
    const struct {
        Platform platform;
        std::function<void(Device&)> prepare;
        std::vector<std::string> calls;
        // Cases that leave this out expect no warning. An absent Firebase gives one; an init that
        // is refused gives none and does not keep logEvent from being tried.
        size_t warnings = 0;
    } cases[] = {
        {Platform::IOS,
         [](Device& phone) { phone.flurry.isPackaged = true; },
         {"flurry.start", "firebase.init", "flurry.logEvent", "firebase.logEvent"}},
        {Platform::IOS, [](Device& phone) { phone.system.os += " x86_64"; }, {}},
        {Platform::Android,
         [&](Device& phone) { phone.natives[sim::FIREBASE].handle("init", refuse); },
         {"firebase.init", "firebase.logEvent"}},
        {Platform::Android,
         [&](Device& phone) { phone.natives[sim::FIREBASE].handle("logEvent", refuse); },
         {"firebase.init", "firebase.logEvent"}},
        {Platform::Android, [](Device& phone) { phone.natives.remove(sim::FIREBASE); }, {}, 1},
        {Platform::Desktop, [](Device& desk) { desk.flurry.isPackaged = true, desk.flurry.supported = false; }, {}},
    };
    for (const auto& [platform, prepare, calls, warnings] : cases) {
        sim::Simulator game({.platform = platform, .prepare = prepare, .start = {}});
        LogApp::getInstance().init();
        LogApp::getInstance().logEvent("返回");
        EXPECT_EQ(game.events().names(Kind::Native), calls);
        EXPECT_EQ(game.events().names(Kind::Warning).size(), warnings);
    }
}

}  // namespace
}  // namespace core
