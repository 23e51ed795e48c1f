/*
 * Sorts the blocks of a picture by the bits of their pixels, then adds them up into the table that
 * `tally` reads. Everything is worked out on construction, so a picture that changes needs a new
 * silhouette.
 */
#include "desktop/silhouette.h"

namespace desktop {

Silhouette::Silhouette(const runtime::Picture& picture)
    : columns_((picture.width() + BLOCK - 1) / BLOCK), rows_((picture.height() + BLOCK - 1) / BLOCK) {
    std::vector<std::uint8_t> blocks(static_cast<size_t>(columns_) * rows_);  // each an `Opacity`, row by row
    const std::uint32_t* pixel = picture.pixels().data();
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* block = blocks.data() + y / BLOCK * columns_;
        for (int left = picture.width(); left > 0; left -= BLOCK) {
            std::uint32_t inAny = 0;
            std::uint32_t inAll = ~0u;
            // `pixel` runs on through the whole picture, and the last block of a row may be
            // narrower.
            for (const std::uint32_t* end = pixel + std::min(left, BLOCK); pixel != end; ++pixel) {
                inAny |= *pixel;
                inAll &= *pixel;
            }
            // The top byte of `inAll` is 0xff only if that of each pixel is. A clear run (1) above
            // a solid one (2) makes the block 3, `Mixed`.
            const Opacity run = inAny == 0 ? Opacity::Clear : inAll >> 24 == 0xff ? Opacity::Solid : Opacity::Mixed;
            *block++ |= static_cast<std::uint8_t>(run);
        }
    }

    // The extra first row and column stay zero, so spans that start at block 0 need no case of
    // their own.
    const size_t stride = columns_ + 1;
    sums_.resize(stride * (rows_ + 1));
    for (int row = 0; row < rows_; ++row) {
        Counts inRow;
        for (int column = 0; column < columns_; ++column) {
            const auto opacity = static_cast<Opacity>(blocks[row * columns_ + column]);
            inRow.seen += opacity != Opacity::Clear;
            inRow.hiding += opacity == Opacity::Solid;
            const Counts& above = sums_[row * stride + column + 1];
            sums_[(row + 1) * stride + column + 1] = {above.seen + inRow.seen, above.hiding + inRow.hiding};
        }
    }
}

}  // namespace desktop
