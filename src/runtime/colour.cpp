/*
 * Recolours premultiplied pixels in place, leaving fully transparent ones as they are.
 */
#include "runtime/colour.h"

#include <algorithm>

namespace runtime {

void recolour(std::span<std::uint32_t> pixels, const ColourTransform& by) {
    for (std::uint32_t& pixel : pixels) {
        const double alpha = pixel >> 24;
        if (alpha == 0) continue;
        const auto channel = [&](int shift, double multiplier, double offset) {
            // The channel already contains alpha, so the offset is scaled to match: at alpha 128,
            // an offset of 0.5 adds 64. Clamping to alpha keeps the pixel validly premultiplied.
            const double value = (pixel >> shift & 0xff) * multiplier + offset * alpha;
            return static_cast<std::uint32_t>(std::clamp(value, 0.0, alpha) + 0.5) << shift;
        };
        pixel = (pixel & 0xff000000) | channel(16, by.multiplier.red, by.offset.red) |
                channel(8, by.multiplier.green, by.offset.green) | channel(0, by.multiplier.blue, by.offset.blue);
    }
}

}  // namespace runtime
