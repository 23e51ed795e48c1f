/*
 * Follows each finger from press to release and sends its touches up the display tree, each inside
 * a turn. press remembers the object hit and its ancestors, and release compares them with what
 * lies under the finger then, to find who was tapped.
 */
#include "runtime/stage.h"

#include "runtime/turn.h"

namespace runtime {

void Stage::resize(double width, double height) {
    const Rect screen{0, 0, width, height};
    // The new size is stored before the event goes out, so listeners already see it; an unchanged
    // size sends nothing.
    if (std::exchange(screen_, screen) != screen) runTurn([this] { dispatch(STAGE_RESIZE); });
}

DisplayObject& Stage::hitTest(Point point) {
    DisplayObject* taker = pickContent(point).taker;
    return taker ? *taker : *this;
}

void Stage::press(int finger, Point point) {
    if (fingers_.contains(finger) || (!multiTouch_ && !fingers_.empty())) return;
    // Fixed at the press, so the finger keeps its name even if multi-touch is switched meanwhile.
    const int id = multiTouch_ ? finger : MOUSE_ID;
    DisplayObject& target = hitTest(point);
    Finger& down = fingers_[finger] = {id, point};
    for (DisplayObject* object = &target; object; object = object->parent()) down.pressed.emplace_back(object);
    pointer_ = point;
    runTurn([&] { target.bubble(TOUCH_DOWN, id, point); });
}

void Stage::move(int finger, Point point) {
    const auto down = fingers_.find(finger);
    if (down == fingers_.end()) return;
    pointer_ = down->second.point = point;
    runTurn([&, id = down->second.id] { hitTest(point).bubble(TOUCH_MOVE, id, point); });
}

void Stage::release(int finger, Point point) {
    // Taken out before any event is sent, so handlers run with the finger already up.
    auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    pointer_ = lifted.mapped().point = point;
    runTurn([&] {
        DisplayObject& target = hitTest(point);
        target.bubble(TOUCH_UP, lifted.mapped().id, point);
        tap(lifted.mapped(), target);
    });
}

void Stage::releaseAll() {
    // The map is emptied first, so handlers cannot disturb the walk.
    for (const auto& entry : std::exchange(fingers_, {})) {
        runTurn([&] { bubble(TOUCH_UP, entry.second.id, entry.second.point); });
    }
}

void Stage::tap(const Finger& finger, DisplayObject& released) {
    // Runs from the innermost object outwards and stops at the first that also holds the release:
    // pressing one child of a button and releasing over another taps the button. Objects that are
    // gone by now are skipped.
    for (const auto& pressed : finger.pressed) {
        if (pressed && released.isWithin(*pressed)) return pressed->bubble(TOUCH_TAP, finger.id, finger.point);
    }
}

}  // namespace runtime
