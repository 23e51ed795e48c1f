#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// A smoothed ARGB texture, or null if the renderer cannot make it.
Texture makeTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);

/// The one budget of all the textures that the screen painter keeps, whoever keeps them. Before a texture is made,
/// those beyond the budget are let go, the one used longest ago first, of whichever keeper; but none that the frame
/// being painted has used, so the textures of a single frame may go beyond it.
class TextureMemory {
public:
    /// In bytes.
    static constexpr size_t BUDGET = 128 << 20;

    /// Something that keeps textures, and lets go of them when asked.
    class Keeper {
    public:
        virtual size_t bytes() const = 0;
        /// The frame that last used the texture that it would let go of first, if it keeps one that it may let go.
        virtual std::optional<std::uint64_t> oldest() const = 0;
        virtual void dropOldest() = 0;

    protected:
        ~Keeper() = default;
    };

    explicit TextureMemory(size_t budget = BUDGET) : budget_(budget) {}

    /// Its textures count from now on. It must outlive this.
    void add(Keeper& keeper) { keepers_.push_back(&keeper); }
    /// The frame being painted, counted from 0.
    std::uint64_t frame() const { return frame_; }
    /// A new texture, made after letting go of what would be beyond the budget with it.
    Texture make(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);
    /// Lets go of what is beyond the budget, and begins the next frame.
    void endFrame();

    size_t bytes() const;
    /// The most that was held at once.
    size_t most() const { return most_; }

private:
    /// Lets go of the oldest textures until `more` bytes fit the budget, or only those of this frame are left.
    void makeRoom(size_t more);

    size_t budget_;
    std::vector<Keeper*> keepers_;
    std::uint64_t frame_ = 0;
    size_t most_ = 0;
};

/// What a texture of `width` × `height` pixels takes of the budget: four bytes a pixel.
constexpr size_t textureBytes(int width, int height) {
    return size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height);
}

/// Of things kept that each may hold a `texture`, the bytes of those held, each of the size that `sizeOf` gives, for
/// `Keeper::bytes`.
template <class Kept, class SizeOf>
size_t bytesOf(const Kept& kept, const SizeOf& sizeOf) {
    size_t sum = 0;
    for (const auto& each : kept) {
        if (each.texture) sum += sizeOf(each);
    }
    return sum;
}

/// Of things kept that each may hold a `texture`, last used in the frame `lastFrame`: the frame of the one used longest
/// ago, for `Keeper::oldest`.
template <class Kept>
std::optional<std::uint64_t> oldestOf(const Kept& kept) {
    std::optional<std::uint64_t> oldest;
    for (const auto& each : kept) {
        if (each.texture && (!oldest || each.lastFrame < *oldest)) oldest = each.lastFrame;
    }
    return oldest;
}

/// Lets go of the texture of the one used longest ago, for `Keeper::dropOldest`.
template <class Kept>
void dropOldestOf(Kept& kept) {
    const auto held = [](const auto& each) { return each.texture ? each.lastFrame : UINT64_MAX; };
    if (const auto each = std::ranges::min_element(kept, {}, held); each != std::ranges::end(kept)) {
        each->texture = nullptr;
    }
}

}  // namespace desktop
