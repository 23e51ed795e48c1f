// Layers of `GpuPainter` that make silhouettes of what they hold: each picture in them is painted straight onto the
// canvas, changed.

#include <algorithm>

#include "desktop/gpu_forms.h"
#include "desktop/gpu_painter.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;
using namespace gpu;

namespace {

/// The picture with each premultiplied pixel changed as `by` changes it.
Picture tinted(const Picture& picture, const ColourTransform& by) {
    Picture changed(picture.width(), picture.height());
    std::ranges::copy(picture.pixels(), changed.edit().begin());
    recolour(changed.edit(), by);
    return changed;
}

}  // namespace

// A colour change in range is the same for each pixel of the group as for their sum, which blending is, so each
// picture may be changed alone. That needs no layer to paint into and read back, which would stall the painting. Only
// a silhouette, whose colours all come from the offset, rounds nearly as the layer does.
bool GpuPainter::isTintable(const draw::Layer& layer, std::span<const draw::Step> steps) {
    const Colour& multiplier = layer.colour.multiplier;
    return layer.alpha >= 1 && layer.blend == Blend::Normal && multiplier.red == 0 && multiplier.green == 0 &&
           multiplier.blue == 0 && std::ranges::all_of(steps, [&](const draw::Step& step) {
               const auto* image = std::get_if<draw::Image>(&step);
               if (!image) return std::holds_alternative<draw::End>(step);
               const TextureCache::Found found = textures_.find(image->picture, enlargement(image->matrix));
               return image->blend == Blend::Normal && found.texture &&
                      found.size == Point(image->picture->width(), image->picture->height());
           });
}

void GpuPainter::paintTinted(const Canvas& canvas, const ColourTransform& by) {
    tint_ = &by;
    paintSteps(canvas);
    tint_ = nullptr;
}

SDL_Texture* GpuPainter::tintedTexture(const std::shared_ptr<const Picture>& picture) {
    const auto isSame = [&](const Tinted& other) {
        return other.texture && other.picture == picture && other.version == picture->version() && other.by == *tint_;
    };
    if (const auto now = std::ranges::find_if(tinted_, isSame); now != tinted_.end()) return now->texture.get();
    const auto same = std::ranges::find_if(oldTinted_, isSame);
    Texture texture = same == oldTinted_.end() ? nullptr : std::move(same->texture);
    if (!texture) {
        texture = makeTexture(renderer_, picture->width(), picture->height(), SDL_TEXTUREACCESS_STATIC);
        upload(tinted(*picture, *tint_), texture.get());
    }
    return tinted_.emplace_back(picture, picture->version(), *tint_, std::move(texture)).texture.get();
}

}  // namespace desktop
