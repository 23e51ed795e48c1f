#pragma once

#include "play/objects/food_item.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// A food that the juice machine takes, whichever scene it comes from.
class Fruit : public FoodItem {
public:
    /// Also the frames of a juice's art, and the numbers that saves know them by.
    enum Kind { APPLE = 1, ORANGE, STRAWBERRY, BANANA, GRAPE, WATERMELON };

    explicit Fruit(const Symbol& art, Kind kind = WATERMELON) : FoodItem(art, {.type = TYPE_FRUIT}), fruitType(kind) {}

    const Kind fruitType;
};

}  // namespace common
