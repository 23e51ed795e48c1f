/*
 * Unpacks pictures on demand and drops those unused for longest when the byte budget is reached. A
 * picture's number is its position in entries_; recent_ lists the numbers of unpacked ones, and
 * each such entry remembers its place there.
 */
#include "runtime/picture_store.h"

#include <algorithm>

#include <sys/mman.h>
#include <zstd.h>

#include "runtime/log.h"

namespace runtime {

void PictureStore::Unmap::operator()(std::uint32_t* pixels) const {
    munmap(pixels, bytes);
}

PictureStore::PictureStore(std::shared_ptr<const void> keeper, const std::vector<std::string_view>& packed,
                           size_t budget)
    : keeper_(std::move(keeper)), budget_(budget) {
    entries_.reserve(packed.size());
    for (const std::string_view bytes : packed) entries_.push_back({.packed = bytes});
}

std::span<const std::uint32_t> PictureStore::unpack(size_t number, size_t count) {
    Entry& entry = entries_[number];
    if (entry.pixels) {
        // Splicing moves the node without invalidating entry.place.
        recent_.splice(recent_.begin(), recent_, entry.place);
        return {entry.pixels.get(), count};
    }

    const size_t bytes = count * sizeof(std::uint32_t);
    makeRoom(bytes);
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    entry.pixels = Pages(static_cast<std::uint32_t*>(pages), {bytes});
    entry.place = recent_.insert(recent_.begin(), number);
    unpackedBytes_ += bytes;
    // A picture known to be corrupt is not tried again: fresh anonymous pages are already zero,
    // thus transparent.
    if (!entry.corrupt && ZSTD_decompress(pages, bytes, entry.packed.data(), entry.packed.size()) != bytes) {
        entry.corrupt = true;
        // A failed attempt may have left some pixels behind.
        std::fill_n(entry.pixels.get(), count, 0);
        warn("Package", "picture ", number, " is corrupt");
    }
    return {entry.pixels.get(), count};
}

void PictureStore::makeRoom(size_t bytes) {
    // At 4 MiB for 1024 by 1024 pixels, sixteen fit in 64 MiB and the next drops the oldest. A
    // picture larger than the whole budget empties the list and is still unpacked.
    while (!recent_.empty() && unpackedBytes_ + bytes > budget_) {
        // Moving leaves the entry's pointer null, which tells unpack to start afresh.
        const Pages dropped = std::move(entries_[recent_.back()].pixels);
        unpackedBytes_ -= dropped.get_deleter().bytes;
        recent_.pop_back();
    }
}

}  // namespace runtime
