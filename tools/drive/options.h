#pragma once

#include <span>

#include "sim/simulator.h"

namespace drive {

inline constexpr std::string_view USAGE =
    "usage: frolvane-drive [--storage DIR] [--size 1920x1080] [--device android|ios|desktop]\n"
    "                      [--language en-US] [--seed 1] [--server URL] [SCRIPT]\n";

struct Options {
    sim::Setup setup;
    std::string server;  ///< empty for the bundled site
    std::string script;  ///< empty for standard input

    /// From the words after the program's name; a `Failure` if they make no sense.
    static Options parse(std::span<const char* const> words);
};

}  // namespace drive
