/*
 * Checks two gates that hold the app back at its start, one for the network and one for the
 * tracking consent, by counting callbacks in simulated time.
 */
#include <gtest/gtest.h>

#include "services/att.h"
#include "services/network_detector.h"
#include "sim/simulator.h"

namespace services {
namespace {

TEST(NetworkDetector, OpensOnceAtTheFirstAnswerOrAfterFiveSeconds) {
    // An answer opens the gate 10 ms after the network is up, as in 3000 to 3010. A network that
    // returns at 7000 is too late: the gate has opened at 5000 and must not call again.
    const std::pair<Millis, Millis> networkUpAndGateOpen[] = {{0, 10}, {3000, 3010}, {7000, 5000}};
    for (const auto& [networkUp, gateOpen] : networkUpAndGateOpen) {
        sim::Simulator game;
        std::string calls;
        const auto listen = [&](const char* name) {
            NetworkDetector::getInstance().addListener({game, [&, name] { calls += concat(name, now(), " "); }});
        };
        game.device().network.setOnline(networkUp == 0);
        listen("A");
        listen("B");
        game.wait(networkUp);
        game.device().network.setOnline(true);
        game.wait(10'000 - networkUp);
        listen("C");
        // The later listener B is called before A, and C, added to an open gate, is called at
        // once.
        EXPECT_EQ(calls, concat("B", gateOpen, " A", gateOpen, " C10000 "));
    }
}

TEST(ATT, WaitsForTheAnswerOnIOSAndGoesOnOnce) {
    sim::Simulator game({.platform = sim::Platform::IOS});
    sim::NativeHalf& consent = game.device().natives[sim::TRACKING];
    // A log line is not an answer, so a whole minute passes without a call.
    consent.reportOn("init", {"LOGGING", "asking"});
    int calls = 0;
    ATT::getInstance().onReady({game, [&] { ++calls; }});
    game.wait(60'000);
    EXPECT_EQ(calls, 0);

    consent.report({"Message", ""});
    consent.report({"Message", ""});
    game.wait(1);
    EXPECT_EQ(calls, 1);
}

TEST(ATT, GoesOnAtOnceWithNobodyToAsk) {
    for (const auto platform : {sim::Platform::IOS, sim::Platform::Android, sim::Platform::Desktop}) {
        sim::Simulator game(
            {.platform = platform, .prepare = [](auto& phone) { phone.natives.remove(sim::TRACKING); }});
        int calls = 0;
        ATT::getInstance().onReady({game, [&] { ++calls; }});
        // There is no wait before this check: the callback must run inside onReady().
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace services
