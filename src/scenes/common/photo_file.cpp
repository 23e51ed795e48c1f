/*
 * Turns pictures into files of 32-bit words and back, and clears out photo files that nothing
 * stored refers to. A PhotoFile comes either from fresh, which makes up a new name, or from named,
 * which checks an existing one. Then write and read share one layout through append and wordAt.
 * Pixels are premultiplied in memory but not on disk, so write divides the colours by alpha and
 * read multiplies them again. File access goes through storage(), whose null must be checked
 * before use.
 */
#include "scenes/common/photo_file.h"

#include <algorithm>

#include "core/data_manager.h"
#include "device/device.h"
#include "device/files.h"
#include "runtime/launch.h"
#include "runtime/log.h"

namespace common {
namespace {

using Word = std::uint32_t;

constexpr std::string_view PREFIX = "pic";
constexpr std::string_view FOLDER = "data/photos";
constexpr size_t HEADER_WORDS = 2;
constexpr Word LONGEST_SIDE = 4096;

/// The time in the latest name given out, which the next one must exceed.
struct LatestName : Service<LatestName> {
    std::int64_t stamp = 0;
};

/// Null without the permission.
device::Files* storage() {
    device::Files& files = device::current().storage();
    return files.isPermitted() ? &files : nullptr;
}

void append(std::string& bytes, Word word) {
    // The highest byte goes first, and the cast keeps the low eight bits of each shift: 0x140
    // becomes 00 00 01 40.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
}

Word wordAt(std::string_view bytes, size_t index) {
    Word word = 0;
    // Without the cast to std::uint8_t, a byte above 127 could be sign-extended and set all the
    // higher bits of the word.
    for (const char byte : bytes.substr(index * sizeof word, sizeof word)) word = word << 8 | std::uint8_t(byte);
    return word;
}

/// Multiplies the three colours by `times` / `over`, and leaves the alpha.
Word scaleColours(Word pixel, Word times, Word over) {
    Word scaled = pixel & 0xff000000;
    // A wholly transparent pixel has alpha 0, which write passes as the divisor; it is stored as
    // 0.
    if (over == 0) return scaled;
    // Adding half the divisor rounds to the nearest. Colour 100 at alpha 128 is written as (25500
    // + 64) / 128 = 199 and read back as (25472 + 127) / 255 = 100. The cap keeps a colour greater
    // than its alpha from spilling into the next channel.
    for (const int shift : {16, 8, 0})
        scaled |= std::min(255u, ((pixel >> shift & 255) * times + over / 2) / over) << shift;
    return scaled;
}

bool headerFits(std::string_view bytes) {
    if (bytes.size() < HEADER_WORDS * sizeof(Word)) return false;
    const Word width = wordAt(bytes, 0);
    const Word height = wordAt(bytes, 1);
    // The sides are limited before they are multiplied, so the product, at most 4096 * 4096,
    // cannot wrap in 32 bits. A picture of 2 by 3 must have (2 + 6) * 4 = 32 bytes.
    return std::min(width, height) > 0 && std::max(width, height) <= LONGEST_SIDE &&
           bytes.size() == (HEADER_WORDS + width * height) * sizeof(Word);
}

}  // namespace

PhotoFile PhotoFile::fresh() {
    using namespace std::chrono;
    const auto time = duration_cast<milliseconds>(device::current().wallClock().time_since_epoch());
    // A reference, so the loop below leaves the chosen time behind for the next call. With 1000
    // given out last and a clock at 900, it tries 1001 first.
    std::int64_t& stamp = LatestName::getInstance().stamp;
    // The date may have been set back to that of an older photo.
    for (stamp = std::max<std::int64_t>(stamp + 1, time.count());; ++stamp) {
        PhotoFile file(concat(PREFIX, stamp));
        // Without the permission the folder cannot be searched, so the first candidate is taken.
        if (!storage() || std::ranges::count(storage()->list(FOLDER), file.name()) == 0) return file;
    }
}

std::optional<PhotoFile> PhotoFile::named(std::string_view name) {
    // The bare prefix has to be refused by itself, as the search for a character other than a
    // digit finds nothing in it.
    const bool isName = name.starts_with(PREFIX) && name != PREFIX &&
                        name.find_first_not_of("0123456789", PREFIX.size()) == std::string_view::npos;
    return isName ? std::optional(PhotoFile(std::string(name))) : std::nullopt;
}

void PhotoFile::write(const Picture& picture) const {
    if (!storage()) return;
    std::string bytes;
    append(bytes, picture.width());
    append(bytes, picture.height());
    for (const Word pixel : picture.pixels()) append(bytes, scaleColours(pixel, 255, pixel >> 24));
    storage()->write(path(), bytes);
}

std::shared_ptr<Picture> PhotoFile::read() const {
    const auto bytes = storage() ? storage()->read(path()) : std::nullopt;
    if (!bytes) return nullptr;
    if (!headerFits(*bytes)) {
        warn("Photo", "the file \"", name_, "\" is damaged");
        return nullptr;
    }
    auto picture = std::make_shared<Picture>(wordAt(*bytes, 0), wordAt(*bytes, 1));
    // Pixels start after the two header words, and headerFits has already matched the length to
    // the size, so wordAt stays inside the bytes.
    for (size_t index = HEADER_WORDS; Word & pixel : picture->edit()) {
        const Word stored = wordAt(*bytes, index++);
        pixel = scaleColours(stored, stored >> 24, 255);
    }
    return picture;
}

void PhotoFile::removeUnnamed() {
    const DataManager& store = DataManager::getInstance();
    if (!store.isReady() || !storage()) return;
    const std::vector<std::string> names = storage()->list(FOLDER);
    if (names.empty()) return;

    // A record names a photo by its file's name as a JSON text: "pic1703030303030". Any record counts, whatever its
    // shape, even a damaged one or one kept aside.
    const std::vector<std::string> records = store.texts();
    for (const std::string& name : names) {
        // The quotes make the match exact: without them, a record of pic123 would also keep pic12.
        const std::string quoted = concat("\"", name, "\"");
        const auto isNamedIn = [&](const std::string& record) { return record.find(quoted) != std::string::npos; };
        // A file in the folder whose name is not of the photos' form is left alone.
        const auto file = named(name);
        if (file && std::ranges::none_of(records, isNamedIn)) storage()->remove(file->path());
    }
}

}  // namespace common
