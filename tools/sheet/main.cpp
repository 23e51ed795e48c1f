/*
 * Draws the symbols whose paths match the given patterns onto one page and writes it as a PNG. The
 * options are parsed first, then each package is loaded in turn and its matching symbols are wound
 * to the chosen frames and added as cards. The page is written once, after all packages. Any
 * failure prints a line to the error output and makes the program return 1.
 */
#include <cstdio>
#include <filesystem>
#include <set>

#include <fnmatch.h>

#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/package_file.h"
#include "sheet/options.h"
#include "sheet/page.h"

namespace {

using namespace runtime;
namespace fs = std::filesystem;

constexpr int FRAMES_OF_AN_ANIMATION = 12;

/// The longest timeline in a symbol and all it holds.
struct Timeline {
    int length = 1;
    bool keyed = false;  ///< whether it is an animation, rather than a series of different pictures
};

Timeline longestIn(const Symbol& art) {
    // Keyed tells only of the symbol whose length is kept. A still symbol of one frame holding a
    // keyed one of 40 gives 40 and true; at equal lengths the outer one wins.
    Timeline longest{art.length, std::ranges::any_of(art.parts, [](const Part& part) { return !part.keys.empty(); })};
    for (const Part& part : art.parts) {
        const auto* nested = std::get_if<Part::Nested>(&part.content);
        const auto* use = std::get_if<Part::Use>(&part.content);
        const Timeline inner = nested ? longestIn(**nested) : use ? longestIn(symbol(use->path)) : Timeline{};
        if (inner.length > longest.length) longest = inner;
    }
    return longest;
}

std::vector<int> framesToShow(const Symbol& art, const sheet::Options& options) {
    const Timeline timeline = longestIn(art);
    // At least 1, so a first frame beyond the end still gives one picture.
    const int left = std::max(1, timeline.length - options.firstFrame + 1);
    const int usual = timeline.keyed ? FRAMES_OF_AN_ANIMATION : left;
    const int count = std::min(left, options.frames > 0 ? options.frames : usual);
    std::vector<int> frames;
    for (int step = 0; step < count; ++step) {
        // Spreads the frames so that the first and the last are both included. For 40 keyed frames
        // and a count of 12 the steps are multiples of 39 / 11 rounded down: 1, 4, 8, 11 and so on
        // to 40. The `max` avoids a division by zero for a single frame.
        frames.push_back(options.firstFrame + step * (left - 1) / std::max(1, count - 1));
    }
    return frames;
}

/// Puts the clip and all inside it where they would be after playing on to that frame together, stops or not.
void windTo(Clip& clip, int frame) {
    // Shorter clips start over: frame 15 of a clip of 10 frames is its frame 5.
    clip.gotoAndStop((frame - 1) % clip.totalFrames() + 1);
    for (Clip* inner : clip.children<Clip>()) windTo(*inner, frame);
}

void show(const Symbol& art, const sheet::Options& options, sheet::Page& page) {
    const auto clip = make<Clip>(art);
    const std::vector<int> frames = framesToShow(art, options);
    Rect area{-4, -4, 8, 8};  // the origin is always shown
    // A first pass over the frames joins their bounds. All cards of the symbol then have the same
    // area and scale, and its origin stays in the same place on each.
    for (const int frame : frames) {
        windTo(*clip, frame);
        area = area.united(clip->bounds());
    }
    // Fitting only ever shrinks. On a page 1920 wide there is room for 1904, so an area 3808 wide
    // is drawn at 0.5 and its caption says 50%.
    const double scale = options.fit ? std::min(options.scale, page.room() / area.width) : options.scale;
    if (frames.size() > 1) page.endRow();
    for (const int frame : frames) {
        windTo(*clip, frame);
        std::string caption = frame == frames.front() ? art.path + "  " : "";
        if (frames.size() > 1) caption += toText(frame);
        if (scale != options.scale) caption += concat("  at ", std::lround(scale * 100), "%");
        page.add(*clip, area, scale, caption);
    }
    if (frames.size() > 1) page.endRow();
}

/// The packages beside the program. Each is shown with `main` loaded, as in the game.
void showPackages(const sheet::Options& options, sheet::Page& page) {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "data" / "packages";
    const fs::path main = folder / "main.pack";
    // The set sorts the paths, so the order on the page does not depend on how the folder lists
    // them.
    std::set<fs::path> others(fs::directory_iterator(folder), {});
    others.erase(main);
    std::vector<fs::path> files{main};
    files.insert(files.end(), others.begin(), others.end());

    for (const fs::path& file : files) {
        // A file that cannot be read counts as an empty package and adds nothing to the page.
        const auto package = std::make_shared<Package>(readPackageFile(file).value_or(Package{}));
        library().add(package);
        for (const auto& art : package->symbols) {
            const auto matches = [&](const std::string& pattern) {
                // Without flags `*` matches dots as well, so "ui.*" also finds "ui.dating.x".
                return fnmatch(pattern.c_str(), art->path.c_str(), 0) == 0;
            };
            if (std::ranges::any_of(options.patterns, matches)) show(*art, options, page);
        }
        // Taken out again so that the next package is shown with only `main` beside it.
        if (file != main) library().remove(*package);
    }
}

int fail(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int count, char** values) try {
    const auto options = sheet::Options::parse({values + 1, values + count});
    if (!options) return fail(sheet::USAGE);

    const Launch launch;
    // No classes are bound here, so the library's complaints about that mean nothing.
    Scope listening;
    // These lines are only printed; they do not change what the program returns.
    logLines().add({listening, [](Severity, std::string_view line) {
                        if (!line.starts_with("[Library]")) fail(std::string(line));
                    }});

    sheet::Page page(options->width);
    showPackages(*options, page);
    if (page.empty()) return fail("no symbol matches");
    return page.write(options->out) ? 0 : fail("cannot write " + options->out + ", or the page is too large");
} catch (const std::exception& error) {
    return fail(error.what());
}
