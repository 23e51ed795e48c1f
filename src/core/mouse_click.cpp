/*
 * Turns a press on the view and a release on the stage into one tap, judged by finger, time and
 * distance.
 */
#include "core/mouse_click.h"

#include "core/screen_solution.h"
#include "runtime/stage.h"

namespace core {

MouseClick::MouseClick(DisplayObject& view, Callback<DisplayObject&, Point> handler)
    : view_(view), clickHandler_(std::move(handler)) {
    view.on(TOUCH_DOWN, {*this, &MouseClick::onPress});
}

void MouseClick::destroy() {
    cutLifeline();
    view_ = nullptr;
    clickHandler_ = {};
}

void MouseClick::onPress(const TouchEvent& touch) {
    touchInfo_ = {.id = touch.id, .stamp = now(), .pt = touch.point};
    // Heard on the stage, so that a finger lifted outside the view also ends the press.
    stage().on(TOUCH_UP, {*this, &MouseClick::onRelease});
}

void MouseClick::onRelease(const TouchEvent& touch) {
    if (touch.id != touchInfo_.id) return;
    stage().off(TOUCH_UP, {*this, &MouseClick::onRelease});

    // Screen distance becomes design units: 45 at a scale of 2 is 22.5, still a tap.
    const double moved = distance(touchInfo_.pt, touch.point) / ScreenSolution::getInstance().scale();
    if (view_ && now() - touchInfo_.stamp < TOO_SLOW && moved < TOO_FAR) {
        const auto handler = clickHandler_;  // it may destroy this detector
        handler(*view_, touch.point);
    }
}

}  // namespace core
