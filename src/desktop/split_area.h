#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace desktop {

/// An area split into boxes around some pieces, and the rest.
struct Split {
    std::vector<runtime::Rect> reached;  ///< apart from each other
    std::vector<runtime::Rect> rest;
};

/// The boxes, where they overlap united into one.
std::vector<runtime::Rect> merged(std::vector<runtime::Rect> boxes);

/// Few boxes, for every part of a quadrangle that meets one is drawn on its own.
Split splitAround(const runtime::Rect& area, std::vector<runtime::Rect> boxes);

}  // namespace desktop
