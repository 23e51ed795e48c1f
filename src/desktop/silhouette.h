#pragma once

#include <algorithm>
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

    /// Blocks of the picture, from the first to one past the last, across or down.
    struct Span {
        int from = 0;
        int to = 0;
    };

    /// Of some blocks, how many there are, show something and hide what lies beneath.
    struct Tally {
        std::uint32_t blocks = 0;
        std::uint32_t seen = 0;
        std::uint32_t hiding = 0;

        Opacity opacity() const {
            return seen == 0 ? Opacity::Clear : hiding == blocks ? Opacity::Solid : Opacity::Mixed;
        }
    };

    /// `area` is in the picture's pixels. Near an outline the answer errs towards `Mixed`.
    Opacity within(const runtime::Rect& area) const { return tally(area).opacity(); }
    Tally tally(const runtime::Rect& area) const {
        return tally(across(area.left(), area.right()), down(area.top(), area.bottom()));
    }
    /// The blocks that the picture's pixels from `left` to `right`, or from `top` to `bottom`, fall in.
    Span across(double left, double right) const { return spanOf(left, right, columns_); }
    Span down(double top, double bottom) const { return spanOf(top, bottom, rows_); }
    /// Of the blocks in both spans.
    Tally tally(Span columns, Span rows) const {
        if (columns_ == 0 || rows_ == 0) return {};
        const Counts* above = sums_.data() + rows.from * (columns_ + 1);
        const Counts* below = sums_.data() + rows.to * (columns_ + 1);
        const auto sum = [&](std::uint32_t Counts::*count) {
            return below[columns.to].*count - above[columns.to].*count - below[columns.from].*count +
                   above[columns.from].*count;
        };
        return {.blocks = static_cast<std::uint32_t>((columns.to - columns.from) * (rows.to - rows.from)),
                .seen = sum(&Counts::seen),
                .hiding = sum(&Counts::hiding)};
    }

private:
    static constexpr int BLOCK = 8;

    static Span spanOf(double from, double to, int count) {
        if (count == 0) return {};
        const auto blockAt = [&](double pixel) {
            return static_cast<int>(std::clamp(pixel / BLOCK, 0.0, count - 1.0));
        };
        return {blockAt(from), blockAt(to) + 1};
    }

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
