#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace desktop {

/// An area split into boxes around some pieces, and the rest.
struct Split {
    std::vector<runtime::Rect> reached;  ///< apart from each other
    std::vector<runtime::Rect> rest;
};

/// Adds a run to the piece just above it if that is as wide, and else, unless it is empty, as a new piece.
void addRun(std::vector<runtime::Rect>& pieces, const runtime::Rect& run);

/// The boxes, where they overlap united into one.
std::vector<runtime::Rect> merged(std::vector<runtime::Rect> boxes);

/// Few boxes, for every part of a quadrangle that meets one is drawn on its own.
Split splitAround(const runtime::Rect& area, std::vector<runtime::Rect> boxes);

}  // namespace desktop
