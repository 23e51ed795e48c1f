#pragma once

#include <map>
#include <vector>

#include "bake/sheet.h"

namespace bake {

inline bool has(Element element, const char* attribute) {
    return !element.attribute(attribute).empty();
}

/// Whether the element says how many frames it has, or what they are called.
bool hasTimeline(Element element);
/// Whether it is a clip that the game knows of, rather than a piece of one.
bool isClip(Element element);
/// Whether it is one part of its clip, whatever it holds.
bool isPart(Element element);

/// Tells structured elements from plain drawing.
class Structure {
public:
    explicit Structure(const Sheet& sheet) : sheet_(sheet) {}

    /// The elements that are drawn inside this one: a group's children, or the target of a `<use>`.
    std::vector<Element> contentsOf(Element element) const;
    bool holdsStructure(Element element) { return survey(element).structure; }
    /// Whether anything inside it has keys or frames that count on the same timeline as its own would.
    bool holdsTiming(Element element) { return survey(element).timing; }
    bool isPlain(Element element);

private:
    struct Inside {
        bool known = false;
        bool structure = false;
        bool timing = false;
    };

    Inside survey(Element element);

    const Sheet& sheet_;
    std::map<Element, Inside> surveyed_;
};

}  // namespace bake
