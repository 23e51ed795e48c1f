/*
 * Turns the command line into one of two jobs: baking a single SVG sheet, with a dependency rule
 * beside the result, or linking baked sheets into a package. Failures in both travel as exceptions
 * to `main`, which prints the message and exits with 1; a wrong command line prints the usage and
 * exits with 2.
 */
#include <cstdio>
#include <span>

#include <glib.h>

#include "bake/cache.h"
#include "bake/link.h"
#include "bake/symbols.h"
#include "baker_version.h"

namespace {

using bake::Path;

constexpr const char* USAGE =
    "usage: frolvane-bake sheet OUT.baked SHEET.svg             bakes one sheet; OUT.baked.d lists what it read\n"
    "       frolvane-bake link OUT.pack FILE.baked... [OTHER.pack...]   joins sheets, which may use OTHER's symbols\n";

/// A path as a Makefile has it.
std::string escaped(const Path& path) {
    std::string text;
    for (const char letter : std::filesystem::absolute(path).lexically_normal().string()) {
        if (letter == ' ' || letter == '#') text += '\\';
        if (letter == '$') text += '$';
        text += letter;
    }
    return text;
}

void bakeSheet(const Path& out, const Path& svg) {
    // The sheet is read even when the cache has its result, because the lookup takes the sheet and
    // the rule below lists its files.
    const bake::Sheet sheet(svg);
    const bake::Cache cache(Path(g_get_user_cache_dir()) / "frolvane" / "bake", BAKER_VERSION);
    std::optional<std::string> baked = cache.find(sheet);
    if (!baked) {
        baked = bake::bakeSymbols(sheet);
        cache.keep(sheet, *baked);
    }
    std::string rule = escaped(out) + ':';
    for (const bake::Sheet::File& file : sheet.files()) rule += ' ' + escaped(file.path);
    // Written before the result, so a failure here leaves no fresh `out` without its dependencies.
    bake::writeFile(out.string() + ".d", rule + '\n');
    bake::writeFile(out, *baked);
}

void linkPackage(const Path& out, std::span<const Path> inputs) {
    std::vector<Path> sheets;
    std::vector<Path> beside;
    for (const Path& input : inputs) (input.extension() == ".pack" ? beside : sheets).push_back(input);
    bake::writeFile(out, bake::link(sheets, beside));
}

}  // namespace

int main(int count, char** values) {
    const std::vector<Path> arguments(values + 1, values + count);
    try {
        if (arguments.size() == 3 && arguments[0] == "sheet") {
            bakeSheet(arguments[1], arguments[2]);
        } else if (arguments.size() >= 2 && arguments[0] == "link") {
            linkPackage(arguments[1], std::span(arguments).subspan(2));
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    } catch (const std::exception& mistake) {
        std::fprintf(stderr, "%s\n", mistake.what());
        return 1;
    }
}
