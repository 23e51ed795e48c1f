#include <cmath>

#include <gtest/gtest.h>

#include "desktop/split_area.h"

namespace desktop {
namespace {

using runtime::Point;
using runtime::Rect;
using Quadrangle = std::array<Point, 4>;

double areaOf(const Quadrangle& corners) {
    double twice = 0;
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        const Point& from = corners[corner];
        const Point& to = corners[(corner + 1) % corners.size()];
        twice += from.x * to.y - to.x * from.y;
    }
    return std::abs(twice) / 2;
}

/// A square of 200 turned by 45 degrees about (300, 300): its corners lie 141 from there.
const Quadrangle DIAMOND{Point{300, 159}, Point{441, 300}, Point{300, 441}, Point{159, 300}};

TEST(Cut, KeepsJustThePartWithinTheRect) {
    const double whole = areaOf(DIAMOND);
    const double half = 141.0 * 141.0;
    const struct {
        const char* what;
        Rect rect;
        double area;
    } cases[]{
        {"around it", {100, 100, 400, 400}, whole},
        {"far from it", {500, 500, 50, 50}, 0},
        {"its left half, cut through two corners", {100, 100, 200, 400}, half},
        {"a band through its middle, which leaves a hexagon", {100, 250, 400, 100}, 2 * 100 * 141.0 - 2 * 50 * 50},
        {"within it", {280, 280, 40, 40}, 1600},
    };
    for (const auto& [what, rect, area] : cases) {
        SCOPED_TRACE(what);
        double total = 0;
        for (const Quadrangle& part : cut(DIAMOND, rect)) {
            total += areaOf(part);
            for (const Point& corner : part) {
                EXPECT_TRUE(corner.x >= rect.left() - 1e-9 && corner.x <= rect.right() + 1e-9 &&
                            corner.y >= rect.top() - 1e-9 && corner.y <= rect.bottom() + 1e-9);
            }
        }
        EXPECT_NEAR(total, area, 1e-6 * whole);
    }
}

TEST(Cut, PartsOfRectsSideBySideMakeUpTheWhole) {
    const Split split = splitAround(Rect(150, 150, 300, 300), {Rect(250, 200, 120, 90)});
    double total = 0;
    for (const auto* rects : {&split.rest, &split.reached}) {
        for (const Rect& rect : *rects) {
            for (const Quadrangle& part : cut(DIAMOND, rect)) total += areaOf(part);
        }
    }
    EXPECT_NEAR(total, areaOf(DIAMOND), 1e-6);
}

}  // namespace
}  // namespace desktop
