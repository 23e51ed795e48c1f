/*
 * Keeps fills and strokes as marks in drawing order, and derives bounds, touches and drawing from
 * that one list. A mark without points is a fill.
 */
#include "runtime/shape.h"

#include "runtime/draw_list_builder.h"

namespace runtime {
namespace {

// Projects the point onto the line and clamps to the ends, which makes caps round. From (0,0) to
// (10,0), the point (13,4) gives t = 1.3, clamped to 1, and so a distance of 5. A segment without
// length gives the distance to its start.
double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point away = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    const double t = squared > 0 ? std::clamp((away.x * along.x + away.y * along.y) / squared, 0.0, 1.0) : 0;
    return distance(point, from + along * t);
}

}  // namespace

void Shape::fill(const Rect& rect, Colour colour) {
    marks_.push_back({rect, colour});
}

void Shape::stroke(std::vector<Point> points, double width, Colour colour) {
    Rect bounds;
    // Widened by half the width, since covers rejects whatever lies outside the bounds before it
    // measures.
    for (const Point point : points) bounds = bounds.united(Rect{point.x, point.y}.inflated(width / 2, width / 2));
    if (!bounds.empty()) marks_.push_back({bounds, colour, std::move(points), width});
}

bool Shape::Mark::covers(Point point) const {
    if (!bounds.contains(point)) return false;
    for (size_t index = 0; index < points.size(); ++index) {
        // The first point is paired with itself, so a stroke of a single point is a round dot.
        if (distanceToSegment(point, points[index ? index - 1 : 0], points[index]) <= width / 2) return true;
    }
    return points.empty();
}

Rect Shape::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const Mark& mark : marks_) all = all.united(matrix.apply(mark.bounds));
    return all;
}

DisplayObject::Pick Shape::pickContent(Point point) {
    const bool drawn = std::ranges::any_of(marks_, [&](const Mark& mark) { return mark.covers(point); });
    return {drawn, drawn ? this : nullptr};
}

void Shape::drawContent(DrawListBuilder& builder) const {
    for (const Mark& mark : marks_) {
        if (mark.points.empty()) {
            builder.addFill(mark.bounds, mark.colour);
        } else {
            builder.addStroke(mark.points, mark.width, mark.colour, mark.bounds);
        }
    }
}

}  // namespace runtime
