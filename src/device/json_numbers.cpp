/*
 * Replaces a JSON number whose magnitude exceeds a limit with null and returns its text: with a
 * limit of 100, -250 gives "-250".
 */
#include "device/json_numbers.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace device {

std::optional<std::string> dropIfOutOfBounds(nlohmann::json& parsed, double largest) {
    if (!parsed.is_number() || std::abs(parsed.get<double>()) <= largest) return std::nullopt;  // NaN is never <=
    std::string number = parsed.dump();
    parsed = nullptr;
    return number;
}

}  // namespace device
