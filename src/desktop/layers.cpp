/*
 * Keeps one render target for each nesting depth, made anew when it is missing or the size asked
 * for differs. Each use stamps it with the current frame, by which the texture memory it registers
 * with can find and drop the oldest.
 */
#include "desktop/layers.h"

#include <algorithm>

namespace desktop {

Layers::Layers(SDL_Renderer& renderer, TextureMemory& memory) : renderer_(renderer), memory_(memory) {
    memory.add(*this);
}

SDL_Texture* Layers::at(size_t depth, SDL_Point size) {
    if (depth >= layers_.size()) layers_.resize(depth + 1);
    Layer& layer = layers_[depth];
    if (!layer.texture || layer.size.x != size.x || layer.size.y != size.y) {
        // Released first, so that the old and the new texture are never held at once.
        layer.texture = nullptr;
        layer.texture = memory_.make(renderer_, size.x, size.y, SDL_TEXTUREACCESS_TARGET);
        SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeNearest);  // its pixels are the screen's
        layer.size = size;
    }
    layer.lastFrame = memory_.frame();
    return layer.texture.get();
}

size_t Layers::bytes() const {
    return bytesOf(layers_, [](const Layer& layer) { return textureBytes(layer.size.x, layer.size.y); });
}

std::optional<std::uint64_t> Layers::oldest() const {
    return oldestOf(layers_);
}

void Layers::dropOldest() {
    dropOldestOf(layers_);
}

}  // namespace desktop
