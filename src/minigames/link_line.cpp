/*
 * Grows a line from the edge of one card, round its corners, to the edge of the other. The
 * constructor builds the full list of points, and each `advance` moves the tip toward the next one
 * and redraws everything behind it. The line is complete once the tip has reached the last point.
 */
#include "minigames/link_line.h"

namespace minigames {
namespace {

constexpr double THICKNESS = 8;

/// In units a millisecond: the longer the segment, the faster it is drawn.
double speedFor(double length) {
    // From 0.5 for the shortest to 2 from 800 units on: a segment of 400 gives 400 / 800 * 1.5 +
    // 0.5 = 1.25.
    return std::min(length, 800.0) / 800 * 1.5 + 0.5;
}

}  // namespace

Point approach(Point from, Point to, double step) {
    const double left = distance(from, to);
    // Giving back `to` itself lets `advance` compare for equality, and keeps a distance of zero
    // out of the division.
    return step >= left ? to : from + (to - from) * (step / left);
}

LinkLine::LinkLine(LianLianKanCard& from, LianLianKanCard& to, std::vector<Point> corners, const Rect& viewport)
    : card1(from), card2(to), points_(std::move(corners)), inSight_(viewport.inflated(-THICKNESS, -THICKNESS)) {
    addChild(card1);
    addChild(card2);

    // It starts and ends at the cards' edges.
    constexpr double TO_EDGE = LianLianKanCard::SIZE / 2;
    const bool straight = points_.empty();
    const Point start = approach(from.position(), straight ? to.position() : points_.front(), TO_EDGE);
    const Point end = approach(to.position(), straight ? from.position() : points_.back(), TO_EDGE);
    points_.insert(points_.begin(), start);
    points_.push_back(end);
    tip_ = start;
}

void LinkLine::advance(Millis dt) {
    if (isComplete()) return;
    const Point target = points_[target_];
    // The whole segment sets the speed, not what is left of it, so the tip doesn't slow down
    // toward a corner.
    tip_ = approach(tip_, target, speedFor(distance(points_[target_ - 1], target)) * dt);

    std::vector<Point> drawn(points_.begin(), points_.begin() + target_);
    drawn.push_back(tip_);
    for (Point& point : drawn) {
        point = {std::clamp(point.x, inSight_.left(), inSight_.right()),
                 std::clamp(point.y, inSight_.top(), inSight_.bottom())};
    }
    drawing_.clear();
    drawing_.stroke(std::move(drawn), THICKNESS, Colour::rgb(0xffffff));
    if (tip_ == target) ++target_;
}

}  // namespace minigames
