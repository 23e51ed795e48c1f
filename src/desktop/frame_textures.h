#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/texture_memory.h"

namespace desktop {

/// Textures made each for a key, kept while every frame uses them: one that a frame leaves unused is let go after it,
/// or sooner if the budget needs its room.
template <class Key>
class FrameTextures final : public TextureMemory::Keeper {
public:
    /// Its textures count in `memory`, which must outlive it.
    explicit FrameTextures(TextureMemory& memory) : memory_(memory) { memory.add(*this); }

    /// The texture of the key, of `size`, unless this frame or the one before has it made anew and filled by
    /// `fill(texture)`.
    template <class Fill>
    SDL_Texture* find(Key key, SDL_Renderer& renderer, SDL_Point size, const Fill& fill) {
        const auto same = [&](const Kept& kept) { return kept.texture && kept.key == key; };
        if (const auto now = std::ranges::find_if(now_, same); now != now_.end()) return now->texture.get();
        const auto before = std::ranges::find_if(before_, same);
        Texture texture = before == before_.end() ? nullptr : std::move(before->texture);
        if (!texture) {
            texture = memory_.make(renderer, size.x, size.y, SDL_TEXTUREACCESS_STATIC);
            if (texture) fill(texture.get());
        }
        return now_.emplace_back(std::move(key), std::move(texture), textureBytes(size.x, size.y)).texture.get();
    }
    void endFrame() {
        before_ = std::exchange(now_, {});
        beforeFrame_ = memory_.frame();
    }
    void clear() {
        now_.clear();
        before_.clear();
    }

    size_t bytes() const override {
        size_t sum = 0;
        for (const auto* kept : {&now_, &before_}) {
            for (const Kept& each : *kept) sum += each.texture ? each.bytes : 0;
        }
        return sum;
    }
    std::optional<std::uint64_t> oldest() const override {
        if (std::ranges::none_of(before_, &Kept::held)) return std::nullopt;
        return beforeFrame_;
    }
    void dropOldest() override {
        if (const auto kept = std::ranges::find_if(before_, &Kept::held); kept != before_.end())
            kept->texture = nullptr;
    }

private:
    struct Kept {
        Key key;
        Texture texture;
        size_t bytes = 0;

        bool held() const { return bool(texture); }
    };

    TextureMemory& memory_;
    std::vector<Kept> now_;
    std::vector<Kept> before_;  ///< of the frame before
    std::uint64_t beforeFrame_ = 0;
};

}  // namespace desktop
