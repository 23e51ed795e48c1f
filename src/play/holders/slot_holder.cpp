/*
 * Hands out an item when its slot is pressed and takes it back on a drop. The slot's picture is
 * hidden while its item is out, and the returned item is destroyed rather than kept.
 */
#include "play/holders/slot_holder.h"

#include "runtime/library.h"
#include "runtime/log.h"

namespace play {

SlotHolder::SlotHolder(const Symbol& art, SlotSetup setup)
    : DropContainer(art, {.takes = {setup.takes}}), setup_(std::move(setup)) {
    // Both ends count: slots 1 to 3 need three children, and a first number above the last gives
    // none.
    for (int number = setup_.firstSlot; number <= setup_.lastSlot; ++number) {
        Clip& slot = child(concat(setup_.slotStem, number));
        slot.on(TOUCH_DOWN, {*this, [this, &slot, number](TouchEvent& press) { handOut(slot, number, press); }});
    }
}

void SlotHolder::handOut(DisplayObject& slot, int number, TouchEvent& press) {
    press.consume();
    auto& item = addSymbol<InteractiveObj>(*this, concat(setup_.itemStem, number));
    slot.setVisible(false);
    pullOut(item, slot, press);
}

void SlotHolder::pullOut(InteractiveObj& item, const DisplayObject&, TouchEvent& press) {
    item.setPosition(globalToLocal(press.point));
    item.startDrag(press.id, press.point);
}

DisplayObject* SlotHolder::slotOf(const InteractiveObj& item) const {
    const auto* prop = item.as<FloatingProp>();
    // Null for anything but a FloatingProp with a target name; handleDrop then shows no slot but
    // still destroys the item.
    return prop && !prop->targetName().empty() ? findChild<DisplayObject>(prop->targetName()) : nullptr;
}

void SlotHolder::handleDrop(InteractiveObj& item) {
    if (DisplayObject* slot = slotOf(item)) slot->setVisible(true);
    item.destroyCompletlly();
}

}  // namespace play
