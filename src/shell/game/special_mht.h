#pragma once

#include "play/objects/food_item.h"
#include "shell/events.h"

namespace shell {

/// Asks the main game screen for a surprise, by its name. It bubbles.
inline constexpr EventType<ExEvent<std::string>> SHOW_EGG{"ShowEgg"};

/// The surprise "mht": a stick of candyfloss, which can be eaten only once.
class SpecialMHT final : public play::FoodItem {
public:
    explicit SpecialMHT(const Symbol& art) : FoodItem(art, {.canReborn = false, .inHandLimit = 100}) {}
};

}  // namespace shell
