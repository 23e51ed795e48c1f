#pragma once

#include "play/vocabulary.h"
#include "runtime/container.h"

namespace play {

struct SortChildren {
    /// Orders all children of `container` by their bottom edges, counting `child` as if it had moved by `offset`.
    static void sort(Container& container, DisplayObject& child, Point offset = {});
};

/// A thing as the depth order sees it.
struct Standing {
    const DisplayObject* view;
    double bottom;

    /// Nearer the viewer: lower on the screen, or on the near side of a slanted object. Of equals, neither is.
    bool highThan(const Standing& other) const;
    bool lowerThan(const Standing& other) const { return other.highThan(*this); }
};

}  // namespace play
