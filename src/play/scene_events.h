#pragma once

#include <string>

#include "core/ex_event.h"
#include "play/vocabulary.h"

// What things in a scene ask of the main game screen. All of these bubble.

namespace play {

/// A puff of smoke at a point of the screen.
inline constexpr EventType<ExEvent<Point>> SHOW_SMOKE{"ShowSmoke"};

struct BalloonBurst {
    int colorId = 1;
    Point pt;  ///< on the screen
};
inline constexpr EventType<ExEvent<BalloonBurst>> BALLOON_BOMBED{"BalloonBombed"};

struct LampSwitch {
    std::string str;  ///< the name of the lamp, and of its patch in the night
    bool visible = false;
};
inline constexpr EventType<ExEvent<LampSwitch>> LAMP{"Lamp"};

/// Carries the game's class name, such as "GameFlying".
inline constexpr EventType<ExEvent<std::string>> START_MINI_GAME{"StartMiniGame"};

}  // namespace play
