#pragma once

#include <filesystem>

#include "device/files.h"

namespace device {

/// Files in a real folder, which need not exist yet.
class FolderFiles : public Files {
public:
    /// The operations that can fail. A write takes those from `MakeFolder` to `Rename`, in this order.
    enum class Step { Read, MakeFolder, Create, Write, Flush, Rename, Remove };

    explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view folder) const override;
    std::optional<std::string> systemPath(std::string_view path) const override { return locate(path); }
    bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;

    const std::filesystem::path& folder() const { return folder_; }
    /// Where a file lies, for libraries that open it themselves. Nothing for a path that leads out of the folder.
    std::optional<std::filesystem::path> locate(std::string_view path) const;

protected:
    /// Asked before each step. A simulated disk says no to make the step fail.
    virtual bool allows(Step, std::string_view /*path*/) const { return true; }

private:
    bool writeDraft(const std::filesystem::path& draft, std::string_view path, std::string_view bytes) const;

    std::filesystem::path folder_;
};

}  // namespace device
