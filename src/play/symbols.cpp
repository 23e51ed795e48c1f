/*
 * Tells the library which class to make for the symbol names and bases that art uses.
 * registerSymbols is the entry point and runs one helper for each group: bases, floor parts,
 * wearables and characters. Arguments after the name in a bind go to the constructor behind the
 * art, which lets one class serve many names.
 */
#include "play/symbols.h"

#include "play/characters/symbols.h"
#include "play/effects/balloon_bomb.h"
#include "play/floor/day_night.h"
#include "play/floor/forbidden_zones.h"
#include "play/holders/escalator.h"
#include "play/holders/long_chair.h"
#include "play/holders/slot_holder.h"
#include "play/objects/food_item.h"
#include "play/objects/tap_items.h"
#include "play/objects/wearables.h"
#include "runtime/library.h"
#include "runtime/log.h"

namespace play {
namespace {

/// What art may name as its `data-base`.
void registerBases(Library& library) {
    // The strings are what art spells, so renaming a class must leave its string as it is.
    library.bind<NormalSceneItem>("NormalSceneItem");
    library.bind<InteractiveObj>("InteractiveObj");
    library.bind<DropContainer>("DropContainer");
    library.bind<FoodItem>("FoodItem");
    library.bind<CantRebornFood>("CantRebornFood");
    library.bind<BaseLamp>("BaseLamp");
    library.bind<Click2Play>("Click2Play");
    library.bind<Click2Loop>("Click2Loop");
    library.bind<BaseLongChair>("BaseLongChair");
    library.bind<BaseEscalator>("BaseEscalator");
    library.bind<AutoEscalator>("AutoEscalator");
    library.bind<Bubble>("Bubble");
    library.bind<BingFangBalloon>("BingFangBalloon");
    library.bind<ClawnBubbles>("ClawnBubbles");
    library.bind<BingFangBalloonC>("BingFangBalloonC");
}

void registerFloorParts(Library& library) {
    using Pushes = std::vector<AdjustMethod>;
    // Y grows downwards, so plus 10 pushes down and minus 10 up.
    constexpr AdjustMethod DOWN{AdjustMethod::Y, 10};
    constexpr AdjustMethod UP{AdjustMethod::Y, -10};
    constexpr AdjustMethod LEFT{AdjustMethod::X, -10};
    constexpr AdjustMethod RIGHT{AdjustMethod::X, 10};
    library.bind<DisableShape>("Disable2Bottom", Pushes{DOWN});
    library.bind<DisableShape>("Disable2Up", Pushes{UP});
    library.bind<DisableShape>("Disable2Left", Pushes{LEFT});
    library.bind<DisableShape>("Disable2Right", Pushes{RIGHT});
    // A corner shape carries two pushes, here 10 down and 10 to the left.
    library.bind<DisableShape>("Disable2BottomLeft", Pushes{DOWN, LEFT});
    library.bind<DisableShape>("Disable2BottomRight", Pushes{DOWN, RIGHT});
    library.bind<DisableLine>("DisableLine");
    library.bind<DayNightSwitcher>("DayNightSwitcher");
    library.bind<DarkLayer>("DarkLayer");
}

void registerWearables(Library& library) {
    constexpr Traits SUNKEN{.bottomOffset = -20};  // its lowest part hangs over the edge of a shelf
    // Cloth::create asks for this same string, so the two must change together.
    library.bind<Cloth>("ui.clothesstore.Cloth");
    // NONE itself is left out, so hats run from 1 to 39 and glasses from 1 to 8. Each number is
    // part of the name and is also handed to the constructor.
    for (int id = 1; id < Hat::NONE; ++id)
        library.bind<Hat>(concat("ui.hats.Hat", id), id, id == 32 ? SUNKEN : Traits{});
    for (int id = 1; id < Glass::NONE; ++id) {
        library.bind<Glass>(concat("ui.glasses.Glass", id), id, id == 6 ? SUNKEN : Traits{});
    }
}

}  // namespace

void registerSymbols(Library& library) {
    registerBases(library);
    registerFloorParts(library);
    registerWearables(library);
    registerCharacters(library);
    library.bind<BalloonBomb>("BalloonBomb");
}

}  // namespace play
