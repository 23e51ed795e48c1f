/*
 * Sets up a store 5300 wide that is filled from BCGCItems::ITEMS and whose sun stays put when the
 * camera moves; the behaviour is all Store's.
 */
#pragma once

#include "play/floor/base_floor.h"
#include "scenes/factory/items.h"

namespace factory {

/// The trampoline factory: a space station.
class BengChuangFactory final : public Store {
public:
    explicit BengChuangFactory(const Symbol& art)
        : Store(art, {.viewWidth = 5300,
                      .assetId = "store_bengchuang",
                      .table = BCGCItems::ITEMS,
                      .sunFollowsCamera = false}) {}
};

}  // namespace factory
