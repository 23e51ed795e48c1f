#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/texture_memory.h"

namespace desktop {

/// Textures as large as the screen, one for each depth of layers within layers, into which layers are painted.
class Layers final : public TextureMemory::Keeper {
public:
    /// Its textures count in `memory`, which must outlive it.
    Layers(SDL_Renderer& renderer, TextureMemory& memory);

    /// That of the depth, for a screen of `size`.
    SDL_Texture* at(size_t depth, SDL_Point size);
    void clear() { layers_.clear(); }

    size_t bytes() const override;
    std::optional<std::uint64_t> oldest() const override;
    void dropOldest() override;

private:
    struct Layer {
        Texture texture;
        SDL_Point size{};
        std::uint64_t lastFrame = 0;
    };

    SDL_Renderer& renderer_;
    TextureMemory& memory_;
    std::vector<Layer> layers_;
};

}  // namespace desktop
