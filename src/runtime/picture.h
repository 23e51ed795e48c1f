#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

class PictureStore;

/// A rectangle of premultiplied ARGB pixels, row by row from the top.
class Picture {
public:
    /// A transparent picture for code to draw into.
    Picture(int width, int height);
    /// A picture of a package, which stays packed until its pixels are asked for.
    Picture(int width, int height, Rect core, bool opaque, std::shared_ptr<PictureStore> store, size_t number);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels that are painted. Those around them repeat the neighbouring tiles, so that smoothing leaves no seam.
    const Rect& core() const { return core_; }
    /// Whether it is known to hide all that lies beneath it.
    bool opaque() const { return opaque_; }

    /// Those of a package's picture may be dropped to make room for others: use them at once, and ask again later.
    std::span<const std::uint32_t> pixels() const;
    /// The pixels, for writing. Painters notice the change through `version`.
    std::span<std::uint32_t> edit();
    unsigned version() const { return version_; }

private:
    int width_;
    int height_;
    Rect core_;
    bool opaque_ = false;
    unsigned version_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::shared_ptr<PictureStore> store_;
    size_t number_ = 0;
};

}  // namespace runtime
