#pragma once

#include "runtime/shape.h"
#include "runtime/stage.h"

namespace core {

/// A square of 400 units on the stage, which takes touches.
inline runtime::Container& addBox(runtime::Point position = {}) {
    auto& box = runtime::stage().add();
    box.add<runtime::Shape>(runtime::Rect{0, 0, 400, 400}, runtime::Colour::rgb(0xff8800));
    box.setPosition(position);
    return box;
}

}  // namespace core
