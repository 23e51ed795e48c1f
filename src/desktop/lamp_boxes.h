#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/texture_memory.h"
#include "runtime/draw_list.h"

namespace desktop {

/// The night with the patches of its lamps, or the light of them, in boxes around the patches: each box painted into
/// a texture that is kept from frame to frame for as long as the patches lie alike in it, which may have moved by
/// whole pixels, or are a part of those it was painted with.
class LampBoxes final : public TextureMemory::Keeper {
public:
    /// How many boxes are kept while out of use, for a lamp that goes out of view often comes back soon.
    static constexpr size_t SPARE = 4;
    /// A box out of use is let go after so many frames, as a copy of a picture at a fit is.
    static constexpr std::uint64_t SPARE_FRAMES = 600;

    struct Box {
        runtime::DrawList steps;  ///< of the night that reach into the box painted, from its top left, the band first
        runtime::Point size;      ///< of the box painted
        Texture texture;
        runtime::Point room;     ///< of the texture, whose top left the box painted takes
        runtime::Point at;       ///< where the box of this frame lies in the one painted
        bool brightens = false;  ///< the light rather than the night: by how much what lies beneath is brightened
        std::uint64_t lastFrame = 0;

        /// The part of the texture that the box of this frame takes, whose sides are 1.
        runtime::Rect place(runtime::Point seenSize) const {
            return {at.x / room.x, at.y / room.y, seenSize.x / room.x, seenSize.y / room.y};
        }
    };

    /// Its textures count in `memory`, which must outlive it.
    LampBoxes(SDL_Renderer& renderer, TextureMemory& memory);

    /// Begins a frame: the boxes of the last are out of use until taken again.
    void beginFrame();
    /// The box whose night `steps` paint, from its top left, of which `seen` is on the screen: a kept one that
    /// serves, or else one to be painted, which `fresh` then tells. Boxes are taken in the order they are shown.
    const Box& take(runtime::DrawList steps, const runtime::Rect& seen, bool brightens, bool& fresh);
    const Box& operator[](size_t box) const { return boxes_[box]; }
    /// Keeps a few of the boxes out of use, those that may serve again first, for a while.
    void endFrame();
    void clear();

    size_t bytes() const override;
    std::optional<std::uint64_t> oldest() const override;
    void dropOldest() override;

private:
    SDL_Renderer& renderer_;
    TextureMemory& memory_;
    std::vector<Box> boxes_;  ///< of the frame being painted
    std::vector<Box> spare_;  ///< out of use, at first those of the frame before
};

}  // namespace desktop
