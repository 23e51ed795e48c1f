/*
 * Answers where a segment, an upright ellipse or a quadratic curve lies at a given x or y.
 */
#include "play/floor/curves.h"

namespace play {

double LineVo::getY(double x) const {
    // The vertical case keeps the divisor at 1 or more. Past its ends the line simply goes on:
    // from (0, 0) to (10, 20), x = 15 gives 30.
    return isVertical() ? extent.bottom() : std::lerp(pt1.y, pt2.y, (x - pt1.x) / (pt2.x - pt1.x));
}

double LineVo::getX(double y) const {
    return isVertical() || pt1.y == pt2.y ? pt1.x : std::lerp(pt1.x, pt2.x, (y - pt1.y) / (pt2.y - pt1.y));
}

std::optional<Eclipse::Band> Eclipse::getY(double x) const {
    if (!containsX(x)) return std::nullopt;
    // `containsX` has made sure that `a` is above 0 and this lies within -1 to 1, so the root is
    // real.
    const double across = (x - center.x) / a;
    const double half = b * std::sqrt(1 - across * across);
    return Band{center.y - half, center.y + half};
}

bool Eclipse::contains(Point point) const {
    const auto band = getY(point.x);
    return band && band->top <= point.y && point.y <= band->bottom;
}

BezierLine::BezierLine(Point start, Point end, std::optional<Point> control) : chord_(start, end) {
    constexpr int SAMPLES = 50;
    for (int index = 0; control && index < SAMPLES; ++index) {
        const double t = static_cast<double>(index) / SAMPLES;
        samples_.push_back(start * ((1 - t) * (1 - t)) + *control * (2 * t * (1 - t)) + end * (t * t));
    }
}

double BezierLine::getX(double y) const {
    if (samples_.empty()) return chord_.getX(y);
    // Takes the x of the sample nearest in height, without interpolating; of two equally near, the
    // earlier on the path wins.
    return std::ranges::min(samples_, {}, [y](Point sample) { return std::abs(sample.y - y); }).x;
}

}  // namespace play
