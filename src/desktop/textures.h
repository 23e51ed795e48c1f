#pragma once

#include <map>
#include <memory>

#include "desktop/sdl.h"
#include "desktop/silhouette.h"

namespace desktop {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// A smoothed ARGB texture, or null if the renderer cannot make it.
Texture makeTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);
/// Puts the picture's pixels into a texture of its size.
void upload(const runtime::Picture& picture, SDL_Texture* texture);

/// The textures of the pictures that were painted lately.
class TextureCache {
public:
    /// In bytes. The pictures of a single frame may go beyond it.
    static constexpr size_t BUDGET = 128 << 20;

    struct Found {
        SDL_Texture* texture = nullptr;
        runtime::Point size;  ///< in the picture's pixels
        const Silhouette& silhouette;
    };

    explicit TextureCache(SDL_Renderer& renderer, size_t budget = BUDGET);

    /// A texture for showing the picture at `scale`: a reduced one if the picture shrinks strongly.
    Found find(const std::shared_ptr<const runtime::Picture>& picture, double scale);
    /// Drops the textures of pictures that are gone, and the longest unused of those beyond the budget.
    void endFrame();
    void clear() { entries_.clear(); }
    size_t bytes() const;

private:
    struct Entry {
        std::weak_ptr<const runtime::Picture> picture;
        unsigned version = 0;
        Texture texture;
        Silhouette silhouette;
        size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    SDL_Renderer& renderer_;
    size_t budget_;
    int largestSide_;
    std::uint64_t frame_ = 0;
    std::map<std::pair<const runtime::Picture*, int>, Entry> entries_;  ///< by picture and reduction
};

}  // namespace desktop
