#pragma once

#include <array>
#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace desktop {

/// An area split into boxes around some pieces, and the rest.
struct Split {
    std::vector<runtime::Rect> reached;  ///< apart from each other
    std::vector<runtime::Rect> rest;
};

/// Gathers runs into pieces. The runs come row by row from the top, those of a row from left to right and all as
/// high. Each joins the piece just above it if that is as wide, and else, unless it is empty, is a new piece.
class Runs {
public:
    void add(const runtime::Rect& run);
    const std::vector<runtime::Rect>& pieces() const { return pieces_; }
    std::vector<runtime::Rect> take() && { return std::move(pieces_); }
    /// Starts again with no pieces.
    void clear();

private:
    std::vector<runtime::Rect> pieces_;
    // Only a piece that the row above reached can end where a run of this row begins.
    std::vector<size_t> above_;  ///< those pieces, from left to right
    std::vector<size_t> row_;    ///< the pieces that this row has reached so far
    size_t next_ = 0;            ///< the first of `above_` that is not left of this row's runs so far
    double top_ = 0;             ///< of this row
};

/// The smallest box around all the boxes.
runtime::Rect boxAround(std::span<const runtime::Rect> boxes);

/// The boxes, where they overlap united into one.
std::vector<runtime::Rect> merged(std::vector<runtime::Rect> boxes);

/// The part of a convex quadrangle within the rect, as quadrangles that lie side by side; of the last, two corners may
/// be alike. Drawn as triangles, they take the pixels that the quadrangle would within the rect, without a clip.
std::vector<std::array<runtime::Point, 4>> cut(const std::array<runtime::Point, 4>& quadrangle,
                                               const runtime::Rect& rect);

/// Few boxes, for every part of a quadrangle that meets one is drawn on its own.
Split splitAround(const runtime::Rect& area, std::vector<runtime::Rect> boxes);

/// The rest of the area about a box within it, as `splitAround` gives it: the band above the box, the parts left and
/// right of it and the band below, of which some may be empty.
std::array<runtime::Rect, 4> around(const runtime::Rect& area, const runtime::Rect& box);

}  // namespace desktop
