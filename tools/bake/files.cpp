/*
 * Reads and writes whole files, and turns failures into a `Fault`.
 */
#include "bake/files.h"

#include <fstream>

#include <glib.h>

namespace bake {

std::string readFile(const Path& path, const std::string& source) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // An empty file reads as an empty string; one that has shrunk since it was measured fails the
    // read.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Fault(source, "cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // CONSISTENT has GLib write a temporary file and rename it, so no reader meets half a file.
    const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    std::filesystem::remove(path, ignored);  // with nothing to replace, GLib does not wait for the disk
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), flags, 0666, nullptr)) {
        throw Fault("cannot write " + path.string());
    }
}

}  // namespace bake
