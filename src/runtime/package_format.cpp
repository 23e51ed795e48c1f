/*
 * Turns the contents of a package into bytes and back. encode writes the signature, the length of
 * the packed index, that index, and then the packed pictures with nothing between them. decode
 * walks the same path and learns where each picture ends from the packedSize in the index, so it
 * must read the index first. Writer and Reader both go through the fields overloads, which fix the
 * stored order of a record in one place. Malformed bytes end in a Fault.
 */
#include "runtime/package_format.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include <zstd.h>

namespace runtime::stored {
namespace {

static_assert(std::endian::native == std::endian::little && sizeof(int) == 4, "numbers are stored as they lie");

// The records carry no names or tags, so a change to the order or type of their fields goes
// unnoticed by the reader unless this text changes with it.
constexpr std::string_view SIGNATURE = "Frolvane package 1\n";
constexpr size_t MAX_INDEX_SIZE = 8 << 20;  // far above any real one; its records take many times as much memory

// Leaving out const lets one overload serve both the Writer's constant records and the Reader's
// changeable ones.
template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

// The fields of each record in their stored order, for reading and for writing alike.
// clang-format off
void fields(auto& io, Is<Picture> auto& r) { io(r.width, r.height, r.apron, r.opaque, r.packedSize); }
void fields(auto& io, Is<Tile> auto& r) { io(r.picture, r.place); }
void fields(auto& io, Is<Artwork> auto& r) { io(r.bounds, r.seen, r.tiles); }
void fields(auto& io, Is<Nested> auto& r) { io(r.clip); }
void fields(auto& io, Is<Use> auto& r) { io(r.path); }
void fields(auto& io, Is<Text> auto& r) { io(r.words, r.font, r.size, r.colour, r.outline, r.outlineWidth, r.anchor); }
void fields(auto& io, Is<Key> auto& r) { io(r.frame, r.x, r.y, r.rotation, r.scaleX, r.scaleY, r.alpha, r.ease); }
void fields(auto& io, Is<Part> auto& r) { io(r.content, r.name, r.firstFrame, r.lastFrame, r.placement, r.alpha, r.keys, r.mask, r.source); }
void fields(auto& io, Is<Label> auto& r) { io(r.name, r.frame); }
void fields(auto& io, Is<Clip> auto& r) { io(r.path, r.base, r.length, r.inStep, r.labels, r.stops, r.parts, r.source); }
void fields(auto& io, Is<Index> auto& r) { io(r.pictures, r.clips); }
// clang-format on

using Content = decltype(Part::content);

// Appends values from left to right, without padding; a record is taken apart by fields, which
// calls back into operator(). Strings and lists begin with a four-byte count, arrays have none
// because their size is fixed. A Label with name "go" and frame 3 takes ten bytes: 2 as an int,
// the two letters, and 3 as an int.
class Writer {
public:
    void operator()(const auto&... values) { (write(values), ...); }

    std::string bytes;

private:
    template <class Value>
    void write(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            fields(*this, value);
        }
    }
    void write(const std::string& text) {
        write(static_cast<int>(text.size()));
        bytes += text;
    }
    template <class Value, size_t size>
    void write(const std::array<Value, size>& values) {
        for (const Value& value : values) write(value);
    }
    template <class Value>
    void write(const std::vector<Value>& values) {
        write(static_cast<int>(values.size()));
        for (const Value& value : values) write(value);
    }
    void write(const Content& content) {
        // The position in the variant is the stored kind, so reordering the variant changes the
        // format. Reader switches on the same numbers.
        write(static_cast<int>(content.index()));
        std::visit(*this, content);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : left_(bytes) {}

    void operator()(auto&... values) { (read(values), ...); }
    bool finished() const { return left_.empty(); }

    // The result points into the original bytes and lives only as long as they do. The size is
    // compared with what is left before anything moves, so even the largest size cannot run past
    // the end.
    std::string_view take(size_t size) {
        if (size > left_.size()) throw Fault("it is cut short");
        const std::string_view taken(left_.data(), size);
        left_.remove_prefix(size);
        return taken;
    }

    template <class Number>
    Number number() {
        Number value;
        // Copied, because a number may lie at any address and need not be aligned.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    void read(auto& record) { fields(*this, record); }
    void read(int& value) { value = number<int>(); }
    // Read as a char, since a bool that holds a byte other than 0 or 1 would be undefined.
    void read(bool& value) { value = number<char>() != 0; }
    void read(double& value) {
        value = number<double>();
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // too.
        if (!(std::abs(value) <= MAX_NUMBER)) throw Fault("a number is out of range");
    }
    void read(std::string& text) { text = take(number<unsigned>()); }
    template <class Value, size_t size>
    void read(std::array<Value, size>& values) {
        for (Value& value : values) read(value);
    }
    /// The count is not believed: a list grows only as its items arrive.
    template <class Value>
    void read(std::vector<Value>& values) {
        // Each item takes at least four bytes, so a false count of four thousand million reserves
        // 64 places and then ends in the Fault from take.
        const unsigned count = number<unsigned>();
        values.reserve(std::min(count, 64u));
        while (values.size() < count) read(values.emplace_back());
    }
    void read(Content& content) {
        switch (number<int>()) {
        case 0: return read(content.emplace<0>());
        case 1: return read(content.emplace<1>());
        case 2: return read(content.emplace<2>());
        case 3: return read(content.emplace<3>());
        default: throw Fault("a part is of no known kind");
        }
    }

    std::string_view left_;
};

std::string unpackIndex(std::string_view packed) {
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_ERROR) throw Fault("its index is corrupt");
    // Checked before the memory is allocated. A frame that does not state its size gives the
    // largest 64-bit number, and so is refused here as well.
    if (size > MAX_INDEX_SIZE) throw Fault("its index is too large");
    std::string bytes(size, '\0');
    // An error code from zstd is never a size this small, so one comparison catches both a failure
    // and a wrong length.
    if (ZSTD_decompress(bytes.data(), size, packed.data(), packed.size()) != size) throw Fault("its index is corrupt");
    return bytes;
}

}  // namespace

std::string pack(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    // With the checksum, damaged bytes fail to unpack instead of quietly giving wrong content.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
    // This is the worst case for the input, so packing cannot run out of room; the unused end is
    // cut off below.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const size_t size = ZSTD_compress2(packer.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size)) throw Fault(ZSTD_getErrorName(size));
    return packed.substr(0, size);
}

std::string encode(const Contents& contents) {
    Writer index;
    index(contents.index);
    Writer file{std::string(SIGNATURE)};
    // Passing a string writes its length first, which decode needs to find the end of the index.
    file(pack(index.bytes));
    // Added without lengths, so the packedSize of each picture in the index must already equal the
    // size of its view, in the same order.
    for (const std::string_view picture : contents.packedPictures) file.bytes += picture;
    return std::move(file.bytes);
}

Contents decode(std::string_view bytes) {
    if (!bytes.starts_with(SIGNATURE)) throw Fault("it is not a package of this version");
    Reader file(bytes.substr(SIGNATURE.size()));
    const std::string indexBytes = unpackIndex(file.take(file.number<unsigned>()));

    Contents contents;
    Reader index(indexBytes);
    index(contents.index);
    for (const Picture& picture : contents.index.pictures) {
        // A negative size turns into 2147483648 or more, which take refuses when fewer bytes are
        // left.
        contents.packedPictures.push_back(file.take(static_cast<unsigned>(picture.packedSize)));
    }
    // Both readers must have used up their bytes: leftovers mean that the stored lengths and the
    // content disagree. Picture numbers, clip numbers and frames are returned as stored, since
    // check is not called here.
    if (!index.finished() || !file.finished()) throw Fault("it goes on past its end");
    return contents;
}

}  // namespace runtime::stored
