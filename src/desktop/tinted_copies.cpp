#include "desktop/tinted_copies.h"

#include <algorithm>
#include <utility>

#include "desktop/textures.h"
#include "runtime/pixel_grid.h"

namespace desktop {

using namespace runtime;

namespace {

Picture tinted(const Picture& picture, const ColourTransform& by) {
    Picture changed(picture.width(), picture.height());
    std::ranges::copy(picture.pixels(), changed.edit().begin());
    recolour(changed.edit(), by);
    return changed;
}

}  // namespace

TintedCopies::TintedCopies(SDL_Renderer& renderer, TextureMemory& memory) : renderer_(renderer), memory_(memory) {
    memory.add(*this);
}

SDL_Texture* TintedCopies::find(const std::shared_ptr<const Picture>& picture, const ColourTransform& by) {
    const auto isSame = [&](const Copy& other) {
        return other.texture && other.picture == picture && other.version == picture->version() && other.by == by;
    };
    if (const auto now = std::ranges::find_if(copies_, isSame); now != copies_.end()) return now->texture.get();
    const auto same = std::ranges::find_if(old_, isSame);
    Texture texture = same == old_.end() ? nullptr : std::move(same->texture);
    if (!texture) {
        texture = memory_.make(renderer_, picture->width(), picture->height(), SDL_TEXTUREACCESS_STATIC);
        if (texture) upload(tinted(*picture, by), texture.get());
    }
    return copies_.emplace_back(picture, picture->version(), by, std::move(texture)).texture.get();
}

void TintedCopies::endFrame() {
    old_ = std::exchange(copies_, {});
    oldFrame_ = memory_.frame();
}

void TintedCopies::clear() {
    copies_.clear();
    old_.clear();
}

size_t TintedCopies::bytes() const {
    size_t sum = 0;
    for (const auto* copies : {&copies_, &old_}) {
        for (const Copy& copy : *copies) {
            if (copy.texture) sum += size_t{4} * copy.picture->width() * copy.picture->height();
        }
    }
    return sum;
}

std::optional<std::uint64_t> TintedCopies::oldest() const {
    // Those of the frame before are all as old.
    if (std::ranges::any_of(old_, [](const Copy& copy) { return bool(copy.texture); })) return oldFrame_;
    return std::nullopt;
}

void TintedCopies::dropOldest() {
    const auto held = std::ranges::find_if(old_, [](const Copy& copy) { return bool(copy.texture); });
    if (held != old_.end()) held->texture = nullptr;
}

}  // namespace desktop
