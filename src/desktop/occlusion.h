#pragma once

#include <functional>
#include <span>
#include <vector>

#include "desktop/silhouette.h"
#include "runtime/draw_list.h"

namespace desktop {

/// Finds the parts of each step of a draw list that are worth painting: those that are neither clear nor hidden by a
/// later step. It walks the list from front to back, and keeps a coarse grid of the screen's cells that are covered.
class Occlusion {
public:
    /// Is asked only about images of which something may be seen.
    using Silhouettes = std::function<const Silhouette&(const runtime::draw::Image&)>;

    Occlusion(const runtime::DrawList& list, const runtime::Rect& screen, const Silhouettes& silhouetteOf);

    /// Whole pixels, none of them twice. For images, fills and layers.
    std::span<const runtime::Rect> visible(size_t step) const { return visible_[step]; }
    /// Those of the visible pixels that the step paints over whatever is there, as if it were not.
    std::span<const runtime::Rect> solid(size_t step) const { return visible(step).subspan(solidFrom_[step]); }
    /// The others, which are mixed with what is there.
    std::span<const runtime::Rect> mixed(size_t step) const { return visible(step).first(solidFrom_[step]); }
    /// The parts of `area` that no step surely hides, where what lies beneath them all may show.
    std::vector<runtime::Rect> bare(const runtime::Rect& area) const;

private:
    /// The parts of `area` that are uncovered and not clear, the mixed before the solid. Whole cells that are solid
    /// are covered from now on, if the step `hides` what lies beneath it.
    std::pair<std::vector<runtime::Rect>, size_t> claim(const runtime::Rect& area, bool hides, const auto& opacityOf);

    runtime::Rect screen_;
    int columns_;
    std::vector<bool> covered_;
    std::vector<std::vector<runtime::Rect>> visible_;  ///< for each step
    std::vector<size_t> solidFrom_;                    ///< for each step, where its solid pieces begin
};

}  // namespace desktop
