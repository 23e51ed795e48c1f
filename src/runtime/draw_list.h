#pragma once

#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "runtime/colour.h"
#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace runtime {

class DisplayObject;

/// How something is combined with what its layer already holds.
enum class Blend : std::uint8_t {
    Normal,
    Erase,  ///< takes its own alpha away
    Mask,   ///< keeps only what lies under its own alpha; for layers only
};

/// The steps of painting. Every matrix leads to the pixels of the target.
namespace draw {

struct Image {
    std::shared_ptr<const Picture> picture;
    unsigned version = 0;
    Matrix matrix;  ///< from the picture's pixels
    double alpha = 1;
    Blend blend = Blend::Normal;
    bool operator==(const Image&) const = default;
};

struct Fill {
    Rect rect;
    Matrix matrix;
    Colour colour;
    Blend blend = Blend::Normal;
    bool operator==(const Fill&) const = default;
};

/// A line through the points, with round caps and joins.
struct Stroke {
    std::vector<Point> points;
    double width = 1;
    Matrix matrix;
    Colour colour;
    Blend blend = Blend::Normal;
    bool operator==(const Stroke&) const = default;
};

/// Until the matching `End`, nothing is painted outside `area`.
struct Window {
    Rect area;
    bool operator==(const Window&) const = default;
};

/// Until the matching `End`, paints into a transparent layer that covers `area`, then combines that as one picture.
struct Layer {
    Rect area;
    double alpha = 1;
    Blend blend = Blend::Normal;
    ColourTransform colour;
    /// Whether it is a shade, such as a night: a fill first, which darkens what lies beneath, and then what rubs it out
    /// or lies on it. A painter may paint it in a quicker way of its own, which it must then paint exactly.
    bool shade = false;
    bool operator==(const Layer&) const = default;
};

struct End {
    bool operator==(const End&) const = default;
};

using Step = std::variant<Image, Fill, Stroke, Window, Layer, End>;

/// Whether the step takes something away from what its layer holds, or keeps only a part of it.
inline bool takesAway(const Step& step) {
    return std::visit(
        [](const auto& each) {
            if constexpr (requires { each.blend; }) return each.blend != Blend::Normal;
            return false;
        },
        step);
}

/// Where the window or layer whose steps begin at `first` has its `End`, or the end of the steps.
inline size_t endOf(std::span<const Step> steps, size_t first) {
    size_t end = first;
    for (int open = 1; end < steps.size(); ++end) {
        if (std::holds_alternative<Window>(steps[end]) || std::holds_alternative<Layer>(steps[end])) ++open;
        if (std::holds_alternative<End>(steps[end]) && --open == 0) break;
    }
    return end;
}

}  // namespace draw

/// A whole picture, back to front. Equal lists paint equal pictures.
using DrawList = std::vector<draw::Step>;

struct View {
    Rect area;           ///< of the target, in its pixels: what lies outside is left out
    Matrix matrix;       ///< from the drawn object's own coordinates to the target
    double between = 1;  ///< what the last frame event moved is drawn this far along its way
};

/// What `root` holds. Its own transform, alpha and visibility play no part.
DrawList makeDrawList(const DisplayObject& root, const View& view);

}  // namespace runtime
