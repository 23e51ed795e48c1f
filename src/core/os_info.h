/*
 * Asks the current device's capabilities afresh on each call and keeps no answer itself.
 */
#pragma once

#include "device/capabilities.h"
#include "device/device.h"

namespace core {

/// The platform tests.
struct OSInfo {
    static bool isIOS() { return device::current().capabilities().isIOS(); }
    static bool isAndroid() { return device::current().capabilities().isAndroid(); }
};

}  // namespace core
