#include "play/floor/reach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace play {
namespace {

// Of a thing's box that must show beside a button, or all of it where it is smaller: a child's fingertip, on a
// small phone.
constexpr double FINGERTIP = 60;

/// The way out, within `zone`, that makes `box` show enough of itself beside `area`, or none.
Point outFromUnder(const Rect& box, const Rect& area, const Rect& zone,
                   const std::function<bool(const Rect&)>& isClear) {
    const double wide = std::min(FINGERTIP, box.width);
    const double high = std::min(FINGERTIP, box.height);
    const std::array ways{Point{std::max(0.0, wide - (box.right() - area.right())), 0},
                          Point{-std::max(0.0, wide - (area.left() - box.left())), 0},
                          Point{0, std::max(0.0, high - (box.bottom() - area.bottom()))},
                          Point{0, -std::max(0.0, high - (area.top() - box.top()))}};
    // A way that ends clear of what is forbidden comes before any that does not, and then the shortest.
    const auto cost = [&](Point way) { return std::pair{!isClear(box.moved(way)), std::abs(way.x) + std::abs(way.y)}; };
    std::optional<Point> best;
    for (const Point way : ways) {
        if (way == Point{}) return {};  // it shows enough on that side already
        const Rect moved = box.moved(way);
        const bool staysIn = way.x > 0   ? moved.right() <= zone.right()
                             : way.x < 0 ? moved.left() >= zone.left()
                             : way.y > 0 ? moved.bottom() <= zone.bottom()
                                         : moved.top() >= zone.top();
        if (staysIn && (!best || cost(way) < cost(*best))) best = way;
    }
    return best.value_or(Point{});
}

}  // namespace

Point intoReach(const Rect& thing, const std::vector<Rect>& covered, const Rect& zone,
                const std::function<bool(const Rect&)>& isClear) {
    Point way;
    for (const Rect& area : covered) {
        if (thing.moved(way).intersects(area)) way += outFromUnder(thing.moved(way), area, zone, isClear);
    }
    return way;
}

}  // namespace play
