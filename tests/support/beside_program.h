#pragma once

#include <filesystem>
#include <string>

/// The path of something that the build puts beside the test programs, such as "fixtures/desktop.pack".
inline std::string besideProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}
