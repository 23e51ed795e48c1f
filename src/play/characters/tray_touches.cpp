/*
 * Sorts the fingers on the tray into one that slides the row and those that pull a character out.
 * A press is listed with its point, and its later moves decide what it becomes. While one finger
 * slides, the moves of the others do nothing. The stage is listened to just as long as the list
 * holds a finger.
 */
#include "play/characters/tray_touches.h"

#include "core/sound_ctrller.h"
#include "play/objects/interactive_obj.h"
#include "runtime/stage.h"

namespace play {
namespace {

constexpr double DECIDING_DISTANCE = 30;

}  // namespace

TrayTouches::TrayTouches(DisplayObject& tray, TrayRow& row, Callback<const TouchedPointItem&> pullOut)
    : tray_(tray), row_(row), pullOut_(std::move(pullOut)) {
    tray.on(TOUCH_DOWN, {*this, &TrayTouches::onDown});
}

void TrayTouches::cancel() {
    // Each touch leaves the list before its character is told, and begin is read afresh because
    // erasing invalidates iterators.
    while (!touches_.empty()) {
        if (const auto person = forget(touches_.begin()).view) person->doAction(ActionInfo::Released);
    }
}

void TrayTouches::onDown(TouchEvent& press) {
    if (row_.isAligning()) return;
    noteActivity();
    press.consume();
    showFx("FX_CLICK");

    InteractiveObj* person = personAt(press.point);
    if (person) {
        person->doAction(ActionInfo::Selected);
        // A second finger on a held character is not listed, so its moves and release are ignored.
        if (std::ranges::any_of(touches_, [&](const auto& touch) { return touch.view == person; })) return;
    } else if (!slidingFinger_) {
        slidingFinger_ = press.id;
    }

    if (touches_.empty()) {
        stage().on(TOUCH_MOVE, {following_, [this](const TouchEvent& move) { onMove(move); }});
        stage().on(TOUCH_UP, {following_, [this](const TouchEvent& release) { onUp(release); }});
    }
    const Point point = tray_.globalToLocal(press.point);
    touches_.push_back({person, press.id, point, point});
}

void TrayTouches::onMove(const TouchEvent& move) {
    const auto touch = std::ranges::find(touches_, move.id, &TouchedPointItem::touchedId);
    if (touch == touches_.end()) return;
    noteActivity();
    const Point point = tray_.globalToLocal(move.point);
    const Point moved = point - touch->touchedPoint;

    if (slidingFinger_) {
        // Slides by the way since the last move. curPoint still holds the press when sliding
        // begins, so a finger pressed at 100 and next seen at 140 slides the full 40.
        if (slidingFinger_ == move.id) row_.slide(point.x - std::exchange(touch->curPoint.x, point.x));
    } else if (touch->view && std::abs(moved.y) > DECIDING_DISTANCE) {
        // The callback expects a screen point, unlike the list. forget runs before the callback
        // does, so the finger is already off the list by then.
        touch->curPoint = move.point;
        pullOut_(forget(touch));
    } else if (std::abs(moved.x) > DECIDING_DISTANCE) {
        slidingFinger_ = move.id;
    }
}

void TrayTouches::onUp(const TouchEvent& release) {
    const auto touch = std::ranges::find(touches_, release.id, &TouchedPointItem::touchedId);
    if (touch == touches_.end()) return;
    if (const auto person = forget(touch).view) person->doAction(ActionInfo::Released);
    // Must follow forget, or the list would never look empty to the last finger.
    row_.letGo(touches_.empty());
}

InteractiveObj* TrayTouches::personAt(Point screenPoint) const {
    for (const HolderVo& slot : row_.slots()) {
        if (slot.view->screenBounds().contains(screenPoint)) return slot.view->as<InteractiveObj>();
    }
    return nullptr;
}

TouchedPointItem TrayTouches::forget(std::vector<TouchedPointItem>::iterator touch) {
    const TouchedPointItem gone = *touch;
    touches_.erase(touch);
    if (slidingFinger_ == gone.touchedId) slidingFinger_.reset();
    if (touches_.empty()) following_.cancel();
    return gone;
}

}  // namespace play
