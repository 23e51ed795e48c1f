#pragma once

#include "desktop/sdl.h"
#include "runtime/picture.h"

namespace desktop {

/// Puts the picture's pixels into a texture of its size.
void upload(const runtime::Picture& picture, SDL_Texture* texture);
/// Puts the picture's pixels into the slot. With a `border`, those of its edges are repeated around it, as a texture
/// of its own repeats them where it is read beyond its edge.
void uploadInto(const runtime::Picture& picture, SDL_Texture* texture, const SDL_Rect& slot, bool border);
/// Puts the picture into the slot halved `reduction` times over, each pixel the mean of four.
void uploadReduced(const runtime::Picture& picture, int reduction, SDL_Texture* texture, const SDL_Rect& slot,
                   bool border);

}  // namespace desktop
