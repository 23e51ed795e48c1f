#include "desktop/rooms.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace desktop {

std::optional<SDL_Point> Rooms::take(SDL_Point room) {
    // What a free rectangle would leave beside and below the room, the shorter first. The least on the shorter side
    // is the snuggest: a room as high or as wide as the rectangle, as tiles of a set are.
    const auto leftOver = [&](const SDL_Rect& space) {
        const int across = space.w - room.x;
        const int down = space.h - room.y;
        if (across < 0 || down < 0) return std::pair{std::numeric_limits<int>::max(), 0};
        return std::pair{std::min(across, down), std::max(across, down)};
    };
    const auto snuggest = std::ranges::min_element(free_, {}, leftOver);
    if (snuggest == free_.end() || leftOver(*snuggest).first == std::numeric_limits<int>::max()) return std::nullopt;
    const SDL_Rect space = *snuggest;
    free_.erase(snuggest);

    // The rest is cut in two along the shorter side left over, so that the larger piece stays as large as it can.
    const int across = space.w - room.x;
    const int down = space.h - room.y;
    const bool belowIsWhole = across < down;  // the piece below spans the space's width, or the one beside its height
    const SDL_Rect beside{space.x + room.x, space.y, across, belowIsWhole ? room.y : space.h};
    const SDL_Rect below{space.x, space.y + room.y, belowIsWhole ? space.w : room.x, down};
    for (const SDL_Rect& piece : {beside, below}) {
        if (piece.w > 0 && piece.h > 0) free_.push_back(piece);
    }
    return SDL_Point{space.x, space.y};
}

void Rooms::release(const SDL_Rect& room) {
    // Joined to each free rectangle with which it shares a whole side, so that rooms given back side by side make
    // one that a larger room fits.
    SDL_Rect joined = room;
    for (auto other = free_.begin(); other != free_.end();) {
        const bool sideBySide = other->y == joined.y && other->h == joined.h &&
                                (other->x + other->w == joined.x || joined.x + joined.w == other->x);
        const bool oneAbove = other->x == joined.x && other->w == joined.w &&
                              (other->y + other->h == joined.y || joined.y + joined.h == other->y);
        if (sideBySide || oneAbove) {
            const SDL_Rect part = joined;
            SDL_UnionRect(&part, &*other, &joined);
            free_.erase(other);
            other = free_.begin();  // what is joined now may share a side with one passed over
        } else {
            ++other;
        }
    }
    free_.push_back(joined);
}

}  // namespace desktop
