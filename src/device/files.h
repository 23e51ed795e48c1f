#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace device {

/// The files below one folder. Paths are relative, with slashes ("data/version"); one that would lead out of the folder
/// names nothing. A failure is logged here, so callers only choose their fallback.
class Files {
public:
    virtual ~Files() = default;

    /// False only when it is certain that nothing is there, so an unreadable file is never taken for a missing one.
    virtual bool exists(std::string_view path) const = 0;
    /// The bytes of a file. Nothing when it is missing, which is not logged, or unreadable.
    virtual std::optional<std::string> read(std::string_view path) const = 0;
    /// The names of the files directly in a folder, sorted.
    virtual std::vector<std::string> list(std::string_view folder) const = 0;
    /// The system's own path of a file, where it has one, for a reader that would rather map it than copy it.
    virtual std::optional<std::string> systemPath(std::string_view path) const = 0;

    /// Writes the file whole or not at all, and makes the folders above it.
    virtual bool write(std::string_view path, std::string_view bytes) = 0;
    /// Whether the file is gone.
    virtual bool remove(std::string_view path) = 0;

    /// The platform's file-storage permission status.
    virtual bool isPermitted() const { return true; }
};

}  // namespace device
