#include "desktop/layer_shortcuts.h"

#include <algorithm>
#include <array>

#include "desktop/split_area.h"
#include "desktop/textures.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

bool staysInRange(const ColourTransform& by) {
    return std::ranges::all_of(std::array{&Colour::red, &Colour::green, &Colour::blue}, [&](auto channel) {
        return by.multiplier.*channel >= 0 && by.offset.*channel >= 0 &&
               by.multiplier.*channel + by.offset.*channel < 1.001;
    });
}

// A colour change in range is the same for each pixel of the group as for their sum, which blending is, so each
// picture may be changed alone. Only a silhouette, whose colours all come from the offset, rounds nearly as the layer
// does.
bool isTintable(const draw::Layer& layer, std::span<const draw::Step> steps, const TextureCache& textures) {
    const Colour& multiplier = layer.colour.multiplier;
    return layer.alpha >= 1 && layer.blend == Blend::Normal && multiplier.red == 0 && multiplier.green == 0 &&
           multiplier.blue == 0 && std::ranges::all_of(steps, [&](const draw::Step& step) {
               const auto* image = std::get_if<draw::Image>(&step);
               if (!image) return std::holds_alternative<draw::End>(step);
               return image->blend == Blend::Normal && textures.keepsWhole(*image->picture, enlargement(image->matrix));
           });
}

bool isSplittable(const draw::Layer& layer, std::span<const draw::Step> steps) {
    const auto upright = [](const draw::Step& step) {
        const auto* image = std::get_if<draw::Image>(&step);
        const auto* fill = std::get_if<draw::Fill>(&step);
        return (image && isUpright(image->matrix)) || (fill && isUpright(fill->matrix)) ||
               std::holds_alternative<draw::End>(step);
    };
    return layer.alpha >= 1 && layer.blend == Blend::Normal && layer.colour == ColourTransform{} &&
           std::ranges::all_of(steps, upright);
}

std::vector<Rect> takenAway(std::span<const draw::Step> steps, size_t first, size_t end, const Occlusion& occlusion) {
    std::vector<Rect> taken;
    for (size_t step = first; step < end; ++step) {
        if (draw::takesAway(steps[step]) && !occlusion.visible(step).empty()) {
            taken.push_back(boxAround(occlusion.visible(step)));
        }
    }
    return taken;
}

}  // namespace desktop
