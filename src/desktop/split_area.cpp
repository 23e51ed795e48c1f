/*
 * Splits areas into boxes and what is left around them, and cuts quadrangles down to a rect.
 * `splitAround` clips the boxes, has `merged` unite those that overlap, and then lists the rest:
 * through `around` for a single box, or else band by band through `Runs`, which joins gaps of the
 * same width from one band to the next. `cut` stands apart from these and works on corner points
 * instead of boxes.
 */
#include "desktop/split_area.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

namespace desktop {

using runtime::Point;
using runtime::Rect;

// A run of a new row makes the row before it the one above. `next_` only moves forward, which is
// why runs must come from left to right. A run 10 wide and 5 high at the top, followed by one 10
// wide and 3 high right beneath it, leaves one piece 8 high.
void Runs::add(const Rect& run) {
    if (run.empty()) return;
    if (row_.empty() || run.top() != top_) {
        std::swap(above_, row_);
        row_.clear();
        next_ = 0;
        top_ = run.top();
    }
    while (next_ < above_.size() && pieces_[above_[next_]].x < run.x) ++next_;
    if (next_ < above_.size()) {
        Rect& piece = pieces_[above_[next_]];
        // The bottom is compared too, since a row may start lower than the last one ended.
        if (piece.x == run.x && piece.width == run.width && piece.bottom() == run.top()) {
            piece.height += run.height;
            row_.push_back(above_[next_++]);
            return;
        }
    }
    row_.push_back(pieces_.size());
    pieces_.push_back(run);
}

// `next_` and `top_` can keep their old values, because an empty `row_` makes the next run set
// both.
void Runs::clear() {
    pieces_.clear();
    above_.clear();
    row_.clear();
}

Rect boxAround(std::span<const Rect> boxes) {
    return std::accumulate(boxes.begin(), boxes.end(), Rect{}, std::mem_fn(&Rect::united));
}

// Goes over the boxes until a pass unites nothing, since a united box may reach one that was
// passed before: two boxes that each miss the first can together cover it. Each union removes a
// box, so this ends.
std::vector<Rect> merged(std::vector<Rect> boxes) {
    for (bool merging = true; merging;) {
        merging = false;
        for (size_t one = 0; one < boxes.size(); ++one) {
            for (size_t other = one + 1; other < boxes.size(); ++other) {
                if (!boxes[one].intersects(boxes[other])) continue;
                boxes[one] = boxes[one].united(boxes[other]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
                merging = true;
                break;
            }
        }
    }
    return boxes;
}

std::array<Rect, 4> around(const Rect& area, const Rect& box) {
    return {Rect(area.left(), area.top(), area.width, box.top() - area.top()),
            Rect(area.left(), box.top(), box.left() - area.left(), box.height),
            Rect(box.right(), box.top(), area.right() - box.right(), box.height),
            Rect(area.left(), box.bottom(), area.width, area.bottom() - box.bottom())};
}

Split splitAround(const Rect& area, std::vector<Rect> boxes) {
    // The test also clips the box to the area, so those that stay are already clipped.
    std::erase_if(boxes, [&](Rect& box) { return (box = box.intersection(area)).empty(); });
    boxes = merged(std::move(boxes));
    if (boxes.size() == 1) {
        std::vector<Rect> rest;
        std::ranges::copy_if(around(area, boxes.front()), std::back_inserter(rest), std::not_fn(&Rect::empty));
        return {std::move(boxes), std::move(rest)};
    }

    // The rest, in bands between the boxes' tops and bottoms.
    std::vector<double> edges{area.top(), area.bottom()};
    for (const Rect& box : boxes) edges.insert(edges.end(), {box.top(), box.bottom()});
    std::ranges::sort(edges);
    // Boxes that share an edge would otherwise give bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    Runs rest;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band];
        const double bottom = edges[band + 1];
        std::vector<std::pair<double, double>> across;  // of the boxes in the band
        for (const Rect& box : boxes) {
            // Each top and bottom is an edge of some band, so a box either spans a band from top
            // to bottom or misses it.
            if (box.top() <= top && box.bottom() >= bottom) across.emplace_back(box.left(), box.right());
        }
        std::ranges::sort(across);
        double left = area.left();
        const auto add = [&](double right) {
            if (right > left) rest.add(Rect(left, top, right - left, bottom - top));
        };
        for (const auto& [from, to] : across) {
            add(from);
            left = std::max(left, to);
        }
        // Adds what lies right of the last box. With no boxes at all, the one band gives back the
        // whole area.
        add(area.right());
    }
    return {std::move(boxes), std::move(rest).take()};
}

std::vector<std::array<Point, 4>> cut(const std::array<Point, 4>& quadrangle, const Rect& rect) {
    // Cut by one side of the rect after another, the polygon staying convex.
    std::vector<Point> polygon(quadrangle.begin(), quadrangle.end());
    const auto cutBy = [&](auto inside, auto crossing) {
        std::vector<Point> kept;
        for (size_t corner = 0; corner < polygon.size(); ++corner) {
            const Point& from = polygon[corner];
            const Point& to = polygon[(corner + 1) % polygon.size()];
            if (inside(from)) kept.push_back(from);
            // The crossing is asked for only between a corner inside and one outside, so the two
            // differ in the coordinate that it divides by. From (0, 0) to (10, 20), the side x = 5
            // is crossed at y = 10.
            if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
        }
        // Once nothing is left, the later cuts have no corners to go through and `parts` stays
        // empty.
        polygon = std::move(kept);
    };
    const auto atX = [](double x) {
        return [x](const Point& from, const Point& to) {
            return Point{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
        };
    };
    const auto atY = [](double y) {
        return [y](const Point& from, const Point& to) {
            return Point{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
        };
    };
    cutBy([&](const Point& point) { return point.x >= rect.left(); }, atX(rect.left()));
    cutBy([&](const Point& point) { return point.x <= rect.right(); }, atX(rect.right()));
    cutBy([&](const Point& point) { return point.y >= rect.top(); }, atY(rect.top()));
    cutBy([&](const Point& point) { return point.y <= rect.bottom(); }, atY(rect.bottom()));

    // A fan from the first corner, two triangles to a quadrangle.
    std::vector<std::array<Point, 4>> parts;
    // Five corners give 0, 1, 2, 3 and then 0, 3, 4, 4, the last corner repeated to fill the
    // quadrangle.
    for (size_t corner = 1; corner + 1 < polygon.size(); corner += 2) {
        const Point& last = polygon[std::min(corner + 2, polygon.size() - 1)];
        parts.push_back({polygon[0], polygon[corner], polygon[corner + 1], last});
    }
    return parts;
}

}  // namespace desktop
