/*
 * Copies pictures into SDL textures, whole or into a slot of a larger one. `uploadReduced` halves
 * the picture again and again and hands the result to `uploadInto`, which adds the border if one
 * is wanted.
 */
#include "desktop/texture_uploads.h"

#include <algorithm>
#include <vector>

namespace desktop {

using runtime::Picture;

namespace {

/// Each pixel is the mean of four.
Picture halved(const Picture& whole) {
    const int width = whole.width();
    const int height = whole.height();
    Picture half((width + 1) / 2, (height + 1) / 2);
    const std::uint32_t* pixels = whole.pixels().data();
    std::uint32_t* out = half.edit().data();
    for (int y = 0; y < height; y += 2) {
        const std::uint32_t* upper = pixels + static_cast<size_t>(y) * width;
        // In an odd last row or column, the pixels at the edge are counted twice.
        const std::uint32_t* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = std::min(x + 1, width - 1);
            // Adds up two channels at once, each with eight spare bits above it. Four times 255
            // and 2 for rounding make 1022, which fits. Values of 10, 11, 11 and 11 give 45 >> 2 =
            // 11.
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

}  // namespace

void upload(const Picture& picture, SDL_Texture* texture) {
    SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
}

void uploadInto(const Picture& picture, SDL_Texture* texture, const SDL_Rect& slot, bool border) {
    // The clamp and the edge pixels below need at least one row and one column.
    if (picture.pixels().empty()) return;
    if (!border) {
        SDL_UpdateTexture(texture, &slot, picture.pixels().data(), picture.width() * 4);
        return;
    }
    const int width = picture.width() + 2;
    const int height = picture.height() + 2;
    std::vector<std::uint32_t> bordered(static_cast<size_t>(width) * height);
    const std::span<const std::uint32_t> pixels = picture.pixels();
    for (int y = 0; y < height; ++y) {
        // Rows 0 and 1 both read the picture's first row, and the last two its last, so the
        // corners are repeated as well.
        const size_t from = static_cast<size_t>(std::clamp(y - 1, 0, picture.height() - 1)) * picture.width();
        const auto row = pixels.subspan(from, picture.width());
        std::uint32_t* out = bordered.data() + static_cast<size_t>(y) * width;
        out[0] = row.front();
        std::ranges::copy(row, out + 1);
        out[width - 1] = row.back();
    }
    // The border is written outside the slot, which must have a free pixel on each side.
    const SDL_Rect around{slot.x - 1, slot.y - 1, width, height};
    SDL_UpdateTexture(texture, &around, bordered.data(), width * 4);
}

// The reduction must be a power of two: 8 goes by way of 4 and 2 to 1. Sizes round up each time, 5
// to 3 to 2, which is the same as 5 / 4 rounded up once.
void uploadReduced(const Picture& picture, int reduction, SDL_Texture* texture, const SDL_Rect& slot, bool border) {
    if (reduction == 1) return uploadInto(picture, texture, slot, border);
    uploadReduced(halved(picture), reduction / 2, texture, slot, border);
}

}  // namespace desktop
