#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// Where the game's files and the child's saves lie.
struct Folders {
    std::filesystem::path bundle;
    std::filesystem::path storage;

    /// The bundle beside the running program or in its install prefix, and the user's data folder.
    static Folders find();
};

/// The user's language as a tag: "zh-CN".
std::string userLanguage();

}  // namespace desktop
