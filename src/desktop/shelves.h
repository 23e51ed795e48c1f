#pragma once

#include <optional>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

/// Rooms of a large rectangle, handed out side by side on shelves and taken again once given back.
class Shelves {
public:
    explicit Shelves(SDL_Point size) : size_(size) {}

    /// The height of a new shelf for `room`: a little more, so that rooms of about the same height, such as tiles,
    /// share it.
    static int shelfFor(int room);

    /// The smallest room given back that `room` fits in, or nothing.
    std::optional<SDL_Point> reuse(SDL_Point room);
    /// A room on a shelf, or nothing.
    std::optional<SDL_Point> place(SDL_Point room);
    /// Gives a room back, to be taken again by any that fits.
    void release(const SDL_Rect& room) { freed_.push_back(room); }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;  ///< from the left
    };

    SDL_Point size_;
    std::vector<Shelf> shelves_;
    std::vector<SDL_Rect> freed_;
};

}  // namespace desktop
