#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Premultiplied pixels, and where they lie among the pixels of their part.
struct Raster {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Draws the inside of an SVG document at `density` pixels a unit, with room to spare on every side.
/// Throws a `BadValue` if that cannot be done.
Raster rasterise(const std::string& markup, double density);

}  // namespace bake
