#pragma once

#include <string>
#include <string_view>

namespace device {

/// What a device says about itself.
struct Capabilities {
    std::string manufacturer;
    std::string os;
    std::string language = "en-US";
    double screenDPI = 72;
    bool supportsTouch = false;

    /// A simulator is not iOS.
    bool isIOS() const;
    bool isAndroid() const;
    /// Whether the language tag, in lower case, contains `part` ("zh", "zh-tw").
    bool speaks(std::string_view part) const;
};

}  // namespace device
