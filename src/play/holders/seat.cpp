/*
 * Holds one occupant in a layer, makes room for a newcomer and stores the occupant as a number or
 * as rows. Both a drop and a successful restore end in onOccupied.
 */
#include "play/holders/seat.h"

#include "play/objects/utils.h"

namespace play {

Seat::Seat(const Symbol& art, SeatSetup setup)
    : DropContainer(art, {.key = setup.key, .takes = setup.takes, .placeArea = setup.placeArea}),
      setup_(std::move(setup)) {
    Container& layer = setup_.layer.empty() ? addLayer() : listLayer(setup_.layer);
    layer.removeChildren();
    layer_ = std::static_pointer_cast<Container>(layer.shared_from_this());
}

void Seat::handleDrop(InteractiveObj& item) {
    // An occupant dropped on its own seat again is not turned out.
    if (InteractiveObj* old = occupant(); old && old != &item) {
        // While this is set canAcceptItem refuses everything, so turnOut cannot bring the old
        // occupant straight back here.
        makingRoom_ = true;
        turnOut(*old);
        makingRoom_ = false;
    }
    item.moveInto(*layer_);
    const Point place = placeFor({item, *layer_});
    if (setup_.arrival == SeatSetup::Arrival::AtOnce) {
        item.setPosition(place);
    } else {
        item.moveTo(place);
    }
    onOccupied();
}

void Seat::save() {
    DropContainer::save();
    if (setup_.keeps == SeatSetup::Keeps::Rows) {
        Utils::saveChildren(getAssetId(), *layer_);
    } else {
        saveNumbers(getAssetId(), {riderOf(*layer_)});
    }
}

void Seat::recover() {
    DropContainer::recover();
    if (setup_.keeps == SeatSetup::Keeps::Rows) {
        Utils::loadChildren(getAssetId(), *layer_, setup_.defaults);
    } else {
        // A stored 0 keeps the seat empty even when defaultRider names somebody.
        restoreRider(*layer_, readNumber(getAssetId()).value_or(setup_.defaultRider), setup_.place);
    }
    if (occupant()) onOccupied();
}

}  // namespace play
