/*
 * Describes the theatre as data: a constant table of symbol names, places and bands, which the
 * floor class hands to Store together with its width and its storage id. The class adds no
 * behaviour of its own; what the things do comes from the classes bound to their names.
 */
#pragma once

#include "play/floor/base_floor.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// What the theatre holds at the first visit.
struct JueSeBanYanData {
    // Places are on the floor, in the same units as its width. StageArea stands at x 2867.25 and
    // its placeArea runs from -1136 to 1132, so it covers about 1731 to 3999 and ends before the
    // first make-up desk at 4334.65. A repeated name makes a separate thing for each row, as with
    // the thirteen Lamp2 rows. The six rows without a band, from IconsContainer to YiJia1, take
    // the default of TableRow.
    static constexpr TableRow ITEMS[] = {
        {"ui.f1.HanXiuCao", 144.95, 925.55, Band::Top},
        {"ui.f1.HanXiuCao", 5350.35, 442.15, Band::Static},
        {"ui.juesebanyan.LaJiTong", 4066.15, 572.35, Band::Static},
        {"ui.juesebanyan.TreeClothSuit", 210.45, 314.2, Band::Static},
        {"ui.juesebanyan.LianZi", 1678, 399.7, Band::Static},
        {"ui.juesebanyan.StageArea", 2867.25, 307.3, Band::Static},
        {"ui.juesebanyan.MakeupDesk", 4334.65, 463.05, Band::Static},
        {"ui.juesebanyan.MakeupDesk3", 5117.65, 500.2, Band::Static},
        {"ui.juesebanyan.MakeupDesk2", 4726.15, 460, Band::Static},
        {"ui.f1.HanXiuCao", 1479.6, 328.8, Band::Static},
        {"ui.juesebanyan.FrontLian", 4712.1, -35.95, Band::Top},
        {"ui.juesebanyan.GuanYingTai", 2921.6, 1026.35, Band::Top},
        {"ui.juesebanyan.Lamp1", 1974.8, 548.85, Band::Static},
        {"ui.juesebanyan.FangYingJi", 3822.1, 685.8, Band::Static},
        {"ui.juesebanyan.HatContainer", 962.6, 149.7, Band::Static},
        {"ui.juesebanyan.IconsContainer", 386.75, 664.9},
        {"ui.juesebanyan.Obj1", 526.65, 397},
        {"ui.juesebanyan.Obj2", 577, 396.05},
        {"ui.juesebanyan.YiJia3", 1400.1, 609.55},
        {"ui.juesebanyan.YiJia2", 1059.6, 609.55},
        {"ui.juesebanyan.YiJia1", 760.8, 609.55},
        {"ui.juesebanyan.Lamp2", 5432.9, 162.55, Band::Top},
        {"ui.juesebanyan.Lamp2", 5390.5, 110.55, Band::Top},
        {"ui.juesebanyan.Lamp2", 5475.55, 64.5, Band::Top},
        {"ui.juesebanyan.Lamp2", 5351, 23.75, Band::Top},
        {"ui.juesebanyan.Lamp2", 4055.45, 247.85, Band::Top},
        {"ui.juesebanyan.Lamp2", 4018.9, 74.05, Band::Top},
        {"ui.juesebanyan.Lamp2", 4090.95, 118.7, Band::Top},
        {"ui.juesebanyan.Lamp2", 1524.15, 82.95, Band::Top},
        {"ui.juesebanyan.Lamp2", 1466.95, -42.8, Band::Top},
        {"ui.juesebanyan.Lamp2", 1407.15, 17.5, Band::Top},
        {"ui.juesebanyan.Lamp2", 514.35, 93.15, Band::Top},
        {"ui.juesebanyan.Lamp2", 457.15, -32.6, Band::Top},
        {"ui.juesebanyan.Lamp2", 397.35, 27.7, Band::Top},
    };
};

/// The role-play stage: a long theatre, with the wardrobe at one end and the make-up corner at the other.
class JueSeBanYan final : public Store {
public:
    // The table is static, so it outlives the floor that refers to it. The width has to stay above
    // the largest x in it, now 5475.55, for the last lamps to lie within the floor.
    explicit JueSeBanYan(const Symbol& art)
        : Store(art, {.viewWidth = 5680, .assetId = "store_juesebanyan", .table = JueSeBanYanData::ITEMS}) {}
};

}  // namespace stage
