#pragma once

#include "park/player.h"
#include "runtime/draw_list.h"

namespace bench {

/// The whole app with one scene open, and a finger that slides it from end to end and back.
class Visit {
public:
    explicit Visit(int scene);

    sim::Simulator& game() { return game_; }
    park::Player& player() { return player_; }

    /// Strews loose things evenly over the scene's ground.
    void strew(int count);
    /// Puts the finger down on the background.
    void startSliding();
    /// Moves the finger on, lets one frame pass, and gives what the screen would show.
    runtime::DrawList step();
    /// How many steps take the camera along the whole scene and back.
    int stepsPerLap() const { return 2 * stepsPerWay_; }

private:
    sim::Simulator game_;
    park::Player player_{game_};
    runtime::Point finger_;
    int stepsPerWay_ = 0;
    int steps_ = 0;
};

/// What the screen would show now.
runtime::DrawList drawList();

}  // namespace bench
