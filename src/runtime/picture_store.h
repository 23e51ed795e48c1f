#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace runtime {

/// The packed pictures of one package, and the pixels of those that were used last.
class PictureStore {
public:
    /// In bytes: the pictures of a few screens.
    static constexpr size_t BUDGET = 64 << 20;

    /// `keeper` owns the bytes that `packed` points into.
    PictureStore(std::shared_ptr<const void> keeper, const std::vector<std::string_view>& packed,
                 size_t budget = BUDGET);

    /// The `count` pixels of a picture. If they are corrupt, it warns once and gives transparent ones.
    std::span<const std::uint32_t> unpack(size_t number, size_t count);
    size_t unpackedBytes() const { return unpackedBytes_; }

private:
    /// Pixels have pages of their own. On the heap, their coming and going leaves holes that make it grow and grow.
    struct Unmap {
        size_t bytes;
        void operator()(std::uint32_t* pixels) const;
    };
    using Pages = std::unique_ptr<std::uint32_t, Unmap>;

    struct Entry {
        std::string_view packed;
        bool corrupt = false;
        Pages pixels;
        std::list<size_t>::iterator place;  ///< in `recent_`, while it has pixels
    };

    void makeRoom(size_t bytes);

    std::shared_ptr<const void> keeper_;
    size_t budget_;
    std::vector<Entry> entries_;
    std::list<size_t> recent_;  ///< the unpacked pictures, the last used first
    size_t unpackedBytes_ = 0;
};

}  // namespace runtime
