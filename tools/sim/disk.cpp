/*
 * Serves the simulated storage and bundle from real folders, while entries in `changes_` override
 * single bundle files in memory.
 */
#include "sim/disk.h"

#include <cerrno>
#include <cstdlib>

namespace sim {
namespace {

namespace fs = std::filesystem;

std::string makeTemporaryFolder() {
    std::string folder = fs::temp_directory_path() / "frolvane-XXXXXX";
    // mkdtemp replaces the six X's in place, so `folder` then holds the real name.
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "can't make " + folder);
    return folder;
}

}  // namespace

Disk::Disk(const std::string& folder)
    : FolderFiles(folder.empty() ? makeTemporaryFolder() : folder), isTemporary_(folder.empty()) {}

Disk::~Disk() {
    // The error code keeps a failed removal from throwing out of the destructor.
    if (std::error_code ignored; isTemporary_) fs::remove_all(folder(), ignored);
}

Bundle::Bundle() : FolderFiles(fs::read_symlink("/proc/self/exe").parent_path() / "data") {}

bool Bundle::exists(std::string_view path) const {
    const auto change = changes_.find(path);
    // A hidden file has an entry without a value, so the folder is not asked.
    return change == changes_.end() ? FolderFiles::exists(path) : change->second.has_value();
}

std::optional<std::string> Bundle::read(std::string_view path) const {
    const auto change = changes_.find(path);
    return change == changes_.end() ? FolderFiles::read(path) : change->second;
}

std::optional<std::string> Bundle::systemPath(std::string_view path) const {
    return changes_.contains(path) ? std::nullopt : FolderFiles::systemPath(path);
}

}  // namespace sim
