/*
 * Hands out cups and fills them. A press on the stack creates an empty cup that follows the same
 * finger; a drop puts the item into `cupHolder_`, slides it under the tap and then fills it if it
 * is an empty `Cup`. The frame of the water clip is the cup's whole state: the first is full, the
 * last empty.
 */
#include "scenes/ticket_hall/water_machine.h"

#include "core/sound_ctrller.h"
#include "play/holders/riders.h"
#include "play/objects/food_item.h"
#include "runtime/library.h"

namespace ticket_hall {
namespace {

constexpr Rect CUP_STACK{59, 63, 71, 158};
constexpr Point UNDER_THE_TAP{-30, 117};
constexpr Point PUSH_ASIDE{50, 0};
constexpr int POURING = 2;

}  // namespace

Cup::Cup(const Symbol& art) : InteractiveObj(art, {.type = TYPE_CUP, .canReborn = false}) {
    setContent(water_.totalFrames());
}

void Cup::doDrink() {
    if (!isEmpty()) showFx("FX_HE_YIN_LIAO");
    setContent(water_.totalFrames());
}

void Cup::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    // Moving an empty cup about is not announced as food; its other actions still are.
    if (action != ActionInfo::DragMove || !isEmpty()) announceFood(*this, action);
}

WaterMachine::WaterMachine(const Symbol& art)
    : DropContainer(art, {.takes = {TYPE_CUP, TYPE_TEA_CUP}, .placeArea = Rect{-117, -211, 235, 425}}) {
    // The holder was added last, on top of the art. With five children it goes from index 4 to 3,
    // just under the topmost piece.
    setChildIndex(cupHolder_, numChildren() - 2);  // behind the drip tray
    auto& cup = child<Cup>("cup");
    cupHolder_.addChild(cup);
    cup.setContent(Cup::FULL);
    on(TOUCH_DOWN, {*this, &WaterMachine::onDown});
}

void WaterMachine::onDown(TouchEvent& press) {
    const Point point = globalToLocal(press.point);
    if (!CUP_STACK.contains(point)) return;
    press.consume();
    auto& cup = addSymbol<Cup>(*this, "ui.shiwai.Cup");
    cup.setPosition(point);
    cup.startDrag(press.id, press.point);
}

bool WaterMachine::canAcceptItem(const Landing& at) const {
    return at.left > -98 && at.right < 98 && between(at.bottom, 46, 250);
}

void WaterMachine::handleDrop(InteractiveObj& item) {
    // The old occupant is looked up before the new item moves in, or the two could not be told
    // apart.
    if (InteractiveObj* old = occupantOf(cupHolder_)) old->moveByAndRelease(PUSH_ASIDE, this);
    item.moveInto(cupHolder_);
    // The item owns the callback that names it.
    item.moveTo(UNDER_THE_TAP, {*this, [this, &item] {
                                    // By the end of the slide the item may have left the holder.
                                    // That one, a cup with water in it and anything that is not a
                                    // `Cup` are left as they are.
                                    auto* cup = item.as<Cup>();
                                    if (cup && cup->isEmpty() && cup->parent() == &cupHolder_) fill(*cup);
                                }});
}

void WaterMachine::fill(Cup& cup) {
    ani_.gotoAndPlay(POURING);
    showFx("audio/dating/watermachine.mp3");
    cup.setContent(Cup::FULL);
}

}  // namespace ticket_hall
