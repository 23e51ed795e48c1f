/*
 * Cuts fills and textured quadrangles along the lit and dark parts of a planned night and draws
 * each piece at its part's brightness. Both methods get the parts from `eachPartUnder`. `show`
 * gathers the pieces in two lists, reused between calls, and draws the dark list at
 * `night.remains`, then the lit one at 255.
 */
#include "desktop/night_shade.h"

#include <algorithm>
#include <iterator>

#include "desktop/gpu_forms.h"
#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

void NightShade::fill(const Rect& area, SDL_Color colour, SDL_BlendMode mode, const NightPlan& night) {
    night.eachPartUnder(area, target_.screen(), [&](const Rect& part, bool lit) {
        target_.fillRect(part, lit ? colour : darkened(colour, night), mode);
    });
}

void NightShade::show(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                      double alpha, SDL_BlendMode mode, const NightPlan& night, const Rect& clip, const Rect& place) {
    const Rect& screen = target_.screen();
    std::vector<Corners>& dark = darkParts_;
    std::vector<Corners>& lit = litParts_;
    dark.clear();
    lit.clear();
    std::vector<Corners> slanted;
    for (const Corners& corners : quadrangles) {
        if (!isRect(corners)) {
            slanted.push_back(corners);
            continue;
        }
        // Two opposite corners describe an upright quadrangle fully, so its parts are plain
        // rectangles and need no `cut`.
        night.eachPartUnder(Rect::spanning(corners[0], corners[2]), screen,
                            [&](const Rect& part, bool inLight) { (inLight ? lit : dark).push_back(cornersOf(part)); });
    }
    target_.draw(texture, dark, toTexture, alpha, night.remains, mode, place);
    target_.draw(texture, lit, toTexture, alpha, 255, mode, place);
    if (slanted.empty()) return;
    // Cut along the lamps' boxes that they meet, so that no clip ends a batch.
    Rect reach;
    for (const Corners& corners : slanted) reach = reach.united(boxAround(corners));
    // The upright pieces in both lists are already drawn; left in, they would be painted twice.
    dark.clear();
    lit.clear();
    night.eachPartUnder(clip.intersection(pixelsAround(reach)), screen, [&](const Rect& part, bool inLight) {
        // Two slanted quadrangles over three parts make six cuts, each going to its part's list.
        for (const Corners& corners : slanted)
            std::ranges::copy(cut(corners, part), std::back_inserter(inLight ? lit : dark));
    });
    target_.draw(texture, dark, toTexture, alpha, night.remains, mode, place);
    target_.draw(texture, lit, toTexture, alpha, 255, mode, place);
}

}  // namespace desktop
