/*
 * Makes costumes, hats and glasses by symbol name, and drives the costume's two pictures, whose
 * current frame is the only store of its number.
 */
#include "play/objects/wearables.h"

#include "runtime/library.h"
#include "runtime/log.h"

namespace play {

Cloth::Cloth(const Symbol& art) : InteractiveObj(art, {.type = TYPE_CLOTHE}) {
    setClothId(1);
    spread(true);
}

Cloth& Cloth::create(Container& parent, int clothId) {
    Cloth& cloth = addSymbol<Cloth>(parent, "ui.clothesstore.Cloth");
    cloth.setClothId(clothId);
    return cloth;
}

void Cloth::setClothId(int id) {
    // The id is capped at 44, so 60 gives 44 and a garment does not land on the empty frame 45.
    // Both pictures get the same frame, ready for either to be shown.
    for (Clip* picture : {&expanded_, &folded_}) picture->gotoAndStop(std::min(id, NONE - 1));
    drawShape();
}

void Cloth::spread(bool out) {
    expanded_.setVisible(out);
    folded_.setVisible(!out);
}

void Cloth::doAction(ActionInfo action) {
    InteractiveObj::doAction(action);
    if (action == ActionInfo::Selected) spread(true);
    if (action == ActionInfo::Released || action == ActionInfo::DragStop) spread(false);
}

Hat& Hat::createHat(Container& parent, int hatId) {
    return addSymbol<Hat>(parent, concat("ui.hats::Hat", hatId));
}

Glass& Glass::create(Container& parent, int glassId) {
    return addSymbol<Glass>(parent, concat("ui.glasses::Glass", glassId));
}

}  // namespace play
