#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace device {

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Changes ASCII letters only.
std::string lowerCase(std::string_view text);

/// The fields between the separators, empty ones too: there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace device
