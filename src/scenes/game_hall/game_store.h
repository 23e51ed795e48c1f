#pragma once

#include "play/floor/base_floor.h"
#include "scenes/game_hall/items.h"

namespace game_hall {

/// The indoor game hall: an arcade with a snack corner.
class GameStore final : public Store {
public:
    explicit GameStore(const Symbol& art)
        : Store(art, {.viewWidth = 4880, .assetId = "store_game", .table = GameStoreItems::ITEMS}) {}
};

}  // namespace game_hall
