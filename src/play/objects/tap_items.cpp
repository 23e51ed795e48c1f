/*
 * Turns a press and a release into a tap on scenery and lets each subclass answer it. TapItem
 * remembers the press, compares the release with it and then calls onTap. Lamps and click-to-play
 * items pass that on to handleClick, where the frame changes.
 */
#include "play/objects/tap_items.h"

#include "core/sound_ctrller.h"
#include "play/scene_events.h"

namespace play {
namespace {

constexpr double WIDEST_TAP = 30;  // pixels of the screen

}  // namespace

TapItem::TapItem(const Symbol& art, std::optional<Rect> placeArea) : NormalSceneItem(art, placeArea) {
    stop();
    on(TOUCH_DOWN, {*this, &TapItem::onDown});
    on(TOUCH_UP, {*this, &TapItem::onStop});
}

void TapItem::onDown(const TouchEvent& press) {
    touchedId_ = press.id;
    touchPt_ = press.point;
}

void TapItem::onStop(const TouchEvent& release) {
    if (!touchPt_ || release.id != touchedId_ || distance(*touchPt_, release.point) >= WIDEST_TAP) return;
    if (forgetsPress()) touchPt_.reset();
    onTap();
}

BaseLamp::BaseLamp(const Symbol& art, std::string fxId, std::optional<Rect> placeArea)
    : TapItem(art, placeArea), fxId_(std::move(fxId)) {
    setTakesChildrensTouches(true);
}

DisplayObject::Pick BaseLamp::pickContent(Point point) {
    const auto* area = findChild<DisplayObject>("lamp");
    if (!area) return TapItem::pickContent(point);
    // A hit is reported as the lamp itself, not as the child that was tested.
    return area->boundsInParent().contains(point) ? Pick{true, this} : Pick{};
}

void BaseLamp::handleClick() {
    showFx(fxId_);
    // Read before the flip: from frame 1, lit is true and the clip goes to frame 2.
    const bool lit = currentFrame() == 1;
    gotoAndStop(lit ? 2 : 1);
    if (name().starts_with("lamp")) bubble(LAMP, LampSwitch{name(), lit});
}

void Click2Play::onTap() {
    showFx("FX_CLICK");
    handleClick();
}

void Click2Play::handleClick() {
    if (currentFrame() == 1) gotoAndStop(2);
}

}  // namespace play
