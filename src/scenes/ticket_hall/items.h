/*
 * Lists the hall's first furnishing as constant data, which `DaTing` hands to its `Store` base. A
 * row names a class path and a place, and may add a band, a name and a matrix. Paths such as
 * `ui.dating.FeiDie` are bound to their classes in `registerSymbols`, so a path that changes must
 * change in both places.
 */
#pragma once

#include "play/floor/item_table.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// What the hall holds at the first visit.
struct DaTingItems {
    // Flips the art left to right: x 225 becomes -225, while y stays. It has to be declared before
    // `ITEMS`, whose initializer sees only the members above it.
    static constexpr Matrix MIRRORED = Matrix::scaling(-1, 1);

    // The fields go by position, so a mirrored row without a name still needs the empty string to
    // get its matrix into the sixth place. Rows may share a path: the twelve `StarLamp` rows do,
    // and differ by name, so a new lamp needs a name not yet used. The array takes its size from
    // the rows, and no count has to be kept in step.
    static constexpr TableRow ITEMS[] = {
        {"ui.dating.SwimPool", 961.8, 313.75, Band::Static},
        {"ui.dating.TicketStation", 1910.3, 253.75, Band::Static},
        {"ui.shiwai.WaterMachine", 2567.35, 367.1, Band::Static},
        {"ui.dating.LuBiao", 2301.65, 353.15, Band::Static},
        {"ui.dating.GrassGroup1", 1568.3, 522.35, Band::Static},
        {"ui.dating.Grass1", 2134.75, 581.35, Band::Static},
        {"ui.dating.ZhaMen", 1434.95, 653, Band::Static},
        {"ui.dating.TicketMachine", 1675.95, 529.4, Band::Static},
        {"ui.dating.ZhaMen", 2413.45, 653, Band::Static, "", MIRRORED},
        {"ui.dating.YiJia1", 224.85, 427, Band::Static},
        {"ui.dating.YiJia2", 426, 427, Band::Static},
        {"ui.dating.DiDeng", 3041.5, 563.75, Band::Static},
        {"ui.shiwai.ATMMachine", 3875.4, 274.45, Band::Static},
        {"ui.dating.BengChuang", 3338.7, 450.5, Band::Static},
        {"ui.dating.FeiDie", 2933.4, 191.85, Band::Static},
        {"ui.dating.YeZiShu", 4117.8, 265, Band::Static},
        {"ui.dating.Desk1", 3271.05, 807},
        {"ui.dating.MushroomChair1", 2956.25, 729.6, Band::Normal, "chair1"},
        {"ui.dating.MushroomChair2", 3559.7, 716.9, Band::Normal, "chair2"},
        {"ui.dating.MushroomChair3", 2872.75, 867.8, Band::Normal, "chair3"},
        {"ui.dating.MushroomChair4", 3703.65, 852.3, Band::Normal, "chair4"},
        {"ui.dating.Grass", 142.55, 1031.2, Band::Top},
        {"ui.dating.Grass", -67.4, 1031.2, Band::Top},
        {"ui.dating.Desk3", 4089.35, 1034.7, Band::Top},
        {"ui.dating.Desk2", 698.2, 964.2, Band::Top},
        {"ui.dating.GiftCannon", 1492.5, 1010.1, Band::Top},
        {"ui.dating.GiftCannon", 2370.85, 1010.1, Band::Top, "", MIRRORED},
        {"ui.dating.ZhaJiTou1", 1265.5, 874},
        {"ui.dating.ZhaJiTou", 2652.45, 873},
        {"ui.dating.StarLamp", 72.3, 105.05, Band::Normal, "lamp1"},
        {"ui.dating.StarLamp", 170.1, -18.85, Band::Normal, "lamp2"},
        {"ui.dating.StarLamp", 283.55, 54.2, Band::Normal, "lamp3"},
        {"ui.dating.StarLamp", 386.55, -27.95, Band::Normal, "lamp4"},
        {"ui.dating.StarLamp", 467.35, 80.25, Band::Normal, "lamp5"},
        {"ui.dating.StarLamp", 559.9, -12.35, Band::Normal, "lamp6"},
        {"ui.dating.StarLamp", 1437.85, 239.5, Band::Normal, "lamp8"},
        {"ui.dating.StarLamp", 1297.95, 82.35, Band::Normal, "lamp7"},
        {"ui.dating.StarLamp", 1557.45, 34.95, Band::Normal, "lamp9"},
        {"ui.dating.StarLamp", 2586.2, -12.55, Band::Normal, "lamp10"},
        {"ui.dating.StarLamp", 2655.35, 47.4, Band::Normal, "lamp11"},
        {"ui.dating.StarLamp", 2723.15, 116.5, Band::Normal, "lamp12"},
        {"ui.base.Person", 518, 746, Band::Normal, "Person5"},
        {"ui.common.GBox6", 4017, 780},
    };
};

}  // namespace ticket_hall
