/*
 * Turns the command line into `Options`, taking numbers either after an equals sign or from the
 * next argument. Values are judged together at the end, so the order of the options does not
 * matter.
 */
#include "sheet/options.h"

#include <cstdlib>

namespace sheet {

std::optional<Options> Options::parse(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // A missing number or one that is no number reads as 0, which the check at the end refuses
        // for `--frame`, `--scale` and `--width`.
        const auto value = [&] {
            if (equals != argument.npos) return std::atof(&argument[equals + 1]);
            return next == arguments.end() ? 0 : std::atof(*next++);
        };
        if (name == "--frames") {
            // Without an equals sign the next argument is left alone, as it may be the output or a
            // pattern.
            options.frames = equals == argument.npos ? 0 : static_cast<int>(value());
        } else if (name == "--frame") {
            options.firstFrame = static_cast<int>(value());
        } else if (name == "--scale") {
            options.scale = value();
            options.fit = false;
        } else if (name == "--width") {
            options.width = static_cast<int>(value());
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else if (options.out.empty()) {
            // The first plain argument is the output, and each later one is a pattern.
            options.out = argument;
        } else {
            options.patterns.push_back(argument);
        }
    }
    const bool sound = !options.patterns.empty() && options.frames >= 0 && options.firstFrame >= 1 &&
                       options.scale > 0 && options.width >= 200;
    return sound ? std::optional(options) : std::nullopt;
}

}  // namespace sheet
