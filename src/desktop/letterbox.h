#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace desktop {

/// The part of a window of `size` that the stage fills. The art covers every shape from 4:3 to 21:9; a window beyond
/// those gets black bars.
inline runtime::Rect stageArea(runtime::Point size) {
    const double width = std::min(size.x, std::ceil(size.y * 21 / 9));
    const double height = std::min(size.y, std::ceil(size.x * 3 / 4));
    return {std::floor((size.x - width) / 2), std::floor((size.y - height) / 2), width, height};
}

}  // namespace desktop
