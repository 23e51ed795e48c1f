/*
 * Passes a food's drag on to the shared foodListener: the food at each DragMove, and null once it
 * is released or dropped.
 */
#include "play/objects/food_item.h"

#include "core/game_data.h"

namespace play {

void announceFood(InteractiveObj& food, ActionInfo action) {
    FoodListener& channel = GameData::getInstance().foodListener;
    if (action == ActionInfo::DragMove) channel.notify({&food});
    if (action == ActionInfo::Released || action == ActionInfo::DragStop) channel.notify({nullptr});
}

void FoodItem::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    announceFood(*this, action);
}

void FoodItem::doEatAndReborn() {
    setRotation(0);
    // Straightened first, then sent back by reborn.
    reborn();
}

}  // namespace play
