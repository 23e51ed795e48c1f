#include "runtime/picture_store.h"

#include <algorithm>

#include <zstd.h>

#include "runtime/log.h"

namespace runtime {

PictureStore::PictureStore(std::shared_ptr<const void> keeper, const std::vector<std::string_view>& packed,
                           size_t budget)
    : keeper_(std::move(keeper)), budget_(budget) {
    entries_.reserve(packed.size());
    for (const std::string_view bytes : packed) entries_.push_back({.packed = bytes});
}

std::span<const std::uint32_t> PictureStore::unpack(size_t number, size_t count) {
    Entry& entry = entries_[number];
    if (!entry.pixels.empty()) {
        recent_.splice(recent_.begin(), recent_, entry.place);
        return entry.pixels;
    }

    const size_t bytes = count * sizeof(std::uint32_t);
    makeRoom(bytes);
    entry.pixels.resize(count);
    entry.place = recent_.insert(recent_.begin(), number);
    unpackedBytes_ += bytes;
    if (!entry.corrupt &&
        ZSTD_decompress(entry.pixels.data(), bytes, entry.packed.data(), entry.packed.size()) != bytes) {
        entry.corrupt = true;
        std::ranges::fill(entry.pixels, 0);
        warn("Package", "picture ", number, " is corrupt");
    }
    return entry.pixels;
}

void PictureStore::makeRoom(size_t bytes) {
    while (!recent_.empty() && unpackedBytes_ + bytes > budget_) {
        const std::vector<std::uint32_t> dropped = std::move(entries_[recent_.back()].pixels);
        unpackedBytes_ -= dropped.size() * sizeof(std::uint32_t);
        recent_.pop_back();
    }
}

}  // namespace runtime
