#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "desktop/occlusion.h"
#include "desktop/split_area.h"
#include "runtime/draw_list.h"

namespace desktop {

/// How a night is painted quickly: a layer that the draw list declares a shade, of an even black over the whole
/// screen, which its lamps rub out. What lies beneath it is painted darkened from the start, so that the shade itself
/// needs painting only around its lamps, in their boxes. Worked out from the draw list alone.
struct NightPlan {
    size_t layer = SIZE_MAX;           ///< the step of the shade's layer, if it is painted so
    std::uint8_t remains = 255;        ///< of each colour beneath the shade, in 255ths
    std::vector<runtime::Rect> lamps;  ///< boxes around the patches of the lamps in view, whole beyond the screen
    std::vector<runtime::Rect> dark;   ///< of the screen: beneath the shade, darkened
    std::vector<runtime::Rect> lit;    ///< the rest of the screen: the lamps' boxes within it
    /// Whether all beneath the shade is darkened, `lit` being empty, and the boxes brighten it where the lamps shine:
    /// only for a shade that its lamps only rub out, at most half as dark as black.
    bool brightens = false;
    /// Why a shade that the list declares is not painted so, if one is not.
    std::string slow;

    explicit operator bool() const { return layer != SIZE_MAX; }

    /// The channel of a colour beneath the shade as the shade leaves it.
    std::uint8_t darkened(std::uint8_t channel) const {
        return static_cast<std::uint8_t>((channel * remains + 127) / 255);
    }
    /// Calls `use(part, lit)` with each part of the area within the screen, those in the lamps' boxes being lit and
    /// the rest in the dark.
    template <class Use>
    void eachPartUnder(const runtime::Rect& area, const runtime::Rect& screen, Use use) const;
};

/// The plan for the first shade of the steps that is not within a window or layer. `canBrighten` is whether the
/// renderer blends as the light in the lamps' boxes needs.
NightPlan planNight(std::span<const runtime::draw::Step> steps, const runtime::Rect& screen, bool canBrighten);

/// The pixels that an upright image or fill paints, wherever they lie.
runtime::Rect reachOf(const runtime::draw::Step& step);

/// The steps of the shade that reach into the box, from its top left: the band over the whole box first.
runtime::DrawList stepsIn(const runtime::Rect& box, std::span<const runtime::draw::Step> shade);

/// The cells of the occlusion's grid, within the box on the screen, that the pieces of the shade's patches reach: the
/// light adds nothing elsewhere, as in the corners of a round patch. `first` is the step of the band.
std::vector<runtime::Rect> shining(const runtime::Rect& box, const runtime::Rect& screen,
                                   std::span<const runtime::draw::Step> steps, size_t first,
                                   const Occlusion& occlusion);

template <class Use>
void NightPlan::eachPartUnder(const runtime::Rect& area, const runtime::Rect& screen, Use use) const {
    const runtime::Rect within = area.intersection(screen);
    if (within.empty()) return;
    // Only the boxes that it meets cut it, so that what lies wholly in the dark stays whole, and costs no more
    // triangles than by day. Most meet none or one.
    const runtime::Rect* met = nullptr;
    bool more = false;
    for (const runtime::Rect& box : lit) {
        if (!box.intersects(within)) continue;
        more = met != nullptr;
        met = &box;
        if (more) break;
    }
    if (!met) return use(within, false);
    if (!more) {
        const runtime::Rect box = met->intersection(within);
        for (const runtime::Rect& part : around(within, box)) {
            if (!part.empty()) use(part, false);
        }
        return use(box, true);
    }
    std::vector<runtime::Rect> boxes;
    std::ranges::copy_if(lit, std::back_inserter(boxes),
                         [&](const runtime::Rect& box) { return box.intersects(within); });
    const Split split = splitAround(within, std::move(boxes));
    for (const runtime::Rect& part : split.rest) use(part, false);
    for (const runtime::Rect& part : split.reached) use(part, true);
}

}  // namespace desktop
