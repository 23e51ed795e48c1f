#pragma once

#include "play/holders/surface.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// The glass counter, with a shelf each of ice creams, donuts and cakes.
class FoodMachine final : public Surface {
public:
    explicit FoodMachine(const Symbol& art)
        : Surface(art, {.key = "youxiting_foodmachine",
                        .refuses = {TYPE_PERSON},
                        .layer = "container",
                        .defaults = {{"ui.youxiting.Icecream1", -125.65, -172.65},
                                     {"ui.youxiting.Icecream2", -0.75, -173.2},
                                     {"ui.youxiting.Icecream3", 116.6, -172.85},
                                     {"ui.youxiting.Donut1", -126.45, -1.35},
                                     {"ui.youxiting.Donut2", -2.05, -1},
                                     {"ui.youxiting.Cake1", 123.45, -8.05},
                                     {"ui.youxiting.Cake2", -122.25, 119.25},
                                     {"ui.youxiting.Cake3", -8.4, 126.2},
                                     {"ui.youxiting.Cake4", 122.5, 118.3}}}) {}

private:
    static constexpr double TOP_SHELF = -136;
    static constexpr double MIDDLE_SHELF = 12;
    static constexpr double BOTTOM_SHELF = 140;

    bool accepts(const Landing& at) const override { return at.left > -216 && at.right < 227 && at.bottom < 188; }

    /// A thing falls to the next shelf only once its bottom is past the front edge of the one above.
    double settle(const Landing& at) const override {
        if (at.foot < TOP_SHELF) return at.fallTo(TOP_SHELF);
        if (at.bottom > -92 && at.foot < MIDDLE_SHELF) return at.fallTo(MIDDLE_SHELF);
        return at.bottom > 62 ? at.fallTo(BOTTOM_SHELF) : 0;
    }
};

}  // namespace game_hall
