#pragma once

#include <memory>
#include <string_view>

#include "runtime/picture.h"

namespace sim {

/// Null when the bytes are no PNG file.
std::shared_ptr<runtime::Picture> decodePng(std::string_view bytes);

}  // namespace sim
