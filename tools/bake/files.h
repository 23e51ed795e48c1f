#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/package_format.h"

namespace bake {

namespace stored = runtime::stored;
using Path = std::filesystem::path;
using stored::Fault;

/// Throws a `Fault`, blamed on `source`, if the file cannot be read.
std::string readFile(const Path& path, const std::string& source = {});
/// Writes the file whole or not at all, and leaves the old one to whoever has it open.
void writeFile(const Path& path, std::string_view bytes);

}  // namespace bake
