#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A package as it is stored: a header, the packed index, and the packed pictures one after the other.
/// The baker is built from this file and nothing else of the runtime, so that changing the game bakes nothing again.
namespace runtime::stored {

constexpr int MAX_PICTURE_SIDE = 1024;
constexpr int MAX_FRAMES = 10'000;
constexpr double MAX_NUMBER = 1e6;

/// In the order of `runtime::Ease`.
constexpr std::array<std::string_view, 8> EASE_NAMES{"linear", "in",     "out",  "inout",
                                                     "back",   "bounce", "hold", "elastic"};
/// In the order of `TextStyle::Anchor`.
constexpr std::array<std::string_view, 3> ANCHOR_NAMES{"start", "middle", "end"};

using Box = std::array<double, 4>;   ///< x, y, width, height
using Rgba = std::array<double, 4>;  ///< each from 0 to 1

struct Picture {
    int width = 0;
    int height = 0;
    std::array<int, 4> apron{};  ///< left, top, right, bottom: the pixels that repeat the neighbouring tiles
    bool opaque = false;
    int packedSize = 0;
};

struct Tile {
    int picture = 0;
    Box place{};
};

struct Artwork {
    Box bounds{};
    bool seen = true;
    std::vector<Tile> tiles;
};

struct Nested {
    int clip = 0;
};

struct Use {
    std::string path;
};

struct Text {
    std::string words;
    std::string font;
    double size = 0;
    Rgba colour{};
    Rgba outline{};
    double outlineWidth = 0;
    int anchor = 0;
};

struct Key {
    int frame = 1;
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    int ease = 0;
};

struct Part {
    std::variant<Artwork, Nested, Use, Text> content;
    std::string name;
    int firstFrame = 1;
    int lastFrame = 1;
    std::array<double, 6> placement{1, 0, 0, 1, 0, 0};
    double alpha = 1;
    std::vector<Key> keys;
    std::string mask;
    std::string source;  ///< "file:line" in a baked sheet; empty in a linked package
};

struct Label {
    std::string name;
    int frame = 1;
};

/// A symbol or, without a path, a nested clip. It stands after the clips that are nested in it.
struct Clip {
    std::string path;
    std::string base;
    int length = 1;
    bool inStep = false;
    std::vector<Label> labels;
    std::vector<int> stops;
    std::vector<Part> parts;
    std::string source;
};

struct Index {
    std::vector<Picture> pictures;
    std::vector<Clip> clips;
};

/// What is wrong with a package, or with the art it is made from.
struct Fault : std::runtime_error {
    explicit Fault(const std::string& what) : runtime_error(what) {}
    Fault(const std::string& source, const std::string& what)
        : runtime_error(source.empty() ? what : source + ": " + what) {}
};

struct Contents {
    Index index;
    std::vector<std::string_view> packedPictures;  ///< one for each picture of the index
};

std::string encode(const Contents& contents);
/// The pictures point into `bytes`. Throws a `Fault` if they are cut short, corrupt or absurdly large.
Contents decode(std::string_view bytes);
/// Throws a `Fault` if anything is out of range, or symbols share a path, contain each other or expand absurdly.
void check(const Index& index);

/// A zstd frame with a checksum.
std::string pack(std::string_view bytes);

}  // namespace runtime::stored
