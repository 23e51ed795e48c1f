#include "desktop/night_painter.h"

#include <algorithm>
#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

bool NightPainter::canBrighten(SDL_Renderer& renderer) {
    return std::ranges::all_of(
        std::array{brightening(), onColour(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO),
                   onColour(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR)},
        [&](SDL_BlendMode mode) { return SDL_SetRenderDrawBlendMode(&renderer, mode) == 0; });
}

void NightPainter::prepareLampBoxes(const NightPlan& night, std::span<const draw::Step> steps, ImagePainter& images) {
    const size_t band = night.layer + 1;  // just within the night's layer
    const std::span<const draw::Step> shade =
        night ? steps.subspan(band, draw::endOf(steps, band) - band) : std::span<const draw::Step>{};
    const Rect& screen = target_.screen();
    for (const Rect& lamps : night.lamps) {
        bool fresh = false;
        const LampBoxes::Box& box = lampBoxes_.take(
            stepsIn(lamps, shade), lamps.intersection(screen).moved(-lamps.topLeft()), night.brightens, fresh);
        if (fresh && box.texture) paintLampBox(box, images);
    }
}

void NightPainter::paintLampBox(const LampBoxes::Box& box, ImagePainter& images) {
    const Rect whole = Rect::spanning({}, box.size);
    const Canvas canvas{.target = box.texture.get(), .clip = whole};
    target_.select(canvas.target, canvas.clip);
    // The band is the ground, in place of the layer's transparency; white, for the light, so that what the lamps rub
    // out of it is left in every channel.
    const SDL_Color band = premultiplied(std::get<draw::Fill>(box.steps.front()).colour);
    target_.fillRect(whole, box.brightens ? SDL_Color{255, 255, 255, band.a} : band, SDL_BLENDMODE_NONE);
    for (const draw::Step& step : std::span(box.steps).subspan(1)) {
        const Rect piece = reachOf(step).intersection(whole);
        if (const auto* fill = std::get_if<draw::Fill>(&step)) {
            target_.fillRect(piece, premultiplied(fill->colour), modeOf(fill->blend));
            continue;
        }
        const auto& image = std::get<draw::Image>(step);
        const Picture& picture = *image.picture;
        const Rect place = piece.intersection(image.matrix.apply(Rect(0, 0, picture.width(), picture.height())));
        if (!place.empty()) images.showImage(image, std::span(&place, 1), {}, canvas);
    }
    if (box.brightens) {
        // Beneath the night, darkened to 1 - a by the band's a, is brightened by 1 + s where the lamps leave n of the
        // band, for (1 - a)(1 + s) = 1 - n: s is (1 - n / a) a / (1 - a), at most 1 as a is at most a half.
        const auto grey = [](int level) {
            const auto byte = static_cast<Uint8>(level);
            return SDL_Color{byte, byte, byte, 255};
        };
        target_.fillRect(whole, grey(255), onColour(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO));
        target_.fillRect(whole, grey((255 * band.a + (255 - band.a) / 2) / (255 - band.a)),
                         onColour(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR));
    }
    target_.flush();
}

void NightPainter::showLampBoxes(const NightPlan& night, std::span<const draw::Step> steps, size_t band,
                                 const Occlusion& occlusion) {
    const Rect& screen = target_.screen();
    for (size_t each = 0; each < night.lamps.size(); ++each) {
        const LampBoxes::Box& box = lampBoxes_[each];
        if (!box.texture) continue;
        const Rect& lamps = night.lamps[each];
        std::vector<Corners> lit;
        if (box.brightens) {
            for (const Rect& cell : shining(lamps, screen, steps, band, occlusion)) lit.push_back(cornersOf(cell));
        } else {
            lit.push_back(cornersOf(lamps.intersection(screen)));
        }
        target_.draw(box.texture.get(), lit, across(lamps), 1, 255,
                     box.brightens ? brightening() : modeOf(Blend::Normal),
                     box.place(lamps.bottomRight() - lamps.topLeft()));
    }
}

}  // namespace desktop
