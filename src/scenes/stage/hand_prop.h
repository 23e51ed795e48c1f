#pragma once

#include "play/objects/interactive_obj.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The wand or the sword. A paw is under the cheek, so in either hand its picture leans outwards about the grip.
class HandProp final : public InteractiveObj {
public:
    explicit HandProp(const Symbol& art) : InteractiveObj(art, {.type = TYPE_OBJ_IN_HAND}) {}

    void doAction(ActionInfo action) override {
        InteractiveObj::doAction(action);
        if (action == ActionInfo::InLeftHand) lean(-LEAN);
        if (action == ActionInfo::InRightHand) lean(LEAN);
        if (action == ActionInfo::DragMove || action == ActionInfo::DragStop) lean(0);
    }

private:
    static constexpr double LEAN = 42;

    void lean(double angle) {
        child("holder").setRotation(angle);
        drawShape();
    }
};

}  // namespace stage
