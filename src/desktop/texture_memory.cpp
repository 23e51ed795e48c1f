/*
 * Makes textures and holds them to the budget by asking the keepers to drop theirs. Nothing is
 * tallied here: the sizes are asked of the keepers anew whenever they are needed.
 */
#include "desktop/texture_memory.h"

#include <algorithm>

namespace desktop {

Texture makeTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Texture TextureMemory::make(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    const size_t more = textureBytes(width, height);
    makeRoom(more);
    Texture texture = makeTexture(renderer, width, height, access);
    // No keeper holds the new texture yet, so its bytes are added by hand.
    if (texture) most_ = std::max(most_, bytes() + more);
    return texture;
}

void TextureMemory::endFrame() {
    most_ = std::max(most_, bytes());
    // Room is made before the frame is counted on, so what the frame just painted has used is
    // still spared.
    makeRoom(0);
    ++frame_;
}

size_t TextureMemory::bytes() const {
    size_t sum = 0;
    for (const Keeper* keeper : keepers_) sum += keeper->bytes();
    return sum;
}

void TextureMemory::makeRoom(size_t more) {
    for (size_t held = bytes(); held + more > budget_;) {
        Keeper* oldest = nullptr;
        // Starting from the current frame, the strict comparison below passes over textures used
        // in it.
        std::uint64_t frame = frame_;
        for (Keeper* keeper : keepers_) {
            if (const std::optional<std::uint64_t> last = keeper->oldest(); last && *last < frame) {
                frame = *last;
                oldest = keeper;
            }
        }
        if (!oldest) return;
        oldest->dropOldest();
        held = bytes();
    }
}

}  // namespace desktop
