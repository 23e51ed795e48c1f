/*
 * Carries things under the fingers from the start of a drag to the drop. onDragStart moves a thing
 * into the drag layer and records which finger holds it and where; onMove and onRelease look it up
 * by that finger, and a ticker scrolls the camera while a finger is near a side edge. Drags end
 * through forget, which also takes the stage and ticker listeners off once none is left.
 */
#include "shell/game/drag_router.h"

#include "core/screen_solution.h"
#include "play/characters/person.h"
#include "play/characters/person_panel.h"
#include "runtime/stage.h"

namespace shell {
namespace {

using play::ActionInfo;
using play::InteractiveObj;

constexpr double EDGE_ZONE = 0.2;  // of the screen's width, on each side
constexpr double TOP_EDGE_SPEED = 2;

}  // namespace

DragRouter::DragRouter(DisplayObject& screen, Container& dragLayer, SceneHost& host, Camera& camera)
    : dragLayer_(dragLayer), host_(host), camera_(camera) {
    screen.on(play::DRAG_START, {*this, &DragRouter::onDragStart});
    screen.on(play::DRAG_DROP, {*this, &DragRouter::onDragDrop});
}

void DragRouter::onDragStart(const play::DragEvent& event) {
    const play::TouchedPointItem& touch = event.touchedPointItem;
    InteractiveObj& thing = *touch.view;
    forget(&thing);  // of two fingers on one thing, the later has it

    thing.moveInto(dragLayer_);
    thing.setY(thing.y() + ScreenSolution::getInstance().dragOffsetY());
    // The grip is measured after the thing has changed layer and been shifted, in the layer's own
    // units. With the finger at x 500 and the thing at 480 it is 20, so a finger at 600 puts the
    // thing at 580.
    drags_.push_back({thing, touch.touchedId, dragLayer_.globalToLocal(touch.curPoint) - thing.position()});
    if (drags_.size() > 1) return;

    stage().on(TOUCH_MOVE, {*this, &DragRouter::onMove});
    stage().on(TOUCH_UP, {*this, &DragRouter::onRelease});
    thing.doAction(ActionInfo::DragStart);
    dragAutoSpeed_ = 0;
    Ticker::getInstance().addListener({*this, &DragRouter::scrollAtEdge});
}

void DragRouter::onDragDrop(const play::DragEvent& event) {
    InteractiveObj& thing = *event.touchedPointItem.view;
    thing.doAction(ActionInfo::DragStop);
    if (host_.curStore()) host_.curStore()->handleDrop(thing, event.lastHandler, event.letGoAt);
}

void DragRouter::onMove(const TouchEvent& touch) {
    const Point finger = dragLayer_.globalToLocal(touch.point);
    dragAutoSpeed_ = edgeSpeed(finger.x);
    // Pruning comes before the search, so that no drag is found whose thing has gone or has been
    // moved to another parent.
    forget();
    const auto drag = std::ranges::find(drags_, touch.id, &Drag::finger);
    if (drag != drags_.end()) carry(*drag->thing, finger - drag->grip);
}

void DragRouter::onRelease(const TouchEvent& touch) {
    // A drop can change drags_, so no iterator is kept: each round prunes and searches anew. The
    // loop ends because drop forgets its thing.
    for (;;) {
        forget();
        const auto drag = std::ranges::find(drags_, touch.id, &Drag::finger);
        if (drag == drags_.end()) return;
        drop(*drag->thing);
    }
}

void DragRouter::scrollAtEdge(const TickInfo& info) {
    camera_.scrollBy(dragAutoSpeed_ * info.dt);
}

void DragRouter::carry(InteractiveObj& thing, Point to) {
    if (thing.isFrozed()) return drop(thing);
    thing.setPosition(to);
    host_.curStore()->handleEnter(thing);
    thing.doAction(ActionInfo::DragMove);

    auto* food = thing.as<play::IEatable>();
    // Entering or moving may have made a handler take the thing out of the layer, so even uneaten
    // things lead to a pruning.
    if (!food || !food->isEated()) return forget();
    forget(&thing);
    food->doEatAndReborn();
}

void DragRouter::drop(InteractiveObj& thing) {
    // Forgotten first, so that a later move of the finger cannot pull the thing away from whoever
    // receives it.
    forget(&thing);
    thing.doAction(ActionInfo::DragStop);
    auto* person = thing.as<play::Person>();
    // The panel has first claim on a person; the store gets whatever the panel refuses, and
    // everything else.
    if (!person || !play::PersonPanel::getInstance().handlePerson(*person)) host_.curStore()->handleDrop(thing);
    thing.doAction(ActionInfo::Handled);
}

/// Nothing in the middle of the screen, and faster the deeper `x` lies in an edge zone.
double DragRouter::edgeSpeed(double x) const {
    const double width = camera_.screenWidth();
    const auto depth = [&](double fromEdge) { return std::clamp(1 - fromEdge / (width * EDGE_ZONE), 0.0, 1.0); };
    // On a width of 1000 each zone is 200 wide: x = 50 gives 0.75 * 2 = 1.5, x = 950 gives -1.5
    // and x = 500 gives 0. A positive speed shows more of the scene's left.
    return (depth(x) - depth(width - x)) * TOP_EDGE_SPEED;
}

void DragRouter::forget(const InteractiveObj* thing) {
    std::erase_if(drags_, [&](const Drag& drag) {
        return !drag.thing || drag.thing == thing || drag.thing->parent() != &dragLayer_;
    });
    if (!drags_.empty()) return;
    stage().off(TOUCH_MOVE, {*this, &DragRouter::onMove});
    stage().off(TOUCH_UP, {*this, &DragRouter::onRelease});
    Ticker::getInstance().removeListener({*this, &DragRouter::scrollAtEdge});
}

}  // namespace shell
