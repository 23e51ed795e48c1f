#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sheet {

struct Options {
    std::string out;
    std::vector<std::string> patterns;
    int frames = 1;  ///< how many of each symbol; 0 to choose by the symbol
    int firstFrame = 1;
    double scale = 1;
    int width = 1920;
    bool fit = true;  ///< shrink what is wider than the page

    /// Nothing if the arguments make no sense.
    static std::optional<Options> parse(std::span<char*> arguments);
};

constexpr const char* USAGE =
    "usage: frolvane-sheet OUT.png PATTERN... [OPTION...]\n"
    "Draws the symbols whose paths match, such as 'ui.dating.*', with their names and origins.\n"
    "  --frames     every frame, or a dozen evenly spaced ones of a long animation; nested clips play along\n"
    "  --frames=N   N evenly spaced frames\n"
    "  --frame N    begin with frame N\n"
    "  --scale S    S pixels a unit; without it 1, or less for what would not fit the page\n"
    "  --width W    the page's width in pixels (1920)\n";

}  // namespace sheet
