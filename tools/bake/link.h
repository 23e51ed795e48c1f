#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// Joins baked sheets into a package. Its symbols may use each other, and those of the packages `beside` it.
/// Throws a `Fault` if one uses any other, or they share a path or contain each other.
std::string link(const std::vector<Path>& bakedSheets, const std::vector<Path>& beside);

}  // namespace bake
