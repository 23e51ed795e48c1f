/*
 * Lists what the garden is stocked with at first, as a constant table that HuWai hands to Store
 * when it is built. A row gives a symbol and a position and, where needed, a band, a name and a
 * transform. Many of the symbols are bound to their classes in registerSymbols, so a rename there
 * has to be made here too.
 */
#pragma once

#include "play/floor/item_table.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// What the garden holds at the first visit. The lamps' names tie them to their light, and the ropes' to their keys.
struct HuWaiItems {
    // Flips an item about its own origin, so the row's position needs no correction: a point 100
    // to the right of the origin lands 100 to the left.
    static constexpr Matrix MIRRORED = Matrix::scaling(-1, 1);
    static constexpr Matrix BIG_BUSH = Matrix::scaling(1.11474609375, 1.114501953125);
    static constexpr Matrix FAR_ROPE = Matrix::scaling(0.8731842041015625, 0.8731689453125);

    // One symbol may stand in several rows, but a rope needs a name of its own: ShengSuo::ownKey
    // makes "huwai_sheng7" from "sheng7", so two ropes of one name would share a key. Renaming a
    // rope cuts it off from what was saved under the old key.
    static constexpr TableRow ITEMS[] = {
        {"ui.bcgc.BoLiZhuangShi", -276.25, 311.7, Band::Static},
        {"ui.huwai.PiaoLiuPing", 4083.75, 536.15},
        {"ui.huwai.QiuQianGroup", 2183.45, 211.55, Band::Static},
        {"ui.huwai.PuBu", 1382.4, 194.55, Band::Static},
        {"ui.huwai.PaintWall", 3097.1, 212.4, Band::Static},
        {"ui.huwai.Bees", 1109.45, 237.4, Band::Static},
        {"ui.bcgc.YingHuoChong", 4.75, 580.65, Band::Static},
        {"ui.huwai.YongQuan2", 4150.85, 723.4},
        {"ui.huwai.YongQuan3", 3853.85, 321.45},
        {"ui.huwai.YongQuan1", 3975.75, 951.45},
        {"ui.huwai.Hole", 1648.35, 750.3},
        {"ui.huwai.Hole", 3029.75, 595.05},
        {"ui.huwai.QiaoQiaoBan", 2512.3, 558},
        {"ui.huwai.MuQiao", 3366.15, 960.5, Band::Static},
        {"ui.huwai.FrontFlower2", 2265.5, 971.2, Band::Top},
        {"ui.huwai.FrontFlower", 1269.9, 1018.3, Band::Top},
        {"ui.huwai.DiaoYuGan1", 1206.25, 590, Band::Static},
        {"ui.huwai.DiaoYuGan2", 1812.45, 562.15, Band::Static, "", MIRRORED},
        {"ui.huwai.LuDeng", 3646.95, 266.3, Band::Static, "lamp2", MIRRORED},
        {"ui.huwai.LuDeng", 2536.6, 216.5, Band::Static, "lamp1"},
        {"ui.huwai.StoneSeat1", 3156.35, 401.7, Band::Static},
        {"ui.huwai.StoneSeat2", 2793.8, 395.1, Band::Static},
        {"ui.dating.Grass1", 3585.6, 447.55, Band::Normal, "", BIG_BUSH},
        {"ui.dating.Grass1", 3704.55, 454.3, Band::Normal, "", BIG_BUSH},
        {"ui.huwai.StoneSeat3", 3399.95, 503.85},
        {"ui.dating.Grass1", 2547.25, 387.2, Band::Static, "", BIG_BUSH},
        {"ui.huwai.DiaoYuGan3", 3867.55, 478.4},
        {"ui.huwai.TangYi", 3646.3, 500.15},
        {"ui.huwai.ShengSuo2", 645.65, 27.95, Band::Normal, "sheng7", FAR_ROPE},
        {"ui.huwai.ShengSuo2", 459.05, 55.25, Band::Normal, "sheng6", FAR_ROPE},
        {"ui.huwai.ShengSuo", 851.3, 114.2, Band::Normal, "sheng5"},
        {"ui.huwai.ShengSuo2", 744.7, 243.75, Band::Normal, "sheng4"},
        {"ui.huwai.ShengSuo", 555.95, 237.85, Band::Normal, "sheng3"},
        {"ui.huwai.ShengSuo", 222.6, 281.6, Band::Normal, "sheng1"},
        {"ui.huwai.ShengSuo2", 371.65, 336.95, Band::Normal, "sheng2"},
    };
};

}  // namespace garden
