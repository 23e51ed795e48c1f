// The planned night of `GpuPainter`: what lies beneath the shade is painted already darkened, and the shade itself
// only in its lamps' boxes.

#include <algorithm>
#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/gpu_painter.h"
#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

void GpuPainter::paintNight(const Canvas& canvas) {
    // What lies beneath has been darkened already, so that away from the lamps the band's own fill is left out.
    const size_t band = next_;
    paintSplit(canvas, Split{{}, night_.dark}, band + 1);
    for (size_t each = 0; each < night_.lamps.size(); ++each) {
        const LampBoxes::Box& box = lampBoxes_[each];
        const Rect& lamps = night_.lamps[each];
        std::vector<Corners> lit;
        if (box.brightens) {
            for (const Rect& cell : shining(lamps, screen_, steps_, band, *occlusion_)) lit.push_back(cornersOf(cell));
        } else {
            lit.push_back(cornersOf(lamps.intersection(screen_)));
        }
        show(box.texture.get(), lit, across(lamps), 1, box.brightens ? brightening() : modeOf(Blend::Normal), canvas,
             box.place(lamps.bottomRight() - lamps.topLeft()));
    }
}

void GpuPainter::prepareLampBoxes() {
    const size_t band = night_.layer + 1;  // just within the night's layer
    const std::span<const draw::Step> shade =
        night_ ? steps_.subspan(band, draw::endOf(steps_, band) - band) : std::span<const draw::Step>{};
    for (const Rect& lamps : night_.lamps) {
        bool fresh = false;
        const LampBoxes::Box& box = lampBoxes_.take(
            stepsIn(lamps, shade), lamps.intersection(screen_).moved(-lamps.topLeft()), night_.brightens, fresh);
        if (fresh && box.texture) paintLampBox(box);
    }
}

void GpuPainter::paintLampBox(const LampBoxes::Box& box) {
    const Rect whole = Rect::spanning({}, box.size);
    const Canvas canvas{.target = box.texture.get(), .clip = whole};
    select(canvas);
    // The band is the ground, in place of the layer's transparency; white, for the light, so that what the lamps rub
    // out of it is left in every channel.
    const SDL_Color band = premultiplied(std::get<draw::Fill>(box.steps.front()).colour);
    fillRect(whole, box.brightens ? SDL_Color{255, 255, 255, band.a} : band, SDL_BLENDMODE_NONE);
    for (const draw::Step& step : std::span(box.steps).subspan(1)) {
        const Rect piece = reachOf(step).intersection(whole);
        if (const auto* fill = std::get_if<draw::Fill>(&step)) {
            fillRect(piece, premultiplied(fill->colour), modeOf(fill->blend));
            continue;
        }
        const auto& image = std::get<draw::Image>(step);
        const Picture& picture = *image.picture;
        const Rect place = piece.intersection(image.matrix.apply(Rect(0, 0, picture.width(), picture.height())));
        if (!place.empty()) showImage(image, sourceOf(image), std::span(&place, 1), {}, canvas);
    }
    if (box.brightens) {
        // Beneath the night, darkened to 1 - a by the band's a, is brightened by 1 + s where the lamps leave n of the
        // band, for (1 - a)(1 + s) = 1 - n: s is (1 - n / a) a / (1 - a), at most 1 as a is at most a half.
        const auto grey = [](int level) {
            const auto byte = static_cast<Uint8>(level);
            return SDL_Color{byte, byte, byte, 255};
        };
        fillRect(whole, grey(255), onColour(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO));
        fillRect(whole, grey((255 * band.a + (255 - band.a) / 2) / (255 - band.a)),
                 onColour(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR));
    }
    drawBatches();
}

bool GpuPainter::canBrighten(SDL_Renderer& renderer) {
    return std::ranges::all_of(
        std::array{brightening(), onColour(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO),
                   onColour(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR)},
        [&](SDL_BlendMode mode) { return SDL_SetRenderDrawBlendMode(&renderer, mode) == 0; });
}

void GpuPainter::fillDarkened(const Rect& area, SDL_Color colour, SDL_BlendMode mode, const NightPlan& night) {
    night.eachPartUnder(area, screen_, [&](const Rect& part, bool lit) {
        fillRect(part, lit ? colour : darkened(colour, night), mode);
    });
}

void GpuPainter::showDarkened(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                              double alpha, SDL_BlendMode mode, const Canvas& canvas, const Rect& place) {
    const NightPlan& night = *canvas.beneath;
    // Each part is shown darkened where the night lies over it, as if by the night itself.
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
        night.eachPartUnder(Rect::spanning(corners[0], corners[2]), screen_,
                            [&](const Rect& part, bool inLight) { (inLight ? lit : dark).push_back(cornersOf(part)); });
    }
    draw(texture, dark, toTexture, alpha, night.remains, mode, place);
    draw(texture, lit, toTexture, alpha, 255, mode, place);
    if (slanted.empty()) return;
    // Cut along the lamps' boxes that they meet, so that no clip ends a batch.
    Rect reach;
    for (const Corners& corners : slanted) reach = reach.united(boxAround(corners));
    dark.clear();
    lit.clear();
    night.eachPartUnder(canvas.clip.intersection(pixelsAround(reach)), screen_, [&](const Rect& part, bool inLight) {
        for (const Corners& corners : slanted)
            std::ranges::copy(cut(corners, part), std::back_inserter(inLight ? lit : dark));
    });
    draw(texture, dark, toTexture, alpha, night.remains, mode, place);
    draw(texture, lit, toTexture, alpha, 255, mode, place);
}

}  // namespace desktop
