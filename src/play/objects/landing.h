#pragma once

#include "play/objects/interactive_obj.h"

namespace play {

/// A thing that has been let go, measured in a holder's coordinates.
struct Landing {
    Landing(const InteractiveObj& thing, const DisplayObject& space)
        : item(thing), point(thing.getPointIn(space)), rect(thing.getValidRect(space)) {}

    /// The same thing, measured in another part of the holder.
    Landing in(const DisplayObject& space) const { return {item, space}; }

    /// How far it falls until its foot is on `line`; 0 if it is there or lower.
    double fallTo(double line) const { return std::max(0.0, line - foot); }
    /// How far it rises (a negative number) until its bottom is on `line`; 0 if it is there or higher.
    double liftTo(double line) const { return std::min(0.0, line - bottom); }

    const InteractiveObj& item;
    Point point;  ///< its origin
    Rect rect;    ///< the box by which it is placed
    double left = rect.left();
    double right = rect.right();
    double top = rect.top();
    double bottom = rect.bottom();
    double foot = bottom + item.bottomOffset;
    Point centre = rect.centre();
    bool isPerson = item.isPerson();
};

/// Strictly between.
constexpr bool between(double value, double low, double high) {
    return low < value && value < high;
}

}  // namespace play
