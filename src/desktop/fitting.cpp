#include "desktop/fitting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/pixel_grid.h"

namespace desktop {
namespace {

using runtime::Matrix;
using runtime::Picture;
using runtime::Point;
using runtime::Rect;

/// Weights are in 256ths, rounded, as the driver's own smoothing takes them; so are the pixels between.
constexpr int WEIGHT_BITS = 8;
constexpr std::uint32_t WHOLE_WEIGHT = 1 << WEIGHT_BITS;

/// Where a pixel of the copy reads the picture along one axis: between two of its pixels, in 256ths of the way.
struct Tap {
    int from = 0;
    int next = 0;
    std::uint32_t weight = 0;  ///< of `next`
};

int offsetOf(double place) {
    const auto offset = static_cast<int>(std::lround((place - std::floor(place)) * Fit::STEPS));
    return offset == Fit::STEPS ? 0 : offset;
}

/// Smoothing reads each pixel's centre, half a pixel on from the picture pixels' corners.
std::vector<Tap> tapsAlong(int count, double scale, int offset, int length) {
    std::vector<Tap> taps(count);
    for (int pixel = 0; pixel < count; ++pixel) {
        const double at = (pixel + 0.5 - double(offset) / Fit::STEPS) / scale - 0.5;
        const auto fixed = static_cast<std::int64_t>(std::lround(at * WHOLE_WEIGHT));
        const auto from = static_cast<int>(fixed >> WEIGHT_BITS);
        taps[pixel] = {.from = std::clamp(from, 0, length - 1),
                       .next = std::clamp(from + 1, 0, length - 1),
                       .weight = static_cast<std::uint32_t>(fixed & (WHOLE_WEIGHT - 1))};
    }
    return taps;
}

/// Between two premultiplied pixels: two channels at a time, each in 16 bits.
std::uint32_t between(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    constexpr std::uint32_t PAIRS = 0x00ff00ff;
    const std::uint32_t stays = WHOLE_WEIGHT - weight;
    constexpr std::uint32_t HALVES = 0x00800080;
    const std::uint32_t low = ((first & PAIRS) * stays + (second & PAIRS) * weight + HALVES) >> WEIGHT_BITS & PAIRS;
    const std::uint32_t high =
        ((first >> 8 & PAIRS) * stays + (second >> 8 & PAIRS) * weight + HALVES) >> WEIGHT_BITS & PAIRS;
    return low | high << 8;
}

}  // namespace

std::optional<Fit> fitOf(const Matrix& matrix) {
    if (!runtime::isUpright(matrix) || !runtime::isPaintable(matrix)) return std::nullopt;
    constexpr double SLACK = 1e-9;
    if (matrix.a <= 0 || matrix.d <= 0 || matrix.a > 1 + SLACK || matrix.d > 1 + SLACK) return std::nullopt;
    const Fit fit{
        .scaleX = matrix.a, .scaleY = matrix.d, .offsetX = offsetOf(matrix.tx), .offsetY = offsetOf(matrix.ty)};
    if (fit == Fit{}) return std::nullopt;
    return fit;
}

Point fittedSize(Point size, const Fit& fit) {
    const auto side = [](double length, double scale, int offset) {
        constexpr double SLACK = 1e-9;
        return std::max(1.0, std::ceil(double(offset) / Fit::STEPS + length * scale - SLACK));
    };
    return {side(size.x, fit.scaleX, fit.offsetX), side(size.y, fit.scaleY, fit.offsetY)};
}

Rect fittedArea(Point size, const Matrix& matrix, const Fit& fit) {
    const Point corner{std::round(matrix.tx - double(fit.offsetX) / Fit::STEPS),
                       std::round(matrix.ty - double(fit.offsetY) / Fit::STEPS)};
    return Rect::spanning(corner, corner + fittedSize(size, fit));
}

Picture fitted(const Picture& picture, const Fit& fit) {
    const Point size = fittedSize({double(picture.width()), double(picture.height())}, fit);
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    Picture copy(width, height);
    const auto pixels = picture.pixels();
    if (pixels.empty()) return copy;
    const std::vector<Tap> across = tapsAlong(width, fit.scaleX, fit.offsetX, picture.width());
    const std::vector<Tap> down = tapsAlong(height, fit.scaleY, fit.offsetY, picture.height());
    // Each row of the picture is read across once, as the driver reads along the rows first; the rows read go down.
    std::vector<std::uint32_t> upper(width);
    std::vector<std::uint32_t> lower(width);
    int upperRow = -1;
    int lowerRow = -1;
    const auto readAcross = [&](int y, std::vector<std::uint32_t>& row) {
        const std::uint32_t* from = pixels.data() + static_cast<size_t>(y) * picture.width();
        for (int x = 0; x < width; ++x) row[x] = between(from[across[x].from], from[across[x].next], across[x].weight);
    };
    std::uint32_t* out = copy.edit().data();
    for (const Tap& tap : down) {
        if (tap.from == lowerRow) {
            std::swap(upper, lower);
            std::swap(upperRow, lowerRow);
        }
        if (tap.from != upperRow) readAcross(upperRow = tap.from, upper);
        if (tap.next != lowerRow) readAcross(lowerRow = tap.next, lower);
        for (int x = 0; x < width; ++x) *out++ = between(upper[x], lower[x], tap.weight);
    }
    return copy;
}

}  // namespace desktop
