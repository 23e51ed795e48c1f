#pragma once

#include <compare>
#include <optional>

#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace desktop {

/// How an upright picture lies on the screen's pixels: its scale, and where within a pixel its top left corner falls.
/// Smoothing reads a picture at the same places in it wherever it lies at the same fit, so a copy of it read there
/// once, then shown pixel on pixel, shows the same for less: copying a pixel is much cheaper than smoothing it.
struct Fit {
    /// Steps of a pixel in which the corner is placed, so that a picture that moves by whole pixels keeps its fit.
    static constexpr int STEPS = 1 << 16;

    double scaleX = 1;
    double scaleY = 1;
    int offsetX = 0;  ///< of the corner into its pixel, in steps
    int offsetY = 0;

    auto operator<=>(const Fit&) const = default;
};

/// The fit of a picture shown through the matrix, if a copy at that fit can show it: the matrix neither turns,
/// mirrors nor enlarges it, and the picture does not already lie pixel on pixel.
std::optional<Fit> fitOf(const runtime::Matrix& matrix);
/// The pixels of a copy at the fit of a picture of `size`.
runtime::Point fittedSize(runtime::Point size, const Fit& fit);
/// Where on the screen the copy lies, for the picture of `size` shown through the matrix, whose fit it is.
runtime::Rect fittedArea(runtime::Point size, const runtime::Matrix& matrix, const Fit& fit);
/// The picture as smoothing reads it at each pixel of the screen that it covers at the fit, and beyond its edges as
/// if its edge pixels were repeated.
runtime::Picture fitted(const runtime::Picture& picture, const Fit& fit);

}  // namespace desktop
