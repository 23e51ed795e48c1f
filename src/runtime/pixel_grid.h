#pragma once

#include "runtime/geometry.h"

/// Rules that both painters follow, so that they touch the same pixels.
namespace runtime {

/// Below this many target pixels for each of a picture's, plain smoothing would skip some of them.
constexpr double STRONG_SHRINKING = 0.45;

/// How much a matrix enlarges the axis that it enlarges most.
inline double enlargement(const Matrix& m) {
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

/// Whether the matrix keeps the sides of a rectangle along the rows and columns.
inline bool isUpright(const Matrix& m) {
    return m.b == 0 && m.c == 0;
}

/// Whether anything can be seen through the matrix: it is finite and does not flatten everything.
inline bool isPaintable(const Matrix& m) {
    return std::isfinite(m.determinant() + m.tx + m.ty) && std::abs(m.determinant()) > 1e-9;
}

/// The pixels whose centres lie in the area. Areas that meet share none and leave none out.
inline Rect pixelsWithin(const Rect& area) {
    // The nudge keeps an edge that runs through pixel centres from going either way with rounding errors.
    const auto snap = [](double edge) { return std::floor(edge + 0.499); };
    return Rect::spanning({snap(area.left()), snap(area.top())}, {snap(area.right()), snap(area.bottom())});
}

/// The pixels that the area touches.
inline Rect pixelsAround(const Rect& area) {
    return Rect::spanning({std::floor(area.left()), std::floor(area.top())},
                          {std::ceil(area.right()), std::ceil(area.bottom())});
}

}  // namespace runtime
