#pragma once

#include "core/listener.h"

namespace runtime {
class DisplayObject;
}

namespace core {

struct FoodMove {
    DisplayObject* obj = nullptr;  ///< the food or drink being dragged; null once none is held
};

/// The channel on which a dragged food announces itself, so that the animals can open their mouths.
class FoodListener : private Listener<FoodMove> {
public:
    FoodListener() : Listener("FOOD_MOVE") {}

    using Listener::addListener;
    using Listener::removeListener;

    void notify(const FoodMove& move) { broadcast(move); }
};

}  // namespace core
