#pragma once

#include <map>

#include <SDL.h>

#include "runtime/geometry.h"

namespace desktop {

/// Turns the mouse's left button and the fingers on touch screens into the stage's touches.
class Pointers {
public:
    /// `window` is the window's size in the mouse's units, which on a dense screen are larger than pixels.
    void handle(const SDL_Event& event, SDL_Point window);
    /// Lifts everything, for when the window may not hear of the releases.
    void releaseAll();

private:
    void handleFinger(const SDL_TouchFingerEvent& event, SDL_Point window);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;  ///< the number of each finger that is down
    int lastFinger_ = 0;
};

}  // namespace desktop
