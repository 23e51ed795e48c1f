/*
 * Checks that an animation inside a clip sends its parent on to another frame once it has played
 * through.
 */
#include "shell/yard.h"

namespace shell {
namespace {

using HookClips = YardTest;

TEST_F(HookClips, EachAnimationMovesItsParentOnWhenItIsOver) {
    game.device().files.replace("audio/huwai/fishing.mp3", sim::silence(100));
    Clip& parent = addSymbol(stage(), "Cues");
    const int cues[][3] = {{2, 23, 4}, {4, 62, 3}, {3, 25, 1}, {5, 23, 6}};  // from, length, to
    for (const auto& [from, length, to] : cues) {
        // Going through frame 1 makes each cue a real change of frame; the first cue ends on 4,
        // where the second begins.
        parent.gotoAndStop(1);
        parent.gotoAndStop(from);
        game.waitFrames(length - 2);
        EXPECT_EQ(parent.currentFrame(), from);
        game.waitFrames(1);
        EXPECT_EQ(parent.currentFrame(), to);
    }
    EXPECT_THAT(sounds(), testing::Contains("audio/huwai/fishing.mp3").Times(2));
}

}  // namespace
}  // namespace shell
