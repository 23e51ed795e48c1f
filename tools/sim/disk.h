#pragma once

#include <functional>
#include <map>

#include "device/portable/folder_files.h"

namespace sim {

/// The app's storage: a real folder on a disk that can be made to fail.
class Disk final : public device::FolderFiles {
public:
    /// Without a folder it makes a temporary one, which ends with it.
    explicit Disk(const std::string& folder);
    ~Disk() override;

    bool isPermitted() const override { return permitted; }

    bool permitted = true;
    /// Asked before each file operation: true makes it fail.
    std::function<bool(Step, std::string_view path)> fails;

private:
    bool allows(Step step, std::string_view path) const override { return !fails || !fails(step, path); }

    bool isTemporary_;
};

/// The real bundle beside the program, in which single files can be replaced without touching it.
class Bundle final : public device::FolderFiles {
public:
    Bundle();

    void replace(const std::string& path, std::string bytes) { changes_[path] = std::move(bytes); }
    void hide(const std::string& path) { changes_[path] = std::nullopt; }

    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    std::optional<std::string> systemPath(std::string_view path) const override;

private:
    std::map<std::string, std::optional<std::string>, std::less<>> changes_;
};

}  // namespace sim
