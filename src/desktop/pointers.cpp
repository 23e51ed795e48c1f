#include "desktop/pointers.h"

#include "runtime/stage.h"

namespace desktop {
namespace {

using runtime::MOUSE_ID;
using runtime::stage;

/// From fractions of the window to the stage's pixels.
runtime::Point onStage(double across, double down) {
    const runtime::Rect screen = stage().screen();
    return {across * screen.width, down * screen.height};
}

}  // namespace

void Pointers::handle(const SDL_Event& event, SDL_Point window) {
    const auto at = [&](const auto& mouse) { return onStage(1.0 * mouse.x / window.x, 1.0 * mouse.y / window.y); };
    const auto isLeftButton = [&] {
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
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    }
}

void Pointers::handleFinger(const SDL_TouchFingerEvent& event) {
    const std::pair key(event.touchId, event.fingerId);
    const runtime::Point point = onStage(event.x, event.y);
    const auto down = fingers_.find(key);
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
