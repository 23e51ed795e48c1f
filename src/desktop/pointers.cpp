/*
 * Passes SDL's mouse and finger events to the stage as presses, moves and releases, at points
 * scaled from the window to the stage. A finger keeps one number from its press to its release.
 */
#include "desktop/pointers.h"

#include "desktop/letterbox.h"
#include "runtime/stage.h"

namespace desktop {
namespace {

using runtime::MOUSE_ID;
using runtime::stage;

/// From the window's units to the stage's pixels. A point beside the stage counts as on its edge.
runtime::Point onStage(double x, double y, SDL_Point window) {
    // With the area 800 wide from x = 100 and a screen 400 wide, x = 300 gives 200 / 800 * 400 =
    // 100, and x = 50 gives 0.
    const runtime::Rect area = stageArea({1.0 * window.x, 1.0 * window.y});
    const runtime::Rect screen = stage().screen();
    return {std::clamp((x - area.x) / area.width, 0.0, 1.0) * screen.width,
            std::clamp((y - area.y) / area.height, 0.0, 1.0) * screen.height};
}

}  // namespace

void Pointers::handle(const SDL_Event& event, SDL_Point window) {
    const auto at = [&](const auto& mouse) { return onStage(mouse.x, mouse.y, window); };
    const auto isLeftButton = [&] {
        // SDL also reports touches as mouse events; taking those too would press twice for one
        // finger.
        return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (isLeftButton()) stage().press(MOUSE_ID, at(event.button));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) stage().move(MOUSE_ID, at(event.motion));
        break;
    case SDL_MOUSEBUTTONUP:
        if (isLeftButton()) stage().release(MOUSE_ID, at(event.button));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, window); break;
    }
}

void Pointers::handleFinger(const SDL_TouchFingerEvent& event, SDL_Point window) {
    const std::pair key(event.touchId, event.fingerId);
    // SDL gives finger positions as fractions of the window, so they are scaled to its units
    // first.
    const runtime::Point point = onStage(1.0 * event.x * window.x, 1.0 * event.y * window.y, window);
    const auto down = fingers_.find(key);
    // A finger that is not in the map counts only once it goes down, so its moves after
    // `releaseAll` are ignored.
    if (down == fingers_.end()) {
        if (event.type == SDL_FINGERDOWN) stage().press(fingers_[key] = ++lastFinger_, point);
    } else if (event.type == SDL_FINGERUP) {
        stage().release(fingers_.extract(down).mapped(), point);
    } else {
        stage().move(down->second, point);
    }
}

void Pointers::releaseAll() {
    fingers_.clear();
    stage().releaseAll();
}

}  // namespace desktop
