#pragma once

#include <string>

#include "bake/sheet.h"

namespace bake {

/// The sheet's symbols, in the form of a package. Throws a `Fault` at the first mistake.
std::string bakeSymbols(const Sheet& sheet);

}  // namespace bake
