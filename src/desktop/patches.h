#pragma once

#include "desktop/frame_textures.h"
#include "runtime/draw_list.h"

namespace desktop {

/// What blending cannot paint well, such as lines, slanted fills and colours pushed out of range, painted by Cairo
/// into textures. One is kept while each frame paints it alike.
class Patches {
public:
    /// Its textures count in `memory`, which must outlive it.
    Patches(SDL_Renderer& renderer, TextureMemory& memory) : renderer_(renderer), kept_(memory) {}

    /// A texture that holds what the steps paint in the area of the target, which is in whole pixels.
    SDL_Texture* paint(runtime::DrawList steps, const runtime::Rect& area);
    /// Lets go of the patches that the frame did not paint.
    void endFrame() { kept_.endFrame(); }
    void clear() { kept_.clear(); }
    size_t bytes() const { return kept_.bytes(); }

private:
    struct Key {
        runtime::DrawList steps;
        runtime::Rect area;
        bool operator==(const Key&) const = default;
    };

    SDL_Renderer& renderer_;
    FrameTextures<Key> kept_;
};

}  // namespace desktop
