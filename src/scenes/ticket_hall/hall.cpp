/*
 * Configures the hall as a `Store` and, after the base `initUI` has run, adds the `BombLayer` that
 * handles the cannons' `BOMB_FOOD` events.
 */
#include "scenes/ticket_hall/hall.h"

#include "scenes/ticket_hall/gift_cannon.h"
#include "scenes/ticket_hall/items.h"

namespace ticket_hall {

DaTing::DaTing(const Symbol& art)
    : Store(art,
            {.viewWidth = 4793, .assetId = "store_dating", .table = DaTingItems::ITEMS, .sunFollowsCamera = false}) {}

void DaTing::initUI() {
    Store::initUI();
    on(BOMB_FOOD, {add<BombLayer>(), &BombLayer::handleFoodBomb});
}

}  // namespace ticket_hall
