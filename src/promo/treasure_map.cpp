/*
 * Swaps a small map button for a large map and back. A press hides the button and bubbles a
 * request with its place on the screen; whoever handles that puts the map into a container and
 * calls `show` with the place. A touch on the map removes it and brings the latest button back.
 */
#include "promo/treasure_map.h"

#include "core/sound_ctrller.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace promo {
namespace {

constexpr double BUTTON_SCALE = 363.0 / 1329;  // the button's width over the map's
constexpr Millis GROWING = 500;

struct CurrentButton : OnePerLaunch<CurrentButton> {
    Weak<TreasureMapButton> button;
};

}  // namespace

TreasureMap::TreasureMap() : Clip(symbol("ui.TreasureMap")) {
    const auto close = [this](TouchEvent& touch) {
        touch.stopPropagation();
        hide();
    };
    on(TOUCH_DOWN, {*this, close});
}

void TreasureMap::show(Point from) {
    if (!parent()) return;
    // The map starts at about 0.273 of its size, as wide as the button, so it seems to grow out of
    // it.
    setScale(BUTTON_SCALE);
    setPosition(parent()->globalToLocal(from));
    const Point middle = parent()->globalToLocal(stage().screen().centre());
    tween(*this, GROWING, {.x = middle.x, .y = middle.y, .scale = 1});
}

void TreasureMap::hide() {
    if (!parent()) return;
    // A touch may come while the map is still growing, so the tween is stopped before the removal.
    stopTweens(*this);
    removeFromParent();
    if (TreasureMapButton* button = TreasureMapButton::instance()) button->setVisible(true);
}

TreasureMapButton::TreasureMapButton(const Symbol& art) : Clip(art) {
    // A newer button replaces the older one here. The weak reference lets `instance` return null
    // once the button is gone.
    CurrentButton::getInstance().button = *this;
    on(TOUCH_DOWN, {*this, &TreasureMapButton::onPress});
}

TreasureMapButton* TreasureMapButton::instance() {
    return CurrentButton::getInstance().button.get();
}

void TreasureMapButton::onPress(TouchEvent& touch) {
    touch.stopPropagation();
    showFx("FX_CLICK");
    setVisible(false);
    bubble(PLAY_ANIMATION, "TreasureMap", localToGlobal());
}

}  // namespace promo
