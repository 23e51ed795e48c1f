#pragma once

#include "play/objects/interactive_obj.h"
#include "runtime/library.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// Makes a new thing under the finger, which then drags it.
inline void handOut(Container& source, std::string_view path, TouchEvent& press) {
    auto& item = addSymbol<InteractiveObj>(source, path);
    item.setPosition(source.globalToLocal(press.point));
    item.prepare4Drag(press);
}

}  // namespace common
