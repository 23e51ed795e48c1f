/*
 * Reads the current device's capabilities afresh on each call and caches nothing.
 */
#include "native/phone_bridge.h"

#include "device/capabilities.h"

namespace native {

bool isPhone() {
    const device::Capabilities& system = device::current().capabilities();
    return system.isIOS() || system.isAndroid();
}

}  // namespace native
