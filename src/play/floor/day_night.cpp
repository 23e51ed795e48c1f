/*
 * Flips the park between day and night and makes the pictures follow. A press on the switcher
 * calls `change`, which broadcasts the new state; each picture or dark layer sets itself from
 * `isDay` when it is built, and from then on follows the broadcasts. The night sky, the sun and
 * the moon fade, while the dark switches at once.
 */
#include "play/floor/day_night.h"

#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "play/floor/measures.h"
#include "runtime/shape.h"
#include "runtime/tween.h"

namespace play {
namespace {

constexpr Millis DUSK = 300;

/// From now on `picture` is seen only by day, or only by night.
void showOnly(DisplayObject& picture, bool byDay) {
    DayNightListener& sky = DayNightListener::getInstance();
    picture.setAlpha(sky.isDay() == byDay ? 1 : 0);
    sky.addListener({picture, [&picture, byDay](const DayNightListener::Change& change) {
                         tween(picture, DUSK, {.alpha = change.day == byDay ? 1 : 0});
                     }});
}

}  // namespace

void DayNightListener::change() {
    // Flipped before the broadcast, so that a listener that asks `isDay` gets the same answer as
    // `change.day`.
    isDay_ = !isDay_;
    showFx("FX_SWITCH_DAY_NIGHT");
    channel_.broadcast({isDay_});
}

DayNight::DayNight(DisplayObject& day, DisplayObject& night) {
    for (DisplayObject* picture : {&day, &night}) {
        picture->setPosition({});
        addChild(*picture);
    }
    // The night lies above the day, so fading it alone is enough.
    showOnly(night, false);
}

DayNightSwitcher::DayNightSwitcher(const Symbol& art) : Clip(art) {
    showOnly(child("sun"), true);
    showOnly(child("moon"), false);
    on(TOUCH_DOWN, {DayNightListener::getInstance(), &DayNightListener::change});
}

void DarkLayer::setUp() {
    setShade(true);  // also with no lamps, so that the painters know the night for what it is
    for (DisplayObject* patch : children()) {
        patch->setVisible(!patch->name().starts_with("lamp"));
        patch->setX(patch->x() + FLOOR_MARGIN);
        patch->setEraser(true);
    }
    band_ = add<Shape>(Rect{0, 0, 1, FLOOR_HEIGHT}, Colour::rgb(0x000000, 0.3));  // stretched over the screen
    // At the back, so that the patches, drawn after it, erase from it. It is added after the loop,
    // which would otherwise shift it and make it an eraser too.
    setChildIndex(*band_, 0);
    once(ADDED_TO_STAGE, {*this, &DarkLayer::update});

    DayNightListener& sky = DayNightListener::getInstance();
    setVisible(!sky.isDay());
    sky.addListener({*this, [this](const DayNightListener::Change& change) { setVisible(!change.day); }});
}

void DarkLayer::update() {
    const Rect screen = ScreenSolution::getInstance().getViewport(*this);
    // The band is 1 wide, so its scale is the width itself: 1200 for a screen of 1200.
    band_->setPose({.position = {screen.x, 0}, .scaleX = screen.width});
}

}  // namespace play
