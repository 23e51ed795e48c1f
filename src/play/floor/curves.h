#pragma once

#include <optional>
#include <vector>

#include "play/vocabulary.h"
#include "runtime/geometry.h"

namespace play {

/// A segment of the line y = k·x + b. One whose ends are less than a unit apart in x is vertical.
class LineVo {
public:
    constexpr LineVo(Point from, Point to) : pt1(from), pt2(to), extent(Rect::spanning(from, to)) {}

    bool isVertical() const { return extent.width < 1; }
    /// A vertical segment answers with its lower end, a level one with its first.
    double getY(double x) const;
    double getX(double y) const;
    bool containX(double x) const { return extent.left() <= x && x <= extent.right(); }
    bool containY(double y) const { return extent.top() <= y && y <= extent.bottom(); }
    /// From `pt1` to `pt2`, in radians.
    double getAngle() const { return toRadians((pt2 - pt1).angle()); }
    double getLength() const { return distance(pt1, pt2); }

    Point pt1;
    Point pt2;
    Rect extent;
};

/// An upright ellipse.
struct Eclipse {
    struct Band {
        double top;
        double bottom;
    };

    Point center;
    double a = 0;  ///< half its width
    double b = 0;  ///< half its height

    bool containsX(double x) const { return a > 0 && std::abs(x - center.x) <= a; }
    /// What it covers at `x`, if it reaches there.
    std::optional<Band> getY(double x) const;
    bool contains(Point point) const;
};

/// A piece of a path, straight or a quadratic curve, that tells where it is at a height.
class BezierLine {
public:
    BezierLine(Point start, Point end, std::optional<Point> control = {});

    bool containsY(double y) const { return chord_.containY(y); }
    double getX(double y) const;

private:
    LineVo chord_;
    std::vector<Point> samples_;  // none on a straight piece
};

}  // namespace play
