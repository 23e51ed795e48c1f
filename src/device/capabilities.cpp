/*
 * Tells platform and language by searching the device's own strings.
 */
#include "device/capabilities.h"

#include "device/text.h"

namespace device {

bool Capabilities::isIOS() const {
    return contains(manufacturer, "iOS") && !contains(os, "x86_64") && !contains(os, "i386");
}

bool Capabilities::isAndroid() const {
    return contains(manufacturer, "Android");
}

bool Capabilities::speaks(std::string_view part) const {
    // Only the tag is lowered, so `part` must already be lower case.
    return contains(lowerCase(language), part);
}

}  // namespace device
