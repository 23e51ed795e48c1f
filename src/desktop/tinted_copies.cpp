/*
 * Makes recoloured textures of pictures: FrameTextures is asked by picture, version and transform,
 * so a changed version makes a new key, and the filler recolours a scratch copy because the shared
 * picture is const.
 */
#include "desktop/tinted_copies.h"

#include <algorithm>

#include "desktop/texture_uploads.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

SDL_Texture* TintedCopies::find(const std::shared_ptr<const Picture>& picture, const ColourTransform& by) {
    const auto fill = [&](SDL_Texture* texture) {
        Picture changed(picture->width(), picture->height());
        std::ranges::copy(picture->pixels(), changed.edit().begin());
        recolour(changed.edit(), by);
        upload(changed, texture);
    };
    return kept_.find({picture, picture->version(), by}, renderer_, {picture->width(), picture->height()}, fill);
}

}  // namespace desktop
