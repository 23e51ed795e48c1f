/*
 * Sets up the pool scene's floor and tells water from dry ground by ruling out four dry regions,
 * so a point that none of them claims is water.
 */
#include "scenes/pool/pool_store.h"

#include "play/objects/landing.h"
#include "scenes/pool/items.h"

namespace pool {

YongChiStore::YongChiStore(const Symbol& art)
    : Store(art, {.viewWidth = 5680, .assetId = "store_yongchi", .table = YongChiData::ITEMS}) {}

bool YongChiStore::isWater(Point point) const {
    // The limits below count from the inner edge of the margin.
    const auto [x, y] = point - Point{FLOOR_MARGIN, 0};
    const bool onFarSide = y < 350;
    const bool onSunDeck = x > 4286 && y < 494;
    const bool atRightEnd = x > 4947;
    const bool onStageDeck = between(x, 1972, 2802) && y < 680;
    return !(onFarSide || onSunDeck || atRightEnd || onStageDeck);
}

}  // namespace pool
