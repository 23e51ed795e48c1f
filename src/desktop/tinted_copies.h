#pragma once

#include <memory>

#include "desktop/frame_textures.h"
#include "runtime/colour.h"
#include "runtime/picture.h"

namespace desktop {

/// Pictures with their colours changed, each in a texture of its own, as a group that makes silhouettes of them shows
/// them. A copy is kept while each frame shows it.
class TintedCopies {
public:
    /// Its textures count in `memory`, which must outlive it.
    TintedCopies(SDL_Renderer& renderer, TextureMemory& memory) : renderer_(renderer), kept_(memory) {}

    /// The picture with each premultiplied pixel changed as `by` changes it.
    SDL_Texture* find(const std::shared_ptr<const runtime::Picture>& picture, const runtime::ColourTransform& by);
    /// Lets go of the copies that the frame did not show.
    void endFrame() { kept_.endFrame(); }
    void clear() { kept_.clear(); }

private:
    struct Key {
        std::shared_ptr<const runtime::Picture> picture;
        unsigned version = 0;
        runtime::ColourTransform by;
        bool operator==(const Key&) const = default;
    };

    SDL_Renderer& renderer_;
    FrameTextures<Key> kept_;
};

}  // namespace desktop
