#pragma once

#include <cstdint>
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
    /// The side of a cell, in pixels. Each piece is drawn as two triangles, and a software rasteriser pays for each
    /// triangle and for each tile that an edge cuts: smaller cells cost more in triangles than they save in pixels.
    static constexpr int CELL = 48;

    /// Is asked only about images of which something may be seen.
    using Silhouettes = std::function<const Silhouette&(const runtime::draw::Image&)>;

    Occlusion(const runtime::DrawList& list, const runtime::Rect& screen, const Silhouettes& silhouetteOf);

    /// Whole pixels, none of them twice. For images, fills and layers.
    std::span<const runtime::Rect> visible(size_t step) const {
        const Found& found = found_[step];
        return std::span(pieces_).subspan(found.from, found.to - found.from);
    }
    /// Those of the visible pixels that the step paints over whatever is there, as if it were not.
    std::span<const runtime::Rect> solid(size_t step) const {
        return visible(step).subspan(found_[step].solid - found_[step].from);
    }
    /// The others, which are mixed with what is there.
    std::span<const runtime::Rect> mixed(size_t step) const {
        return visible(step).first(found_[step].solid - found_[step].from);
    }
    /// The parts of `area` that no step surely hides, where what lies beneath them all may show.
    std::vector<runtime::Rect> bare(const runtime::Rect& area) const;

private:
    /// Where a step's pieces lie in `pieces_`: its mixed ones from `from`, its solid ones from `solid` to `to`.
    struct Found {
        std::uint32_t from = 0;
        std::uint32_t solid = 0;
        std::uint32_t to = 0;
    };

    struct Scratch;

    /// The uncovered cells of `area` as `opacity` finds them, in runs along each row, the mixed before the solid.
    /// Whole cells that are solid are covered from now on, if the step `hides` what lies beneath it.
    Found claim(Scratch& scratch, const runtime::Rect& area, bool hides, const auto& opacity);
    /// Claims an image's area, asking for its silhouette only if some of the area is uncovered.
    Found claimImage(Scratch& scratch, const runtime::draw::Image& image, const runtime::Rect& area, bool solid,
                     bool hides, const Silhouettes& silhouetteOf);

    bool isAnyUncovered(const runtime::Rect& area) const;
    bool isCovered(int row, int column) const;
    /// The first column from `column` on, before `end`, that is covered, or that is not if `covered` is false.
    int next(int row, int column, int end, bool covered) const;
    /// Covers the row's cells from column `from` to before `to`.
    void cover(int row, int from, int to);

    runtime::Rect screen_;
    int words_;                           ///< of each row of `covered_`
    std::vector<std::uint64_t> covered_;  ///< a bit for each cell, row by row
    std::vector<runtime::Rect> pieces_;   ///< of all steps
    std::vector<Found> found_;            ///< for each step
};

}  // namespace desktop
