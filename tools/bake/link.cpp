/*
 * Merges baked sheets into one package: `append` renumbers what each sheet refers to by index, and
 * `link` then checks the whole and resolves uses by path.
 */
#include "bake/link.h"

#include <set>

#include "bake/package_builder.h"

namespace bake {
namespace {

void append(stored::Contents sheet, PackageBuilder& package) {
    std::vector<int> pictures;
    for (const stored::Picture& picture : sheet.index.pictures) {
        // The list grows by one with each pass, so its size is the index of the current picture.
        pictures.push_back(package.addPicture(picture, std::string(sheet.packedPictures[pictures.size()])));
    }
    // Taken before any clip of this sheet is added: with 5 clips in the package, the sheet's clip
    // 2 becomes 7.
    const int firstClip = static_cast<int>(package.index().clips.size());
    for (stored::Clip& clip : sheet.index.clips) {
        for (stored::Part& part : clip.parts) {
            if (auto* nested = std::get_if<stored::Nested>(&part.content)) nested->clip += firstClip;
            if (auto* artwork = std::get_if<stored::Artwork>(&part.content)) {
                // Pictures go through a table and not an offset, because `addPicture` decides
                // their numbers.
                for (stored::Tile& tile : artwork->tiles) tile.picture = pictures.at(tile.picture);
            }
        }
        package.addClip(std::move(clip));
    }
}

void notePaths(const stored::Index& index, std::set<std::string>& paths) {
    for (const stored::Clip& clip : index.clips) {
        if (!clip.path.empty()) paths.insert(clip.path);
    }
}

}  // namespace

std::string link(const std::vector<Path>& bakedSheets, const std::vector<Path>& beside) {
    PackageBuilder package;
    for (const Path& sheet : bakedSheets) append(stored::decode(readFile(sheet)), package);
    stored::check(package.index());

    std::set<std::string> paths;
    notePaths(package.index(), paths);
    // Packages beside this one lend only their paths; nothing of them is copied.
    for (const Path& other : beside) notePaths(stored::decode(readFile(other)).index, paths);
    for (stored::Clip& clip : package.index().clips) {
        for (stored::Part& part : clip.parts) {
            const auto* use = std::get_if<stored::Use>(&part.content);
            if (use && !paths.contains(use->path)) throw Fault(part.source, "there is no symbol " + use->path);
            // Cleared only after the check, which needs it to say where a fault lies.
            part.source.clear();
        }
        clip.source.clear();
    }
    return package.encode();
}

}  // namespace bake
