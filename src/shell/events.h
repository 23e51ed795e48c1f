#pragma once

#include "core/ex_event.h"

/// The app around the scenes: start-up, the screens and the curtain between them, and the main game screen.
namespace shell {

using namespace core;

// What the screens tell those above them. All bubble.

inline constexpr EventType<Event> LOAD_COMPLETED{"LoadCompleted"};
inline constexpr EventType<Event> START_COMPLETE{"StartComplete"};
inline constexpr EventType<Event> INTRO_COMPLETE{"IntroComplete"};
/// The payload is the number of the chosen scene.
inline constexpr EventType<ExEvent<int>> SELECT_BOOK{"SelectBook"};

}  // namespace shell
