/*
 * Tests the cutting of a quadrangle to a rect and the splitting of an area around boxes, by adding
 * up the areas of the pieces. A sum alone could hide an overlap that makes up for a gap, so the
 * tests also check where the pieces lie: that corners stay within the rect, and that split pieces
 * stay within the area and apart from each other.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "desktop/split_area.h"

namespace desktop {
namespace {

using runtime::Point;
using runtime::Rect;
using Quadrangle = std::array<Point, 4>;

// Adds up the cross products of neighbouring corners, which gives twice the area, with a sign that
// depends on the direction round. Corners may run either way, and two that coincide add nothing,
// so a triangle given as a quadrangle counts rightly.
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
    // The diamond's diagonals are 282 long, so the whole is 282 × 282 / 2 = 39762 and the half
    // 19881.
    const double half = 141.0 * 141.0;
    // For the band, the diamond is 2 × (141 - d) wide at a distance d from its middle. Over 50
    // each way that makes 28200 - 5000 = 23200.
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
                // Corners on a cut are computed, so they may miss the edge by a rounding error.
                EXPECT_TRUE(corner.x >= rect.left() - 1e-9 && corner.x <= rect.right() + 1e-9 &&
                            corner.y >= rect.top() - 1e-9 && corner.y <= rect.bottom() + 1e-9);
            }
        }
        EXPECT_NEAR(total, area, 1e-6 * whole);
    }
}

TEST(Cut, PartsOfRectsSideBySideMakeUpTheWhole) {
    // The area reaches from 150 to 450 both ways and so holds the whole diamond, from 159 to 441.
    // Nothing of it may get lost at the seams between the rects.
    const Split split = splitAround(Rect(150, 150, 300, 300), {Rect(250, 200, 120, 90)});
    double total = 0;
    for (const auto* rects : {&split.rest, &split.reached}) {
        for (const Rect& rect : *rects) {
            for (const Quadrangle& part : cut(DIAMOND, rect)) total += areaOf(part);
        }
    }
    EXPECT_NEAR(total, areaOf(DIAMOND), 1e-6);
}

TEST(SplitAround, TheRestAndTheBoxesMakeUpTheAreaWithoutOverlapping) {
    const Rect area(100, 100, 400, 300);
    const struct {
        const char* what;
        std::vector<Rect> boxes;
        // Two boxes that overlap count as the one box around both, here from 150 to 300 each way,
        // which leaves four pieces like any box within the area.
        size_t rest;  ///< pieces
    } cases[]{
        {"a box within it", {{200, 150, 100, 100}}, 4},
        {"a box over its left edge", {{50, 150, 100, 100}}, 3},
        {"a box over its top left corner", {{50, 50, 100, 100}}, 2},
        {"a box as high as it", {{200, 100, 100, 300}}, 2},
        {"a box around it", {{0, 0, 600, 600}}, 0},
        {"a box beyond it", {{600, 100, 50, 50}}, 1},
        {"two boxes side by side", {{150, 150, 100, 100}, {300, 200, 100, 100}}, 7},
        {"two boxes that overlap, as one", {{150, 150, 100, 100}, {200, 200, 100, 100}}, 4},
    };
    for (const auto& [what, boxes, rest] : cases) {
        SCOPED_TRACE(what);
        const Split split = splitAround(area, boxes);
        EXPECT_EQ(split.rest.size(), rest);
        std::vector<Rect> all = split.rest;
        all.insert(all.end(), split.reached.begin(), split.reached.end());
        double total = 0;
        for (size_t one = 0; one < all.size(); ++one) {
            EXPECT_FALSE(all[one].empty());
            EXPECT_EQ(all[one].intersection(area), all[one]);
            total += all[one].width * all[one].height;
            // With no overlap, no piece beyond the area and a sum of 120000, the pieces must cover
            // it exactly.
            for (size_t other = one + 1; other < all.size(); ++other) EXPECT_FALSE(all[one].intersects(all[other]));
        }
        EXPECT_DOUBLE_EQ(total, area.width * area.height);
    }
}

}  // namespace
}  // namespace desktop
