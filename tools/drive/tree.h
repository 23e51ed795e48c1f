#pragma once

#include <nlohmann/json.hpp>

#include "runtime/display_object.h"

namespace drive {

using Json = nlohmann::ordered_json;

/// The object and all it holds, but for plain pictures.
Json describe(const runtime::DisplayObject& object);

}  // namespace drive
