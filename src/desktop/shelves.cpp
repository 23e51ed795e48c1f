/*
 * Packs rooms into a large rectangle on shelves that are stacked from the top down and each filled
 * from left to right. `reuse` searches only the rooms given back and `place` only the shelves, so
 * neither falls back on the other.
 */
#include "desktop/shelves.h"

#include <algorithm>
#include <limits>

namespace desktop {
namespace {

constexpr int SHELF_STEP = 32;  // pixels

}  // namespace

// Rounds up to a multiple of the step: 33 becomes 64, while 32 stays 32.
int Shelves::shelfFor(int room) {
    return (room + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
}

std::optional<SDL_Point> Shelves::reuse(SDL_Point room) {
    const auto fits = [&](const SDL_Rect& left) { return room.x <= left.w && room.y <= left.h; };
    const auto area = [](const SDL_Rect& left) { return left.w * left.h; };
    // A room too small weighs the largest int, so that one that fits wins; `fits` is asked again
    // below in case none did.
    const auto best = std::ranges::min_element(
        freed_, {}, [&](const SDL_Rect& left) { return fits(left) ? area(left) : std::numeric_limits<int>::max(); });
    if (best == freed_.end() || !fits(*best)) return std::nullopt;
    const SDL_Point at{best->x, best->y};
    freed_.erase(best);
    return at;
}

std::optional<SDL_Point> Shelves::place(SDL_Point room) {
    Shelf* lowest = nullptr;  // of those it fits on
    for (Shelf& shelf : shelves_) {
        if (room.y <= shelf.height && shelf.used + room.x <= size_.x && (!lowest || shelf.height < lowest->height)) {
            lowest = &shelf;
        }
    }
    if (!lowest) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + room.y > size_.y) return std::nullopt;
        // The last shelf is cut to what is left, which the check above found to be enough.
        const int height = std::min(shelfFor(room.y), size_.y - top);
        lowest = &shelves_.emplace_back(Shelf{.top = top, .height = height});
    }
    const SDL_Point at{lowest->used, lowest->top};
    lowest->used += room.x;
    return at;
}

}  // namespace desktop
