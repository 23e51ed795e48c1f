#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/colour.h"
#include "runtime/ease.h"
#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace runtime {

struct Symbol;

/// A run of plain drawing. A large one is cut into tiles, so that only what is on the screen is unpacked and painted.
struct Artwork {
    struct Tile {
        std::shared_ptr<const Picture> picture;
        Rect place;  ///< where the whole picture lies, in the artwork's units
    };

    Rect bounds;       ///< of what was drawn, outlines included
    bool seen = true;  ///< false for a shape that only takes touches
    std::vector<Tile> tiles;
};

/// A line of words that the code sets. The origin is on its baseline.
struct TextStyle {
    enum class Anchor : std::uint8_t { Start, Middle, End };

    std::string font = "Quicksand";
    double size = 36;
    Colour colour = Colour::rgb(0x55364a);
    Colour outline{.alpha = 0};  ///< painted beneath the letters
    double outlineWidth = 0;
    Anchor anchor = Anchor::Start;
};

/// Where a part is on one frame of its parent, relative to its placement.
struct Key {
    int frame = 1;
    Point offset;  ///< in the parent's units
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    Ease ease = Ease::Linear;  ///< of the way from the key before to this one
};

/// One child of a symbol.
struct Part {
    /// A clip that is drawn in place.
    using Nested = std::shared_ptr<const Symbol>;
    /// An instance of another symbol of the library.
    struct Use {
        std::string path;
    };
    struct Text {
        TextStyle style;
        std::string words;
    };

    std::variant<Artwork, Nested, Use, Text> content;
    std::string name;
    int firstFrame = 1;  ///< the span of the parent's frames over which it exists
    int lastFrame = 1;
    Pose placement;
    double alpha = 1;
    std::vector<Key> keys;  ///< in order of frame
    std::string mask;       ///< the name of the sibling that masks it
};

/// The description from which clips are made. Always held by a `shared_ptr`: its clips keep it alive.
struct Symbol : std::enable_shared_from_this<Symbol> {
    struct Label {
        std::string name;
        int frame = 1;
    };

    std::string path;  ///< the class path, with dots; empty for a nested clip
    std::string base;  ///< the class to use when none is bound to the path
    int length = 1;
    bool inStep = false;  ///< an unnamed group that moves as one: it never plays, but shows the frame of its parent
    std::vector<Label> labels;
    std::vector<int> stops;   ///< frames on which its clips stop
    std::vector<Part> parts;  ///< back to front
};

/// The symbols that are loaded and released together. Its root clip is the symbol that is named like the package.
struct Package {
    std::vector<std::shared_ptr<const Symbol>> symbols;
};

}  // namespace runtime
