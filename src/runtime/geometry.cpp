/*
 * Carries out the transforms that need more than one line: boxes, inverses, and the conversion
 * between a matrix and a pose.
 */
#include "runtime/geometry.h"

namespace runtime {

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(rect.topLeft());
    // The two edges as vectors; their negative parts move the corner. A quarter turn of a 10 by 20
    // box at the origin gives (0, 10) and (-20, 0), so the result starts at (-20, 0) and measures
    // 20 by 10.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverse() const {
    const double det = determinant();
    if (det == 0) return scaling(0, 0);
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Pose Pose::of(const Matrix& m) {
    const double mirror = m.determinant() < 0 ? -1 : 1;
    const Point xAxis = Point{m.a, m.b} * mirror;
    // The y axis turned back by a quarter, so that without skew it has the same angle as the x
    // axis.
    const Point uprightYAxis{m.d, -m.c};
    // `remainder` keeps the skew within half a turn: angles of -170 and 170 differ by 20, not by
    // -340.
    return {.position = {m.tx, m.ty},
            .scaleX = xAxis.length() * mirror,
            .scaleY = uprightYAxis.length(),
            .rotation = xAxis.angle(),
            .skew = std::remainder(uprightYAxis.angle() - xAxis.angle(), 360)};
}

Matrix Pose::matrix() const {
    if (rotation == 0 && skew == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double xTurn = toRadians(rotation);
    const double yTurn = toRadians(rotation + skew);
    return {scaleX * std::cos(xTurn),
            scaleX * std::sin(xTurn),
            -scaleY * std::sin(yTurn),
            scaleY * std::cos(yTurn),
            position.x,
            position.y};
}

}  // namespace runtime
