#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace device {

/// The gate that every number read as JSON from a save or from the web passes, in the parser's callback: one that is
/// not finite or lies beyond `largest` either way is made null, so that it counts as missing. Gives what it was.
std::optional<std::string> dropIfOutOfBounds(nlohmann::json& parsed, double largest);

}  // namespace device
