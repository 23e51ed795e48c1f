/*
 * Decides from the `data-` attributes on an element and inside it whether it is structured or
 * plain drawing. `survey` and `isPlain` call each other down the tree, through `<use>` as well,
 * and `surveyed_` remembers the answers. An attribute counts by being there, even if its value is
 * empty.
 */
#include "bake/structure.h"

#include <algorithm>

namespace bake {
namespace {

// `symbol` is a group but is not in `DRAWN`: its children count when a `<use>` leads to it, not
// where it stands.
constexpr std::string_view GROUPS[]{"g", "svg", "symbol", "a"};
constexpr std::string_view DRAWN[]{"g",      "svg",     "a",    "use",      "path",    "rect",
                                   "circle", "ellipse", "line", "polyline", "polygon", "text"};

}  // namespace

bool hasTimeline(Element element) {
    return has(element, "data-length") || has(element, "data-each") || has(element, "data-labels") ||
           has(element, "data-stop");
}

bool isClip(Element element) {
    return has(element, "data-name") || has(element, "data-base") || hasTimeline(element);
}

bool isPart(Element element) {
    return isClip(element) || has(element, "data-use") || has(element, "data-text") || has(element, "data-keys") ||
           has(element, "data-mask");
}

std::vector<Element> Structure::contentsOf(Element element) const {
    std::vector<Element> contents;
    if (const Element target = sheet_.target(element); target && is(element, "use")) contents.push_back(target);
    if (std::ranges::count(GROUPS, element.name())) {
        for (const Element child : element) {
            if (std::ranges::count(DRAWN, child.name())) contents.push_back(child);
        }
    }
    return contents;
}

bool Structure::isPlain(Element element) {
    return !holdsStructure(element) && !isPart(element) && !has(element, "data-at") && !has(element, "data-hit") &&
           !has(element, "data-density");
}

Structure::Inside Structure::survey(Element element) {
    const auto [entry, isNew] = surveyed_.try_emplace(element);
    Inside& inside = entry->second;
    // `known` stays false while the contents are being surveyed, so meeting such an entry means a
    // circle. `inside` stays valid during the recursion because a `std::map` does not move its
    // entries.
    if (!isNew && !inside.known) throw Fault(sheet_.sourceOf(element), "the drawing uses itself");
    if (!isNew) return inside;
    for (const Element inner : contentsOf(element)) {
        inside.structure |= !isPlain(inner);
        // `data-at` and `data-keys` on an inner clip itself count here, but what lies inside that
        // clip does not.
        inside.timing |= has(inner, "data-at") || has(inner, "data-keys") || (!isClip(inner) && holdsTiming(inner));
    }
    inside.known = true;
    return inside;
}

}  // namespace bake
