#include <gmock/gmock.h>

#include "park/random_player.h"
#include "shell/app.h"

namespace park {
namespace {

/// A short spell in each scene. For a long one, see `roam` in docs/driving.md.
class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothingAndLosesNobody) {
    sim::Simulator game({.start = shell::start});
    RandomPlayer(game, GetParam()).play(GetParam(), 120'000);
    EXPECT_THAT(game.events().take(sim::Kind::Warning), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomPlay, testing::Range(1, 8), testing::PrintToStringParamName());

}  // namespace
}  // namespace park
