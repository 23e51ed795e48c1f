#pragma once

#include <cstdint>
#include <span>

namespace runtime {

/// Channels run from 0 to 1, and are not premultiplied.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Colour rgb(std::uint32_t hex, double alpha = 1) {
        return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
    }

    constexpr Colour faded(double by) const { return {red, green, blue, alpha * by}; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

/// Recolours an object and all it holds: each channel becomes channel × `multiplier` + `offset`. Alpha is kept.
struct ColourTransform {
    Colour multiplier{1, 1, 1};
    Colour offset{0, 0, 0};

    /// Moves every pixel `amount` of the way to `colour`; 1 gives a silhouette.
    static constexpr ColourTransform tint(Colour colour, double amount = 1) {
        const double kept = 1 - amount;
        return {{kept, kept, kept}, {colour.red * amount, colour.green * amount, colour.blue * amount}};
    }

    friend constexpr bool operator==(const ColourTransform&, const ColourTransform&) = default;
};

/// Applies `by` to premultiplied ARGB pixels in place: the offset counts as opaque as each pixel is, and no channel
/// goes beyond its pixel's alpha.
void recolour(std::span<std::uint32_t> pixels, const ColourTransform& by);

}  // namespace runtime
