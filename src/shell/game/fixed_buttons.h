#pragma once

#include <vector>

#include "shell/events.h"

namespace shell {

/// The boxes, in the units of `gameLayer`, of the buttons that stand over a scene while it rests: the back and book
/// buttons, and the tray's with the tray closed.
std::vector<Rect> fixedButtonAreas(const DisplayObject& gameLayer);

}  // namespace shell
