/*
 * Rebuilds the drawing order of a container from back to front. Each child becomes an entry with
 * its static flag and its rounded bottom edge. The entries are compared pair by pair, with
 * Standing deciding between two that are not static. The views are then reindexed in that order.
 */
#include "play/objects/sort_children.h"

#include "play/objects/interactive_obj.h"

namespace play {
namespace {

struct Entry {
    DisplayObject* view;
    double key;
    bool isStatic;

    bool goesInFrontOf(const Entry& other) const {
        if (isStatic != other.isStatic) return other.isStatic;
        return isStatic ? key > other.key : Standing{view, key}.highThan({other.view, other.key});
    }
};

Entry entryOf(DisplayObject& view, const Container& container, double offset) {
    const auto* thing = view.as<InteractiveObj>();
    const auto* item = view.as<SceneItem>();
    const Rect rect = thing ? thing->getValidRect(container) : view.boundsIn(container);
    // Rounding to whole units makes near neighbours equal: bottoms of 99.5 and 100.4 both give
    // 100.
    return {&view, std::floor(rect.bottom() + offset + 0.5), item && item->isStaticObj()};
}

}  // namespace

bool Standing::highThan(const Standing& other) const {
    if (const auto* slant = view->as<IXieChangWuTi>()) return !slant->isLowerThan({other.view->x(), other.bottom});
    // The answer is turned round, because the slanted object is now the other one. If both are
    // slanted, the shape of this one has decided already.
    if (const auto* slant = other.view->as<IXieChangWuTi>()) return slant->isLowerThan({view->x(), bottom});
    return bottom > other.bottom;
}

void SortChildren::sort(Container& container, DisplayObject& child, Point offset) {
    std::vector<Entry> entries;
    for (DisplayObject* other : container.children()) {
        if (other != &child) entries.push_back(entryOf(*other, container, 0));
    }
    entries.push_back(entryOf(child, container, offset.y));

    // A slanted object makes the order intransitive, which the library's sorts do not allow.
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        for (auto later = first + 1; later != entries.end(); ++later) {
            if (first->goesInFrontOf(*later)) std::iter_swap(first, later);
        }
    }
    for (const Entry& entry : entries) container.setChildIndex(*entry.view, container.numChildren());
}

}  // namespace play
