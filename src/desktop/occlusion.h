#pragma once

#include <span>
#include <vector>

#include "runtime/draw_list.h"

namespace desktop {

/// Whether the step replaces every pixel that it covers.
bool isOpaque(const runtime::draw::Image& image);
bool isOpaque(const runtime::draw::Fill& fill);

/// The opaque pictures and fills of a draw list, and so what need not be painted beneath them.
class Occlusion {
public:
    Occlusion(const runtime::DrawList& list, const runtime::Rect& screen);

    /// The box around the pixels of `area` that no step from number `step` on hides.
    runtime::Rect uncovered(const runtime::Rect& area, size_t step) const;

private:
    struct Cover {
        size_t step;
        runtime::Rect area;
    };

    static runtime::Rect uncoveredBy(const runtime::Rect& area, std::span<const Cover> covers);

    std::vector<Cover> covers_;  ///< in the order of their steps
};

}  // namespace desktop
