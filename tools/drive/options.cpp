/*
 * Turns the words of the command line into Options: a word that starts with two dashes takes the
 * next one as its value, and another word is the script. What is not mentioned keeps its default,
 * and of an option given twice the later value stays.
 */
#include "drive/options.h"

#include "device/portable/site.h"
#include "device/text.h"
#include "drive/arguments.h"

namespace drive {
namespace {

sim::Platform platformNamed(const std::string& name) {
    if (name == "android") return sim::Platform::Android;
    if (name == "ios") return sim::Platform::IOS;
    if (name == "desktop") return sim::Platform::Desktop;
    throw Failure("unknown device: " + name);
}

void setSize(sim::Setup& setup, const std::string& size) {
    // "1920x1080" gives two sides; "1920" and "1x2x3" give one and three, and are refused.
    const auto sides = device::split(size, 'x');
    if (sides.size() != 2) throw Failure("not a size: " + size);
    setup.width = static_cast<double>(parseInteger(sides[0], 1, LARGEST_SCREEN));
    setup.height = static_cast<double>(parseInteger(sides[1], 1, LARGEST_SCREEN));
}

void setOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--storage") {
        options.setup.storage = value;
    } else if (name == "--size") {
        setSize(options.setup, value);
    } else if (name == "--device") {
        options.setup.platform = platformNamed(value);
    } else if (name == "--language") {
        options.setup.language = value;
    } else if (name == "--seed") {
        // 1e15 is below 2^53, so the way through a double in parseInteger loses no digit.
        options.setup.seed = parseInteger(value, 0, 1e15);
    } else if (name == "--server") {
        if (!device::isWebAddress(value)) throw Failure("not an http or https address: " + value);
        options.server = value;
    } else {
        throw Failure("unknown option: " + name);
    }
}

}  // namespace

Options Options::parse(std::span<const char* const> words) {
    Options options;
    for (size_t at = 0; at < words.size(); ++at) {
        const std::string word = words[at];
        if (word.starts_with("--")) {
            // The increment moves on to the value, which the loop then does not see as a word of
            // its own.
            if (++at == words.size()) throw Failure(word + " needs a value");
            setOption(options, word, words[at]);
        } else if (!std::exchange(options.script, word).empty()) {
            // The exchange has stored this word already and handed back the one before it; if that
            // was not empty, this is the second script.
            throw Failure("more than one script");
        }
    }
    return options;
}

}  // namespace drive
