/*
 * Works out how far a thing must move to leave the parts of a floor where it may not rest. `read`
 * collects the areas and boundary lines from the art, in the floor's coordinates; `pushOut` tries
 * a thing's box against the areas, then the shifted box against the lines, and returns the total
 * move without touching the thing.
 */
#include "play/floor/forbidden_zones.h"

#include "play/objects/landing.h"
#include "runtime/log.h"

namespace play {

std::optional<Point> DisableArea::adjust(const Rect& thing) const {
    // Only the bottom edge counts for the height, so a tall thing may reach up across an area.
    if (!between(thing.bottom(), rect.top(), rect.bottom())) return std::nullopt;
    Point move;
    for (const auto [direction, offset] : adjustMethods) {
        if (direction == AdjustMethod::Y) {
            if (!between(thing.centre().x, rect.left(), rect.right())) continue;
            // For an area from 100 to 200 and a bottom at 150, an offset of 10 gives 60, to rest
            // at 210; -10 gives -60, to rest at 90.
            move.y += offset + (offset > 0 ? rect.bottom() : rect.top()) - thing.bottom();
        } else if (offset > 0) {
            if (between(thing.left(), rect.left(), rect.right())) move.x += offset + rect.right() - thing.left();
        } else if (thing.right() > rect.left() && thing.left() < rect.right()) {
            move.x += offset + rect.left() - thing.right();
        }
    }
    return move == Point{} ? std::nullopt : std::optional(move);
}

std::optional<Point> DisableTrapezoid::handleView(const Rect& thing) const {
    if (line.isVertical() || !line.containX(thing.centre().x)) return std::nullopt;
    const double down = line.getY(thing.centre().x) - thing.bottom();
    // A line pushes one way only: with `moveDir` 1 and the line at 300, a bottom at 280 moves down
    // by 20, and one at 320 stays.
    if (moveDir == 1 ? down < 0 : down > 0) return std::nullopt;
    return Point{0, down};
}

void ForbiddenZones::read(const Container& areaViews, const Container& floor) {
    for (const DisplayObject* shape : areaViews.children()) {
        if (const auto* line = shape->as<DisableLine>()) {
            const auto point = [line](int number) { return line->findChild<DisplayObject>(concat("p", number)); };
            for (int number = 1; point(number) && point(number + 1); ++number) {
                const LineVo segment(point(number)->positionIn(floor), point(number + 1)->positionIn(floor));
                disableTrapezoids_.push_back({segment, line->moveDir});
            }
        } else if (const auto* area = shape->as<DisableShape>()) {
            disableAreas_.push_back({area->boundsIn(floor), area->policies});
        }
    }
}

Point ForbiddenZones::pushOut(const Rect& thing) const {
    Point total;
    std::vector<bool> used(disableAreas_.size());
    // A move may land the thing in an area already tried, so another pass follows each one that
    // moved it. An area pushes at most once, which ends the loop even where two push towards each
    // other.
    for (bool moved = true; std::exchange(moved, false);) {
        for (size_t index = 0; index < used.size(); ++index) {
            const auto move = used[index] ? std::nullopt : disableAreas_[index].adjust(thing.moved(total));
            if (!move) continue;
            total += *move;
            used[index] = moved = true;
        }
    }
    for (const DisableTrapezoid& boundary : disableTrapezoids_) {
        // The first line that answers settles it; the areas are not tried again.
        if (const auto move = boundary.handleView(thing.moved(total))) return total + *move;
    }
    return total;
}

}  // namespace play
