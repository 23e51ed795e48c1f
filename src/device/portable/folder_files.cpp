/*
 * Maps the app's relative paths onto one real folder and does the file work there. Paths are
 * resolved by `locate`, and reads, writes and removals ask `allows` before their steps, so that a
 * subclass can make them fail. Those failures are logged and come back as false or nothing. A
 * write fills a draft beside the target and renames it into place as its last step.
 */
#include "device/portable/folder_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "device/text.h"
#include "runtime/log.h"

namespace device {
namespace {

namespace fs = std::filesystem;

/// Far above any package or save: a larger file is damaged, and must not exhaust the memory.
constexpr std::uintmax_t MAX_FILE_SIZE = 512 << 20;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, Closer>;

std::optional<std::string> readWhole(const fs::path& place) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(place, error);  // fails for all but regular files
    if (error || size > MAX_FILE_SIZE) return std::nullopt;
    const OpenFile file(std::fopen(place.c_str(), "rb"));
    // The size was taken before the file was opened, so one that has shrunk since then gives fewer
    // bytes and fails as a whole.
    std::string bytes(size, '\0');
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

bool fail(std::string_view verb, std::string_view path) {
    runtime::warn("Files", "can't ", verb, " ", path);
    return false;
}

}  // namespace

std::optional<fs::path> FolderFiles::locate(std::string_view path) const {
    const auto parts = split(path, '/');
    // Only a whole part counts: "a/../b" is refused, "a..b" is not. A leading slash must go too,
    // since joining an absolute path would drop `folder_`.
    const bool leadsOut = path.starts_with('/') || std::ranges::find(parts, "..") != parts.end();
    if (leadsOut || path.find('\0') != std::string_view::npos) return std::nullopt;
    return folder_ / path;
}

bool FolderFiles::exists(std::string_view path) const {
    const auto place = locate(path);
    std::error_code error;
    // A place that can't be examined, for want of permission say, still counts as existing, so
    // `read` goes on to fail there with a warning.
    return place && fs::status(*place, error).type() != fs::file_type::not_found;
}

std::optional<std::string> FolderFiles::read(std::string_view path) const {
    // A missing file is an ordinary answer and gives no warning.
    if (!exists(path)) return std::nullopt;
    auto bytes = allows(Step::Read, path) ? readWhole(*locate(path)) : std::nullopt;
    if (!bytes) fail("read", path);
    return bytes;
}

std::vector<std::string> FolderFiles::list(std::string_view folder) const {
    std::vector<std::string> names;
    const auto place = locate(folder);
    if (!place) return names;
    std::error_code error;
    // The error code keeps the iterator from throwing: a missing folder gives an empty list.
    for (fs::directory_iterator entry(*place, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
    }
    // The system gives the entries in no set order.
    std::ranges::sort(names);
    return names;
}

bool FolderFiles::write(std::string_view path, std::string_view bytes) {
    const auto place = locate(path);
    if (!place || !allows(Step::MakeFolder, path)) return fail("write", path);
    std::error_code error;
    fs::create_directories(place->parent_path(), error);

    // The old file stays untouched until the new one is on the disk.
    const fs::path draft = fs::path(*place) += ".tmp";
    // The draft is closed by the time `writeDraft` returns, before it is renamed. Lying in the
    // same folder, it is on the target's file system, where a rename replaces the old file in one
    // step.
    if (!error && writeDraft(draft, path, bytes) && allows(Step::Rename, path)) {
        fs::rename(draft, *place, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return fail("write", path);
}

bool FolderFiles::writeDraft(const fs::path& draft, std::string_view path, std::string_view bytes) const {
    const OpenFile file(allows(Step::Create, path) ? std::fopen(draft.c_str(), "wb") : nullptr);
    if (!file || !allows(Step::Write, path)) return false;
    // Written as one item, the bytes count as 1 or 0. No bytes would count as 0 even on success,
    // so they are skipped.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
    // The order matters: `fflush` hands the buffered bytes to the system, and only then can
    // `fsync` force them onto the disk.
    return allows(Step::Flush, path) && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

bool FolderFiles::remove(std::string_view path) {
    const auto place = locate(path);
    if (!place || !allows(Step::Remove, path)) return fail("remove", path);
    std::error_code error;
    fs::remove(*place, error);
    // Removing a file that is not there sets no error, and so succeeds.
    return !error || fail("remove", path);
}

}  // namespace device
