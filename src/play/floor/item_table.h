#pragma once

#include <span>

#include "play/objects/rows.h"

namespace play {

/// The three bands of a floor's depth order. Each is sorted by itself.
enum class Band { Static, Normal, Top, StaticAndTop };

/// A row of a scene's built-in table: `{"ui.dating.StarLamp", 812, 140, Band::Static, "lamp1"}`.
struct TableRow {
    std::string_view c;
    double x = 0;  ///< in the play zone
    double y = 0;
    Band band = Band::Normal;
    std::string_view n;
    Matrix shape;  ///< scales, turns or mirrors it about (x, y)

    operator ItemRow() const {
        return {{.c = std::string(c), .x = x, .y = y, .n = std::string(n), .m = Matrix::translation({x, y}) * shape},
                band == Band::Static || band == Band::StaticAndTop,
                band == Band::Top || band == Band::StaticAndTop};
    }
};

using ItemTable = std::span<const TableRow>;

}  // namespace play
