/*
 * Paints steps into textures, reusing one kept for an equal key.
 */
#include "desktop/patches.h"

#include "desktop/texture_uploads.h"
#include "runtime/bitmap_painter.h"

namespace desktop {

using namespace runtime;

SDL_Texture* Patches::paint(DrawList steps, const Rect& area) {
    const auto width = static_cast<int>(area.width);
    const auto height = static_cast<int>(area.height);
    const auto fill = [&](SDL_Texture* texture) {
        Picture picture(width, height);
        runtime::paint(steps, picture, area.topLeft());
        upload(picture, texture);
    };
    // The area is in the key, so the same steps one pixel further on make another patch.
    return kept_.find({steps, area}, renderer_, {width, height}, fill);
}

}  // namespace desktop
