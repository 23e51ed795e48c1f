/*
 * Checks the order in which Listener calls its listeners and the times that Ticker hands out. The
 * ears add their letters to a shared string, so a broadcast reads as a word.
 */
#include <gmock/gmock.h>

#include "core/ticker.h"
#include "sim/simulator.h"

namespace core {
namespace {

struct Ear : Owner {
    Ear(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void hear() {
        heard += letter;
        // Emptied before it runs, so a second turn in the same broadcast does not repeat the
        // changes.
        if (const auto once = std::exchange(then, {})) once();
    }
    Callback<> handler() { return {*this, &Ear::hear}; }

    std::string& heard;
    char letter;
    std::function<void()> then;
};

struct ListenerTest : testing::Test {
    std::string broadcast() {
        channel.broadcast();
        return std::exchange(heard, {});
    }

    Listener<> channel{"TEST"};
    std::string heard;
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(ListenerTest, CallsEachListenerOnceByPriority) {
    channel.addListener(a.handler());
    channel.addListener(b.handler());
    channel.addListener(c.handler(), 1);
    // handler() builds an equal callback each time, so the channel knows this one already: a is
    // neither added twice nor raised to priority 2, which would give "acb".
    channel.addListener(a.handler(), 2);
    EXPECT_EQ(broadcast(), "cab");

    channel.removeAll();
    EXPECT_EQ(broadcast(), "");
}

TEST_F(ListenerTest, MayBeChangedDuringABroadcast) {
    channel.addListener(a.handler());
    channel.addListener(b.handler());
    a.then = [&] {
        channel.removeListener(b.handler());
        channel.removeListener(a.handler());
        channel.addListener(a.handler());
        channel.addListener(c.handler(), 1);  // whose turn is over
    };
    // The removed b loses its turn, while a, added again behind the current position, gets a
    // second one.
    EXPECT_EQ(broadcast(), "aa");
    EXPECT_EQ(broadcast(), "ca");
}

TEST(Ticker, MeasuresFromFrameToFrameAndSkipsAPause) {
    sim::Simulator game({.start = {}});
    Ticker& ticker = Ticker::getInstance();
    Scope test;
    std::vector<Millis> ticks;
    ticker.addListener({test, [&](const TickInfo& tick) { ticks.push_back(tick.dt); }});

    game.wait(100);
    ticker.init();
    game.waitFrames(2);
    ticker.setPaused(true);
    game.wait(1000);
    ticker.setPaused(false);
    game.waitFrames(1);
    // init() comes at 100 ms and the frames at 125 and 167. The pause lasts until 1167, and the
    // frame at 1208 measures 41 from there, not 1041.
    EXPECT_THAT(ticks, testing::ElementsAre(25, 42, 41));
}

}  // namespace
}  // namespace core
