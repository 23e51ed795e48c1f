#pragma once

#include "play/holders/long_chair.h"
#include "play/objects/utils.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// A long bench. The four of them tell their records apart by the names that the table gives them.
class ChangDeng final : public BaseLongChair {
public:
    explicit ChangDeng(const Symbol& art) : BaseLongChair(art, {.placeArea = Rect{-314, -68, 627, 110}}) {}

    std::string ownKey() const override { return "youxiting_" + name(); }

    void save() override {
        BaseLongChair::save();
        Utils::saveChildren(getAssetId(), layer());
    }

    void recover() override {
        BaseLongChair::recover();
        Utils::loadChildren(getAssetId(), layer());
    }
};

}  // namespace game_hall
