#include "desktop/patches.h"

#include <algorithm>
#include <utility>

#include "desktop/textures.h"
#include "runtime/bitmap_painter.h"

namespace desktop {

using namespace runtime;

Patches::Patches(SDL_Renderer& renderer, TextureMemory& memory) : renderer_(renderer), memory_(memory) {
    memory.add(*this);
}

SDL_Texture* Patches::paint(DrawList steps, const Rect& area) {
    const auto same = std::ranges::find_if(
        old_, [&](const Patch& old) { return old.texture && old.area == area && old.steps == steps; });
    Texture texture = same == old_.end() ? nullptr : std::move(same->texture);
    if (!texture) {
        Picture picture(static_cast<int>(area.width), static_cast<int>(area.height));
        runtime::paint(steps, picture, area.topLeft());
        texture = memory_.make(renderer_, picture.width(), picture.height(), SDL_TEXTUREACCESS_STATIC);
        if (texture) upload(picture, texture.get());
    }
    return patches_.emplace_back(std::move(steps), area, std::move(texture)).texture.get();
}

void Patches::endFrame() {
    old_ = std::exchange(patches_, {});
    oldFrame_ = memory_.frame();
}

void Patches::clear() {
    patches_.clear();
    old_.clear();
}

size_t Patches::bytes() const {
    size_t sum = 0;
    for (const auto* patches : {&patches_, &old_}) {
        for (const Patch& patch : *patches) {
            if (patch.texture) sum += size_t{4} * static_cast<size_t>(patch.area.width * patch.area.height);
        }
    }
    return sum;
}

std::optional<std::uint64_t> Patches::oldest() const {
    if (std::ranges::any_of(old_, [](const Patch& patch) { return bool(patch.texture); })) return oldFrame_;
    return std::nullopt;
}

void Patches::dropOldest() {
    const auto held = std::ranges::find_if(old_, [](const Patch& patch) { return bool(patch.texture); });
    if (held != old_.end()) held->texture = nullptr;
}

}  // namespace desktop
