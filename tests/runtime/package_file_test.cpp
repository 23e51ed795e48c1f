/*
 * Checks that a package file is either read correctly or refused with a single warning, whatever
 * was done to its bytes. Tests take the contents from `sound()`, spoil them before or after
 * `stored::encode()`, and hand the bytes to `readPackage()`. Warnings are gathered through the
 * log, so a test that counts them per case has to clear them first. Pictures are unpacked apart
 * from the index, so a package can be read and still turn out to have a bad picture.
 */
#include <functional>

#include <gmock/gmock.h>

#include "runtime/launch.h"
#include "runtime/log.h"
#include "runtime/package_file.h"
#include "runtime/package_format.h"
#include "runtime/picture_store.h"

namespace runtime {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// A package of one symbol with one white picture, for tests to spoil.
class PackageFile : public testing::Test {
protected:
    PackageFile() {
        logLines().add({listening_, [this](Severity, std::string_view line) { warnings_.emplace_back(line); }});
    }

    // Clip "A" has two frames and one part, whose single tile shows the whole 2 by 2 picture.
    // `packedSize` has to match the packed bytes that go with it.
    stored::Contents sound() const {
        const stored::Artwork artwork{.bounds = {0, 0, 2, 2}, .tiles = {{.picture = 0, .place = {0, 0, 2, 2}}}};
        return {{.pictures = {{.width = 2, .height = 2, .packedSize = static_cast<int>(white_.size())}},
                 .clips = {{.path = "A", .length = 2, .parts = {{.content = artwork}}}}},
                {white_}};
    }

    Launch launch_;
    Scope listening_;
    std::vector<std::string> warnings_;
    // Four white pixels of four bytes each, 16 bytes before packing.
    const std::string white_ = stored::pack(std::string(16, '\xff'));
};

// Throws if the first part holds no artwork or no tile, so it suits only packages built from
// `sound()`.
const Picture& pictureOf(const Package& package) {
    return *std::get<Artwork>(package.symbols.at(0)->parts.at(0).content).tiles.at(0).picture;
}

/// Adds clips that each hold `width` of the one before.
void pileUp(stored::Index& index, int levels, size_t width) {
    // Clip 0 must be there already: the clip added at level 0 becomes number 1 and holds number 0,
    // and so on upwards. Thirty levels of width 10 would unfold to 10^30 parts from a very small
    // file.
    for (int level = 0; level < levels; ++level) {
        index.clips.push_back({.parts = std::vector<stored::Part>(width, {.content = stored::Nested{level}})});
    }
}

TEST_F(PackageFile, OneThatIsMissingOrCutShortAnywhereFails) {
    const std::string bytes = stored::encode(sound());
    EXPECT_THAT(pictureOf(readPackage(bytes).value()).pixels(), Each(0xffffffff));

    EXPECT_FALSE(readPackageFile("no such.pack"));
    // Each shorter length, from nothing to one byte less than the whole, must fail with one
    // warning, which with the missing file gives 1 + `bytes.size()`.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(readPackage(bytes.substr(0, size))) << size;
    EXPECT_EQ(warnings_.size(), 1 + bytes.size());
}

TEST_F(PackageFile, DamageToAnyByteIsNoticedOrHarmless) {
    const std::string bytes = stored::encode(sound());
    for (size_t place = 0; place < bytes.size(); ++place) {
        std::string damaged = bytes;
        damaged[place] ^= 0x55;
        warnings_.clear();
        const auto package = readPackage(damaged);
        if (package) {
            // The pixels are read before the warnings are counted, because unpacking is what
            // reports a damaged picture. Such a picture comes out all zero with one warning; an
            // unharmed one is white with none.
            const std::uint32_t first = pictureOf(*package).pixels()[0];
            EXPECT_THAT(pictureOf(*package).pixels(), Each(warnings_.empty() ? 0xffffffff : 0)) << place;
            EXPECT_EQ(warnings_.size(), first == 0 ? 1 : 0) << place;
        } else {
            EXPECT_EQ(warnings_.size(), 1) << place;
        }
    }
}

TEST_F(PackageFile, AbsurdContentsFail) {
    using Index = stored::Index;
    // Looked up afresh for each case, since every case spoils its own copy of the contents.
    const auto part = [](Index& index) -> stored::Part& { return index.clips[0].parts[0]; };
    const std::pair<std::function<void(Index&)>, std::string> cases[]{
        {[](Index& index) { index.pictures[0].width = 1 << 30; }, "size is out of range"},
        {[](Index& index) {
             index.pictures[0].apron = {1, 0, 1, 0};
         },
         "size is out of range"},
        {[](Index& index) { index.pictures[0].packedSize = -1; }, "cut short"},
        {[](Index& index) { index.clips[0].length = 0; }, "frame is out of range"},
        {[](Index& index) { index.clips[0].base.resize(9 << 20); }, "too large"},
        {[&](Index& index) { part(index).placement[4] = NAN; }, "number is out of range"},
        {[&](Index& index) { part(index).lastFrame = 3; }, "out of range"},
        {[&](Index& index) {
             // Two keys on the same frame are refused: their frames have to rise.
             part(index).keys = {{.frame = 2}, {.frame = 2}};
         },
         "out of range"},
        {[&](Index& index) { part(index).keys = {{.ease = 99}}; }, "out of range"},
        {[&](Index& index) { part(index).content = stored::Text{.size = 1e5}; }, "out of range"},
        {[&](Index& index) { std::get<stored::Artwork>(part(index).content).tiles[0].picture = 1; }, "out of range"},
        {[&](Index& index) { part(index).content = stored::Nested{0}; }, "out of range"},
        {[&](Index& index) {
             // A uses B and B uses A, a ring that shows only when uses are followed from clip to
             // clip.
             part(index).content = stored::Use{"B"};
             index.clips.push_back({.path = "B", .parts = {{.content = stored::Use{"A"}}}});
         },
         "contains itself"},
        {[](Index& index) { pileUp(index, 100, 1); }, "too deeply"},
        {[](Index& index) { pileUp(index, 30, 10); }, "too many parts"},
    };
    for (const auto& [spoil, complaint] : cases) {
        stored::Contents contents = sound();
        spoil(contents.index);
        warnings_.clear();
        // `encode()` writes the spoilt values as they are, so it is the reader that has to find
        // them.
        EXPECT_FALSE(readPackage(stored::encode(contents))) << complaint;
        EXPECT_THAT(warnings_, ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(PackageFile, PicturesComeBackAfterTheBudgetDroppedThemAndWarnOnce) {
    // Four pixels take 16 bytes, so a budget of 32 has room for two of the three pictures, and the
    // second round has to unpack again.
    PictureStore store(nullptr, {white_, "corrupt", white_}, 32);
    for (const size_t number : {0, 1, 2, 0, 1, 2}) {
        EXPECT_THAT(store.unpack(number, 4), Each(number == 1 ? 0 : 0xffffffff));
        EXPECT_LE(store.unpackedBytes(), 32);
    }
    // The bad picture is asked for twice and gives zeros both times, but is reported once.
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("corrupt")));
}

}  // namespace
}  // namespace runtime
