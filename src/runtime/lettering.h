#pragma once

#include <string_view>

#include "runtime/symbol.h"

namespace runtime {

/// Draws one line of words, with the origin on its baseline.
Artwork letter(const TextStyle& style, std::string_view words);

}  // namespace runtime
