#pragma once

#include "core/vocabulary.h"
#include "runtime/display_object.h"

namespace core {

/// Chooses between fingers and the mouse. Both arrive as the same events, so views simply listen for `TOUCH_DOWN` and
/// its kin.
struct MouseTouch {
    /// Lets the stage follow several fingers, where the device has them.
    static void init();
    /// Whether this device's input is touch points rather than a mouse.
    static bool isNative();

    /// The finger's id, or `Constant::DEFAULT_TOUCHED_ID` for the mouse.
    static int getTouchID(const TouchEvent& event) { return event.id; }
    static Point getLocalPt(const TouchEvent& event, const DisplayObject& container) {
        return container.globalToLocal(event.point);
    }
};

}  // namespace core
