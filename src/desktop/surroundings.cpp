/*
 * Asks SDL where the program and the user's data lie and which language is preferred. Without the
 * game's files `Folders::find` throws, but without a storage folder it only warns and goes on.
 */
#include "desktop/surroundings.h"

#include "desktop/sdl.h"
#include "runtime/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path findBundle() {
    const Handle<char, SDL_free> program(SDL_GetBasePath());
    if (!program) throw SdlError("cannot find the game's files");
    const fs::path folder = program.get();
    std::error_code unreadable;
    // The folder beside the program is tried first. With an error code, `is_directory` returns
    // false instead of throwing on a folder it cannot read.
    for (const fs::path& bundle : {folder / "data", folder / INSTALLED_BUNDLE}) {
        if (fs::is_directory(bundle / "packages", unreadable)) return bundle.lexically_normal();
    }
    throw std::runtime_error("the game's files are missing: " + (folder / "data").string());
}

fs::path findStorage() {
    if (const Handle<char, SDL_free> folder{SDL_GetPrefPath(nullptr, "frolvane")}) return folder.get();
    runtime::warn("Storage", "nothing will be remembered: ", SDL_GetError());
    return "/dev/null";  // below which every write fails
}

}  // namespace

Folders Folders::find() {
    return {findBundle(), findStorage()};
}

std::string userLanguage() {
    // SDL makes the list in one block, so a single free is enough.
    const Handle<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
    if (!first || !first->language) return "en-US";
    return first->country ? runtime::concat(first->language, "-", first->country) : first->language;
}

}  // namespace desktop
