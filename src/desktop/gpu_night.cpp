// The night band of `GpuPainter`: what lies beneath it is painted already darkened, and the band itself only around
// its lamps.

#include <utility>

#include "desktop/gpu_forms.h"
#include "desktop/gpu_painter.h"
#include "desktop/split_area.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

namespace {

/// Whether the step is an upright fill that darkens the whole of `screen` evenly.
bool darkensAll(const draw::Step& step, const Rect& screen) {
    const auto* fill = std::get_if<draw::Fill>(&step);
    return fill && fill->blend == Blend::Normal && isUpright(fill->matrix) && fill->colour.red == 0 &&
           fill->colour.green == 0 && fill->colour.blue == 0 && fill->colour.alpha < 1 &&
           pixelsWithin(fill->matrix.apply(fill->rect)).intersection(screen) == screen;
}

}  // namespace

GpuPainter::Darkness GpuPainter::findDarkness() const {
    int open = 0;
    for (size_t step = 0; step < steps_.size(); ++step) {
        const auto* layer = std::get_if<draw::Layer>(&steps_[step]);
        if (layer && open == 0 && step + 1 < steps_.size() && darkensAll(steps_[step + 1], screen_)) {
            const size_t end = groupEnd(step + 1);
            if (isSplittable(*layer, steps_.subspan(step + 1, end - step - 1))) {
                Split split = splitAround(screen_, takenAway(step + 1, end));
                const Uint8 band = premultiplied(std::get<draw::Fill>(steps_[step + 1]).colour).a;
                return {step, static_cast<Uint8>(255 - band), std::move(split.rest), std::move(split.reached)};
            }
        }
        if (std::holds_alternative<draw::Window>(steps_[step]) || layer) ++open;
        if (std::holds_alternative<draw::End>(steps_[step])) --open;
    }
    return {};
}

SDL_Color GpuPainter::darkened(SDL_Color colour) const {
    const auto channel = [&](Uint8 value) { return static_cast<Uint8>((value * darkness_.remains + 127) / 255); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

bool GpuPainter::darkens() const {
    return depth_ == 0 && next_ <= darkness_.layer && darkness_.layer < steps_.size();
}

void GpuPainter::paintNight(const Canvas& canvas) {
    // What lies beneath has been darkened already, so the band's own fill is painted only around the lamps.
    paintSplit(canvas, Split{darkness_.lit, darkness_.dark}, next_ + 1);
}

void GpuPainter::fillDarkened(const Rect& area, SDL_Color colour, SDL_BlendMode mode) {
    for (const Rect& part : partsOf(area, darkness_.dark)) fillRect(part, darkened(colour), mode);
    for (const Rect& part : partsOf(area, darkness_.lit)) fillRect(part, colour, mode);
}

void GpuPainter::showDarkened(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                              double alpha, SDL_BlendMode mode) {
    // Each part is shown darkened where the night lies over it, as if by the night itself.
    std::vector<Corners> dark;
    std::vector<Corners> lit;
    std::vector<Corners> slanted;
    for (const Corners& corners : quadrangles) {
        if (!isRect(corners)) {
            slanted.push_back(corners);
            continue;
        }
        const Rect rect = Rect::spanning(corners[0], corners[2]);
        for (const Rect& part : partsOf(rect, darkness_.dark)) dark.push_back(cornersOf(part));
        for (const Rect& part : partsOf(rect, darkness_.lit)) lit.push_back(cornersOf(part));
    }
    draw(texture, dark, toTexture, alpha, darkness_.remains, mode);
    draw(texture, lit, toTexture, alpha, 255, mode);
    if (slanted.empty()) return;
    const Rect clip = clip_;
    for (const auto& [rects, remains] :
         {std::pair{&darkness_.dark, darkness_.remains}, std::pair{&darkness_.lit, Uint8(255)}}) {
        for (const Rect& rect : partsOf(clip, *rects)) {
            const SDL_Rect within = toSdl(rect);
            SDL_RenderSetClipRect(&renderer_, &within);
            draw(texture, slanted, toTexture, alpha, remains, mode);
        }
    }
    const SDL_Rect whole = toSdl(clip);
    SDL_RenderSetClipRect(&renderer_, clip == screen_ ? nullptr : &whole);
}

}  // namespace desktop
