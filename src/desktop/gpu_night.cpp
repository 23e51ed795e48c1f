// The night band of `GpuPainter`: what lies beneath it is painted already darkened, and the band itself only around
// its lamps, in their boxes (gpu_lamps.cpp).

#include <algorithm>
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
        // A night without lamps may be a mere fill.
        if (open == 0 && darkensAll(steps_[step], screen_)) {
            const Uint8 band = premultiplied(std::get<draw::Fill>(steps_[step]).colour).a;
            return {step, static_cast<Uint8>(255 - band), {}, {screen_}, {}};
        }
        const auto* layer = std::get_if<draw::Layer>(&steps_[step]);
        if (layer && open == 0 && step + 1 < steps_.size() && darkensAll(steps_[step + 1], screen_)) {
            const size_t end = groupEnd(step + 1);
            if (isSplittable(*layer, steps_.subspan(step + 1, end - step - 1))) {
                // Whole patches, so that a box stays the same while the screen slides over it.
                std::vector<Rect> patches;
                for (size_t patch = step + 2; patch < end; ++patch) {
                    const Rect reach = reachOf(steps_[patch]);
                    if (takesAway(steps_[patch]) && reach.intersects(screen_)) patches.push_back(reach);
                }
                std::vector<Rect> lamps = merged(std::move(patches));
                const Uint8 band = premultiplied(std::get<draw::Fill>(steps_[step + 1]).colour).a;
                const auto rubsOut = [](const draw::Step& each) {
                    const auto* image = std::get_if<draw::Image>(&each);
                    const auto* fill = std::get_if<draw::Fill>(&each);
                    return (image && image->blend == Blend::Erase) || (fill && fill->blend == Blend::Erase) ||
                           std::holds_alternative<draw::End>(each);
                };
                // A night of black rubbed out, not too dark, is left out beneath the boxes too, and brightened
                // there, so that nothing is cut along them.
                if (canBrighten_ && band <= 127 &&
                    std::ranges::all_of(steps_.subspan(step + 2, end - step - 2), rubsOut)) {
                    return {step, static_cast<Uint8>(255 - band), std::move(lamps), {screen_}, {}, true};
                }
                Split split = splitAround(screen_, lamps);
                return {step, static_cast<Uint8>(255 - band), std::move(lamps), std::move(split.rest),
                        std::move(split.reached)};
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
    return depth_ == 0 && next_ <= darkness_.step && darkness_.step < steps_.size();
}

void GpuPainter::paintNight(const Canvas& canvas) {
    // What lies beneath has been darkened already, so that away from the lamps the band's own fill is left out.
    const size_t first = next_;
    paintSplit(canvas, Split{{}, darkness_.dark}, first + 1);
    for (size_t box = 0; box < lampBoxes_.size(); ++box) {
        const LampBox& night = lampBoxes_[box];
        const Rect& lamps = darkness_.lamps[box];
        show(night.texture.get(),
             night.brightens ? shining(lamps, first + 1, groupEnd(first))
                             : std::vector{cornersOf(lamps.intersection(screen_))},
             across(lamps), 1, night.brightens ? brightening() : modeOf(Blend::Normal),
             Rect(night.at.x / night.room.x, night.at.y / night.room.y, lamps.width / night.room.x,
                  lamps.height / night.room.y));
    }
}

template <class Use>
void GpuPainter::eachPartUnder(const Rect& area, Use use) const {
    const Rect within = area.intersection(screen_);
    if (within.empty()) return;
    // Only the boxes that it meets cut it, so that what lies wholly in the dark stays whole, and costs no more
    // triangles than by day. Most meet none or one.
    const Rect* met = nullptr;
    bool more = false;
    for (const Rect& box : darkness_.lit) {
        if (!box.intersects(within)) continue;
        more = met != nullptr;
        met = &box;
        if (more) break;
    }
    if (!met) return use(within, false);
    if (!more) {
        const Rect box = met->intersection(within);
        for (const Rect& part : around(within, box)) {
            if (!part.empty()) use(part, false);
        }
        return use(box, true);
    }
    std::vector<Rect> boxes;
    std::ranges::copy_if(darkness_.lit, std::back_inserter(boxes),
                         [&](const Rect& box) { return box.intersects(within); });
    const Split split = splitAround(within, std::move(boxes));
    for (const Rect& part : split.rest) use(part, false);
    for (const Rect& part : split.reached) use(part, true);
}

void GpuPainter::fillDarkened(const Rect& area, SDL_Color colour, SDL_BlendMode mode) {
    eachPartUnder(area, [&](const Rect& part, bool lit) { fillRect(part, lit ? colour : darkened(colour), mode); });
}

void GpuPainter::showDarkened(SDL_Texture* texture, const std::vector<Corners>& quadrangles, const Matrix& toTexture,
                              double alpha, SDL_BlendMode mode, const Rect& place) {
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
        eachPartUnder(Rect::spanning(corners[0], corners[2]),
                      [&](const Rect& part, bool inLight) { (inLight ? lit : dark).push_back(cornersOf(part)); });
    }
    draw(texture, dark, toTexture, alpha, darkness_.remains, mode, place);
    draw(texture, lit, toTexture, alpha, 255, mode, place);
    if (slanted.empty()) return;
    // Cut along the lamps' boxes that they meet, so that no clip ends a batch.
    Rect reach;
    for (const Corners& corners : slanted) reach = reach.united(boxAround(corners));
    dark.clear();
    lit.clear();
    eachPartUnder(clip_.intersection(pixelsAround(reach)), [&](const Rect& part, bool inLight) {
        for (const Corners& corners : slanted)
            std::ranges::copy(cut(corners, part), std::back_inserter(inLight ? lit : dark));
    });
    draw(texture, dark, toTexture, alpha, darkness_.remains, mode, place);
    draw(texture, lit, toTexture, alpha, 255, mode, place);
}

}  // namespace desktop
