/*
 * Stores each baked sheet in a file named after a hash of its inputs, so a changed input leads to
 * another file and nothing has to be invalidated. `find` renews the age by which `keep` throws
 * entries out.
 */
#include "bake/cache.h"

#include <chrono>

#include <librsvg/rsvg.h>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> Cache::find(const Sheet& sheet) const {
    try {
        const Path entry = entryFor(sheet);
        std::string baked = readFile(entry);
        // Decoded only for the `Fault` that a damaged entry throws, which makes it a miss.
        stored::decode(baked);
        std::error_code ignored;
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return baked;
    } catch (const Fault&) {
        return std::nullopt;
    }
}

void Cache::keep(const Sheet& sheet, std::string_view baked) const {
    try {
        writeFile(entryFor(sheet), baked);
        const auto stale = fs::file_time_type::clock::now() - std::chrono::weeks(2);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            if (entry.path().extension() == ".baked" && entry.last_write_time() < stale) fs::remove(entry);
        }
    } catch (const std::runtime_error&) {
        // The folder is read-only, or another baker is tidying it too.
    }
}

Path Cache::entryFor(const Sheet& sheet) const {
    // The zero bytes keep neighbours apart: "ab" and "c" must not hash like "a" and "bc".
    std::string inputs = bakerVersion_ + '\0' + LIBRSVG_VERSION + '\0' + cairo_version_string();
    for (const Sheet::File& file : sheet.files()) inputs += '\0' + file.path.string() + '\0' + file.text;
    // The length is passed because the text contains zero bytes.
    gchar* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA256, inputs.data(), std::ssize(inputs));
    const Path entry = folder_ / (hash + std::string(".baked"));
    g_free(hash);
    return entry;
}

}  // namespace bake
