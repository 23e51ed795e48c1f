/*
 * Plays four-frame clips through MoviePlayer on the simulated clock. The callbacks write start,
 * frames and end into one string, so a single comparison shows which of them ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include "core/movie_player.h"
#include "runtime/symbol.h"
#include "sim/simulator.h"

namespace core {
namespace {

struct MoviePlayerTest : testing::Test {
    MoviePlayerTest() { art->length = 4; }

    Clip& newClip() { return stage().add<Clip>(*art); }

    /// Notes "<" for the start, each frame's number, and ">" for the end.
    MoviePlayerCallback noting(int lastWanted = 4) {
        const auto onFrame = [this, lastWanted](MoviePlayerCallback::Frame& frame) {
            notes += toText(frame.clip.currentFrame());
            // Frame 4 is the last, so goOn stays true there and the end follows. With lastWanted 3
            // it turns false on frame 3, which gives "<123" and no end.
            frame.goOn = frame.clip.currentFrame() != lastWanted || frame.clip.isOnLastFrame();
        };
        return {{test, [this] { notes += '<'; }}, {test, onFrame}, {test, [this] { notes += '>'; }}};
    }

    sim::Simulator game;
    MoviePlayer& player = MoviePlayer::getInstance();
    std::shared_ptr<Symbol> art = std::make_shared<Symbol>();
    Scope test;
    std::string notes;
};

TEST_F(MoviePlayerTest, StepsToTheEndUnlessToldToStop) {
    for (const auto& [lastWanted, expected] : {std::pair{4, "<1234>"}, {3, "<123"}}) {
        player.playMc(newClip(), noting(lastWanted));
        game.wait(1000);
        EXPECT_EQ(std::exchange(notes, {}), expected);
    }
}

TEST_F(MoviePlayerTest, AClipStartedFromACallbackWaitsForTheNextTick) {
    player.playMc(newClip(), {.onComplete = {test, [this] { player.playMc(newClip(), noting()); }}});
    // The first clip is on frame 1 at the call, so three ticks take it to frame 4 and its end. The
    // new clip reports its own frame 1 at once, but steps on a tick later.
    game.waitFrames(3);
    EXPECT_EQ(notes, "<1");
    game.waitFrames(1);
    EXPECT_EQ(notes, "<12");

    stage().removeChildren();
    game.wait(1000);
    EXPECT_EQ(notes.find('>'), std::string::npos);  // it ended with its clip
}

}  // namespace
}  // namespace core
