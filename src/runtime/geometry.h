#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    /// The direction from the origin to this point, in degrees clockwise from the x axis.
    double angle() const { return toDegrees(std::atan2(y, x)); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) {
    return (a - b).length();
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The rectangle between two opposite corners, given in any order.
    static constexpr Rect spanning(Point a, Point b) {
        const Point from{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {from.x, from.y, std::max(a.x, b.x) - from.x, std::max(a.y, b.y) - from.y};
    }

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point bottomRight() const { return {right(), bottom()}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Point bottomCentre() const { return {x + width / 2, bottom()}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    constexpr Rect intersection(const Rect& other) const {
        const Point from{std::max(x, other.x), std::max(y, other.y)};
        const Point to{std::min(right(), other.right()), std::min(bottom(), other.bottom())};
        return from.x < to.x && from.y < to.y ? spanning(from, to) : Rect{};
    }

    /// The smallest rectangle around both. An empty rectangle adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        return spanning({std::min(x, other.x), std::min(y, other.y)},
                        {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: (x, y) becomes (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    constexpr double determinant() const { return a * d - b * c; }
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// A transform that flattens everything has no inverse; it gives one that sends every point to the origin.
    Matrix inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

/// A transform as people set it. Angles are degrees, clockwise.
struct Pose {
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0;  ///< how much further the y axis is turned than the x axis

    /// A mirroring matrix gives a negative `scaleX`.
    static Pose of(const Matrix& matrix);
    Matrix matrix() const;

    friend constexpr bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace runtime
