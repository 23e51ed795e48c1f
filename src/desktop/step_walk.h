#pragma once

#include <algorithm>
#include <span>

#include "desktop/occlusion.h"
#include "runtime/draw_list.h"

namespace desktop {

/// A frame's walk over its steps, and what the occlusion found worth painting of each.
struct StepWalk {
    std::span<const runtime::draw::Step> steps;
    const Occlusion& occlusion;
    size_t next = 0;  ///< the step to be taken next

    bool done(size_t end = SIZE_MAX) const { return next >= std::min(end, steps.size()); }
    const runtime::draw::Step& take() { return steps[next++]; }
    /// The step just taken.
    size_t last() const { return next - 1; }
    /// What is worth painting of the step just taken.
    std::span<const runtime::Rect> visible() const { return occlusion.visible(last()); }
    std::span<const runtime::Rect> mixed() const { return occlusion.mixed(last()); }
    std::span<const runtime::Rect> solid() const { return occlusion.solid(last()); }
    /// The `End` of the window or layer just begun.
    size_t endOfGroup() const { return runtime::draw::endOf(steps, next); }
    /// The steps of the window or layer just begun, without its `End`.
    std::span<const runtime::draw::Step> group() const { return steps.subspan(next, endOfGroup() - next); }
    /// Takes the steps up to and with the `End` of the window or layer just begun.
    std::span<const runtime::draw::Step> takeGroup() {
        const size_t first = next;
        next = std::min(endOfGroup() + 1, steps.size());
        return steps.subspan(first, next - first);
    }
};

}  // namespace desktop
