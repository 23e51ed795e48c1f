#include "desktop/textures.h"

#include "runtime/pixel_grid.h"

namespace desktop {
namespace {

using runtime::Picture;

constexpr int MAX_REDUCTION = 32;

int largestSideOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return std::max(2048, std::min(info.max_texture_width, info.max_texture_height));
}

/// Each pixel is the mean of four.
Picture halved(const Picture& whole) {
    const int width = whole.width();
    const int height = whole.height();
    Picture half((width + 1) / 2, (height + 1) / 2);
    const std::uint32_t* pixels = whole.pixels().data();
    std::uint32_t* out = half.edit().data();
    for (int y = 0; y < height; y += 2) {
        const std::uint32_t* upper = pixels + static_cast<size_t>(y) * width;
        const std::uint32_t* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            const auto twoChannels = [&](int shift) {
                constexpr std::uint32_t MASK = 0x00ff00ff;
                std::uint32_t sums = 0x00020002;  // rounds
                for (const std::uint32_t pixel : {upper[x], upper[right], lower[x], lower[right]})
                    sums += pixel >> shift & MASK;
                return (sums >> 2 & MASK) << shift;
            };
            *out++ = twoChannels(0) | twoChannels(8);
        }
    }
    return half;
}

void uploadReduced(const Picture& picture, int reduction, SDL_Texture* texture) {
    if (reduction == 1) return upload(picture, texture);
    uploadReduced(halved(picture), reduction / 2, texture);
}

}  // namespace

Texture makeTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void upload(const Picture& picture, SDL_Texture* texture) {
    SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
}

TextureCache::TextureCache(SDL_Renderer& renderer, size_t budget)
    : renderer_(renderer), budget_(budget), largestSide_(largestSideOf(renderer)) {}

TextureCache::Found TextureCache::find(const std::shared_ptr<const Picture>& picture, double scale) {
    int reduction = 1;
    while (reduction < MAX_REDUCTION && (scale * reduction < runtime::STRONG_SHRINKING ||
                                         std::max(picture->width(), picture->height()) > largestSide_ * reduction)) {
        reduction *= 2;
    }
    const int width = (picture->width() + reduction - 1) / reduction;
    const int height = (picture->height() + reduction - 1) / reduction;

    Entry& entry = entries_[{picture.get(), reduction}];
    const bool isNew = entry.picture.expired();  // or another picture has had this address
    if (isNew) {
        entry = {.picture = picture,
                 .texture = makeTexture(renderer_, width, height, SDL_TEXTUREACCESS_STATIC),
                 .bytes = size_t{4} * width * height};
    }
    if (isNew || entry.version != picture->version()) {
        uploadReduced(*picture, reduction, entry.texture.get());
        entry.silhouette = Silhouette(*picture);
    }
    entry.version = picture->version();
    entry.lastFrame = frame_;
    return {entry.texture.get(), runtime::Point(width * reduction, height * reduction), entry.silhouette};
}

void TextureCache::endFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    for (size_t held = bytes(); held > budget_;) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) break;
        held -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    ++frame_;
}

size_t TextureCache::bytes() const {
    size_t sum = 0;
    for (const auto& entry : entries_) sum += entry.second.bytes;
    return sum;
}

}  // namespace desktop
