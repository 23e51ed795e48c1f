#pragma once

#include <optional>
#include <string>

#include "runtime/symbol.h"

namespace runtime {

/// Reads a baked package. One that is missing, damaged or absurd gives a warning and nothing.
/// The file is mapped, not copied: a picture's bytes are first touched when it is first needed.
std::optional<Package> readPackageFile(const std::string& path);

/// The same for a package that is already in memory, as one from the web is.
std::optional<Package> readPackage(std::string bytes);

}  // namespace runtime
