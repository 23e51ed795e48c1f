#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "desktop/sdl.h"
#include "runtime/geometry.h"

namespace desktop {

struct NightPlan;

/// What steps paint into: the screen or a layer, and the part of it that is open.
struct Canvas {
    SDL_Texture* target = nullptr;
    size_t depth = 0;  ///< of layers
    runtime::Rect clip;
    const std::vector<runtime::Rect>* region = nullptr;  ///< to which the pieces of images and fills are kept
    const NightPlan* beneath = nullptr;  ///< the planned night that lies over it, as which all on it is darkened

    /// The parts of the pieces within the region, if it has one.
    std::vector<runtime::Rect> pieces(std::span<const runtime::Rect> visible) const {
        if (!region) return {visible.begin(), visible.end()};
        std::vector<runtime::Rect> within;
        for (const runtime::Rect& piece : visible) {
            for (const runtime::Rect& rect : *region) {
                if (const runtime::Rect part = piece.intersection(rect); !part.empty()) within.push_back(part);
            }
        }
        return within;
    }
};

}  // namespace desktop
