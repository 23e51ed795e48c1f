#pragma once

#include <optional>
#include <vector>

#include "desktop/texture_memory.h"
#include "runtime/draw_list.h"

namespace desktop {

/// What blending cannot paint well, such as lines, slanted fills and colours pushed out of range, painted by Cairo
/// into textures. One is kept while each frame paints it alike.
class Patches final : public TextureMemory::Keeper {
public:
    /// Its textures count in `memory`, which must outlive it.
    Patches(SDL_Renderer& renderer, TextureMemory& memory);

    /// A texture that holds what the steps paint in the area of the target, which is in whole pixels.
    SDL_Texture* paint(runtime::DrawList steps, const runtime::Rect& area);
    /// Lets go of the patches that the frame did not paint.
    void endFrame();
    void clear();

    size_t bytes() const override;
    std::optional<std::uint64_t> oldest() const override;
    void dropOldest() override;

private:
    struct Patch {
        runtime::DrawList steps;
        runtime::Rect area;
        Texture texture;
    };

    SDL_Renderer& renderer_;
    TextureMemory& memory_;
    std::vector<Patch> patches_;  ///< of the frame being painted
    std::vector<Patch> old_;      ///< of the frame before
    std::uint64_t oldFrame_ = 0;
};

}  // namespace desktop
