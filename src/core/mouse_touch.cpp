/*
 * Sets the stage's multi-touch from the kind of input the device has.
 */
#include "core/mouse_touch.h"

#include "core/constant.h"
#include "device/capabilities.h"
#include "device/device.h"
#include "device/text.h"
#include "runtime/stage.h"

namespace core {

static_assert(Constant::DEFAULT_TOUCHED_ID == MOUSE_ID);

void MouseTouch::init() {
    stage().setMultiTouch(isNative());
}

bool MouseTouch::isNative() {
    const device::Capabilities& system = device::current().capabilities();
    // A Windows device counts as a mouse device even with a touch screen.
    return system.supportsTouch && !device::contains(system.os, "Windows");
}

}  // namespace core
