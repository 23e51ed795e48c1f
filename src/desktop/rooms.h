#pragma once

#include <optional>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

/// Rooms of a large rectangle, cut out of the rectangles left free and taken again once given back.
class Rooms {
public:
    explicit Rooms(SDL_Point size) : free_{{0, 0, size.x, size.y}} {}

    /// A place for `room` in the free rectangle it fits most snugly, or nothing.
    std::optional<SDL_Point> take(SDL_Point room);
    /// Gives a room back, to be taken again by any that fits.
    void release(const SDL_Rect& room);

private:
    std::vector<SDL_Rect> free_;  ///< none overlapping another
};

}  // namespace desktop
