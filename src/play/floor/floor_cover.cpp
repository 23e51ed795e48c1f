#include "play/floor/floor_cover.h"

#include <algorithm>

#include "play/floor/floor_items.h"
#include "play/floor/measures.h"
#include "play/objects/interactive_obj.h"

namespace play {
namespace {

struct Cover {
    double share = 0;  ///< of the box
    double foot = 0;   ///< the bottom of the nearest furniture that covers it
};

/// How much of a box furniture would cover, if `thing` lay there.
Cover coverOf(const Container& layer, const SceneItem& thing, const Rect& rect, double bottom) {
    constexpr int STEPS = 8;  // a grid of points over the thing's box
    std::vector<DisplayObject*> front;
    for (DisplayObject* child : layer.children()) {
        const SceneItem* other = placed(*child);
        if (other && other != &thing && !other->as<InteractiveObj>() && standsInFront(*other, thing, bottom) &&
            child->boundsInParent().intersects(rect)) {
            front.push_back(child);
        }
    }
    Cover cover;
    for (int column = 0; column < STEPS; ++column) {
        for (int row = 0; row < STEPS; ++row) {
            const Point point{rect.x + rect.width * (column + 0.5) / STEPS, rect.y + rect.height * (row + 0.5) / STEPS};
            const auto covering = std::ranges::find_if(
                front, [&](DisplayObject* other) { return other->drawsAt(layer.localTo(*other, point)); });
            if (covering == front.end()) continue;
            cover.share += 1.0 / (STEPS * STEPS);
            cover.foot = std::max(cover.foot, (*covering)->as<SceneItem>()->sceneInfo->getBottom());
        }
    }
    return cover;
}

}  // namespace

Point wayOutFromBehind(const Container& layer, const SceneItem& thing, const Rect& drawn, double bottom) {
    constexpr double MOST_COVERED = 0.3;  // of what it draws, behind furniture
    constexpr double GAP = 10;            // left in front of a foot, as a forbidden area leaves it
    constexpr double FURTHEST_BACK = 400;
    Point way;
    for (int tries = 0; tries < 3; ++tries) {
        const Cover cover = coverOf(layer, thing, drawn.moved(way), bottom + way.y);
        if (cover.share <= MOST_COVERED) return way;
        if (cover.foot + GAP > FLOOR_HEIGHT) break;
        way.y = cover.foot + GAP - bottom;
    }
    // Where it cannot come out in front, as at the front edge of the floor, it goes back until it shows over the top.
    const double step = std::max(10.0, drawn.height / 4);
    for (double back = step; back <= FURTHEST_BACK; back += step) {
        if (coverOf(layer, thing, drawn.moved({0, -back}), bottom - back).share <= MOST_COVERED) return {0, -back};
    }
    return way;
}

}  // namespace play
