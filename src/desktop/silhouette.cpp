#include "desktop/silhouette.h"

namespace desktop {

Silhouette::Silhouette(const runtime::Picture& picture)
    : columns_((picture.width() + BLOCK - 1) / BLOCK),
      rows_((picture.height() + BLOCK - 1) / BLOCK),
      blocks_(static_cast<size_t>(columns_) * rows_) {
    const std::uint32_t* pixel = picture.pixels().data();
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* block = blocks_.data() + y / BLOCK * columns_;
        for (int left = picture.width(); left > 0; left -= BLOCK) {
            std::uint32_t inAny = 0;
            std::uint32_t inAll = ~0u;
            for (const std::uint32_t* end = pixel + std::min(left, BLOCK); pixel != end; ++pixel) {
                inAny |= *pixel;
                inAll &= *pixel;
            }
            const Opacity run = inAny == 0 ? Opacity::Clear : inAll >> 24 == 0xff ? Opacity::Solid : Opacity::Mixed;
            *block++ |= static_cast<std::uint8_t>(run);
        }
    }
}

Opacity Silhouette::within(const runtime::Rect& area) const {
    if (blocks_.empty()) return Opacity::Clear;
    const auto blockAt = [](double pixel, int count) {
        return static_cast<int>(std::clamp(pixel / BLOCK, 0.0, count - 1.0));
    };
    const int left = blockAt(area.left(), columns_);
    const int right = blockAt(area.right(), columns_);
    std::uint8_t found = 0;
    for (int row = blockAt(area.top(), rows_), last = blockAt(area.bottom(), rows_); row <= last; ++row) {
        for (int column = left; column <= right; ++column) found |= blocks_[row * columns_ + column];
    }
    return static_cast<Opacity>(found);
}

}  // namespace desktop
