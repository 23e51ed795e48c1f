#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "desktop/texture_memory.h"
#include "runtime/colour.h"
#include "runtime/picture.h"

namespace desktop {

/// Pictures with their colours changed, each in a texture of its own, as a group that makes silhouettes of them shows
/// them. A copy is kept while each frame shows it.
class TintedCopies final : public TextureMemory::Keeper {
public:
    /// Its textures count in `memory`, which must outlive it.
    TintedCopies(SDL_Renderer& renderer, TextureMemory& memory);

    /// The picture with each premultiplied pixel changed as `by` changes it.
    SDL_Texture* find(const std::shared_ptr<const runtime::Picture>& picture, const runtime::ColourTransform& by);
    /// Lets go of the copies that the frame did not show.
    void endFrame();
    void clear();

    size_t bytes() const override;
    std::optional<std::uint64_t> oldest() const override;
    void dropOldest() override;

private:
    struct Copy {
        std::shared_ptr<const runtime::Picture> picture;
        unsigned version = 0;
        runtime::ColourTransform by;
        Texture texture;
    };

    SDL_Renderer& renderer_;
    TextureMemory& memory_;
    std::vector<Copy> copies_;  ///< of the frame being painted
    std::vector<Copy> old_;     ///< of the frame before
    std::uint64_t oldFrame_ = 0;
};

}  // namespace desktop
