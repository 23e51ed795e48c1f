#pragma once

#include <vector>

#include "runtime/picture.h"

namespace desktop {

/// What a stretch of pixels holds. That of two stretches together is their bitwise or.
enum class Opacity : std::uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

/// Roughly where a picture is clear, and where it hides what lies beneath.
class Silhouette {
public:
    Silhouette() = default;
    explicit Silhouette(const runtime::Picture& picture);

    /// `area` is in the picture's pixels. Near an outline the answer errs towards `Mixed`.
    Opacity within(const runtime::Rect& area) const;

private:
    static constexpr int BLOCK = 8;

    /// Of the blocks above and to the left of a corner between them, how many show something and how many hide.
    struct Counts {
        std::uint32_t seen = 0;
        std::uint32_t hiding = 0;
    };

    int columns_ = 0;
    int rows_ = 0;
    /// For each corner, row by row: a table of sums, so that any span of blocks costs four look-ups.
    std::vector<Counts> sums_;
};

}  // namespace desktop
