#pragma once

namespace play {

/// The numbers are stored.
enum class Mood {
    NORMAL = 1,
    HAPPY,
    EAT,
    SLEEP,
    TALK,
    SAD,
    WAIT_EAT,  ///< watching food, with an open mouth
    SHUI_DAI,  ///< in a sleeping bag: neither face nor body shows
};

}  // namespace play
