#pragma once

#include "core/screen_solution.h"
#include "runtime/display_object.h"
#include "shell/events.h"

namespace shell {

/// Shows the whole design space as large as the screen allows, centred. The parent of `view` is in screen pixels.
inline void applyDesignFit(DisplayObject& view) {
    const auto& screen = ScreenSolution::getInstance();
    view.setScale(screen.scale());
    view.setPosition(screen.offset());
}

/// The same, now and after every change of the screen's size while `owner` lasts.
inline void keepDesignFit(DisplayObject& view, const Owner& owner) {
    applyDesignFit(view);
    ScreenSolution::getInstance().addListener({owner, [&view] { applyDesignFit(view); }});
}

}  // namespace shell
