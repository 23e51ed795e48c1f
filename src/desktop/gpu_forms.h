#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/night_plan.h"
#include "desktop/sdl.h"
#include "runtime/colour.h"
#include "runtime/draw_list.h"
#include "runtime/geometry.h"
#include "runtime/pixel_grid.h"

/// The forms in which the screen painter hands colours, places and blends to SDL.
namespace desktop::gpu {

/// Gives source × `source` + target × `target`, for premultiplied pixels.
inline SDL_BlendMode mixing(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

/// Blends the colour, and leaves the alpha as it is.
inline SDL_BlendMode onColour(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

/// What lies beneath, and that times what is drawn: brighter by up to twice.
inline SDL_BlendMode brightening() {
    return onColour(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE);
}

inline SDL_BlendMode modeOf(runtime::Blend blend) {
    switch (blend) {
    case runtime::Blend::Erase: return mixing(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case runtime::Blend::Mask: return mixing(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    default: return mixing(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
}

inline Uint8 toByte(double channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0, 1.0) * 255 + 0.5);
}

inline SDL_Color premultiplied(const runtime::Colour& colour) {
    const double alpha = colour.alpha;
    return {toByte(colour.red * alpha), toByte(colour.green * alpha), toByte(colour.blue * alpha), toByte(alpha)};
}

/// The colour beneath the night, as the night leaves it.
inline SDL_Color darkened(SDL_Color colour, const NightPlan& night) {
    return {night.darkened(colour.r), night.darkened(colour.g), night.darkened(colour.b), colour.a};
}

inline SDL_Rect toSdl(const runtime::Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

inline std::array<runtime::Point, 4> cornersOf(const runtime::Rect& rect, const runtime::Matrix& matrix = {}) {
    return {matrix.apply(rect.topLeft()), matrix.apply(runtime::Point{rect.right(), rect.top()}),
            matrix.apply(rect.bottomRight()), matrix.apply(runtime::Point{rect.left(), rect.bottom()})};
}

inline runtime::Rect boxAround(const std::array<runtime::Point, 4>& corners) {
    const auto [left, right] = std::ranges::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::ranges::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return runtime::Rect::spanning({left, top}, {right, bottom});
}

/// From an area to the coordinates of a texture that lies on it.
inline runtime::Matrix across(const runtime::Rect& area) {
    return runtime::Matrix::scaling(1 / area.width, 1 / area.height) * runtime::Matrix::translation(-area.topLeft());
}

/// Whether the corners are those of an upright rect, from its top left corner clockwise.
inline bool isRect(const std::array<runtime::Point, 4>& corners) {
    return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
           corners[3].x == corners[0].x && corners[0].x < corners[1].x && corners[0].y < corners[3].y;
}

/// Whether a texture of `size` pixels shows the picture pixel on pixel, so that it needs no smoothing.
inline bool liesOnPixels(const runtime::Picture& picture, runtime::Point size, const runtime::Matrix& matrix) {
    const auto isWhole = [](double place) { return std::abs(place - std::round(place)) < 1e-6; };
    return size == runtime::Point(picture.width(), picture.height()) && matrix.a == 1 && matrix.b == 0 &&
           matrix.c == 0 && matrix.d == 1 && isWhole(matrix.tx) && isWhole(matrix.ty);
}

}  // namespace desktop::gpu
