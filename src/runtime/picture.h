#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace runtime {

/// A rectangle of premultiplied ARGB pixels, row by row from the top.
class Picture {
public:
    /// A transparent picture for code to draw into.
    Picture(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    std::span<const std::uint32_t> pixels() const { return pixels_; }
    /// The pixels, for writing. Painters notice the change through `version`.
    std::span<std::uint32_t> edit() {
        ++version_;
        return pixels_;
    }
    unsigned version() const { return version_; }

private:
    int width_;
    int height_;
    unsigned version_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace runtime
