/*
 * Serves pixels either from the picture's own memory or from a PictureStore, until edit turns a
 * stored picture into one with its own copy.
 */
#include "runtime/picture.h"

#include "runtime/picture_store.h"

namespace runtime {

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      core_{0, 0, static_cast<double>(width), static_cast<double>(height)},
      pixels_(static_cast<size_t>(width) * height) {}

Picture::Picture(int width, int height, Rect core, bool opaque, std::shared_ptr<PictureStore> store, size_t number)
    : width_(width), height_(height), core_(core), opaque_(opaque), store_(std::move(store)), number_(number) {}

std::span<const std::uint32_t> Picture::pixels() const {
    return store_ ? store_->unpack(number_, static_cast<size_t>(width_) * height_) : pixels_;
}

std::span<std::uint32_t> Picture::edit() {
    if (store_) {
        const auto unpacked = pixels();
        // Copied before the store is let go, because the span points into memory that the store
        // owns.
        pixels_.assign(unpacked.begin(), unpacked.end());
        store_.reset();
    }
    // The writer may make any pixel transparent.
    opaque_ = false;
    ++version_;
    return pixels_;
}

}  // namespace runtime
