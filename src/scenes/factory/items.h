/*
 * Lays out the factory as a constant table, one row for each object, with its class path, its
 * position, and where needed its band and name. The table holds data only, and a path may occur in
 * several rows, as the glass columns and the mats' lamps do. Rows do not run from left to right,
 * so a neighbour in the room may be far away in the list.
 */
#pragma once

#include "play/floor/item_table.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// What the factory holds at the first visit.
struct BCGCItems {
    // Values are matched by position, so a row that needs a name must spell out its band too, even
    // Band::Normal. Names matter beyond this table: a mat builds its key from its own, so "bcd3"
    // gives "bcgc_bcd3", and a changed or repeated name changes or repeats the key. Rows that
    // leave out the band or the name get the defaults of TableRow.
    static constexpr TableRow ITEMS[] = {
        {"ui.bcgc.QiLuoJia", 2167.15, 767.95},
        {"ui.bcgc.QiLuoLamp", 2167.15, 870.05, Band::Static},
        {"ui.bcgc.YiMaoJia", 2241.5, 276, Band::Static},
        {"ui.bcgc.SmallFlyDian3", 2952.3, 881.65},
        {"ui.bcgc.SmallFlyDian2", 2710.9, 817.8},
        {"ui.bcgc.SmallFlyDian4", 2709.8, 957.2},
        {"ui.bcgc.SmallFlyDian1", 2458, 881.65},
        {"ui.bcgc.BoLiZhuangShi", 5093.75, 335.6, Band::Static},
        {"ui.bcgc.BoLiZhuangShi", 102.15, 335.1, Band::Static},
        {"ui.bcgc.BoLiZhuangShi", 3313.55, 336.6, Band::Static},
        {"ui.bcgc.BoLiZhuangShi", 1731.95, 339.15, Band::Static},
        {"ui.bcgc.PaiZhaoTing", 2860.6, 379.4, Band::Static},
        {"ui.bcgc.BengChuangDianBig", 3834.25, 910.75, Band::Normal, "bcd3"},
        {"ui.bcgc.BengChuangDianBig", 4633.9, 910.75, Band::Normal, "bcd4"},
        {"ui.bcgc.BengChuangDianSmall", 4221.05, 713.25, Band::Normal, "bcd5"},
        {"ui.bcgc.BengChuangDianBig", 369.15, 905.25, Band::Normal, "bcd1"},
        {"ui.bcgc.BengChuangDianBig", 1212.15, 907.25, Band::Normal, "bcd2"},
        {"ui.bcgc.Lamp1", 3547.65, 158.65, Band::Top, "lamp4"},
        {"ui.bcgc.Lamp2", 4889.05, 175.7, Band::Top, "lamp5"},
        {"ui.bcgc.LanQiuJia3", 4584.15, 368.4, Band::Static},
        {"ui.bcgc.TennisBall", 4238.8, 1007.2},
        {"ui.bcgc.JiMu1", 4590.05, 681.6},
        {"ui.bcgc.JiMu2", 3466.95, 998.35},
        {"ui.bcgc.LanQiuJia1", 3859.7, 369.8, Band::Static},
        {"ui.bcgc.JiMu3", 3751.6, 662.1},
        {"ui.bcgc.JiMu4", 4017.7, 554.85},
        {"ui.bcgc.Basketball2", 4415.75, 578.45},
        {"ui.bcgc.LanQiuJia2", 4224.2, 294.75, Band::Static},
        {"ui.bcgc.Basketball1", 4783.5, 687.7},
        {"ui.bcgc.JiMu5", 4936.55, 728.1},
        {"ui.bcgc.JiMuTong", 3557.7, 609.85, Band::Static},
        {"ui.dating.StarLamp", 1522.45, 82.65, Band::Top, "lamp3"},
        {"ui.dating.StarLamp", 1411.4, 3.7, Band::Top, "lamp2"},
        {"ui.bcgc.Lamp3", 291.4, 137.25, Band::Top, "lamp1"},
        {"ui.bcgc.TaiKongFus", 968.7, 298.35, Band::Static},
        {"ui.bcgc.YingHuoChong", 5442.4, 572.75, Band::Static},
        {"ui.bcgc.BcdLamp", 3831.2, 873.35, Band::Static},
        {"ui.bcgc.BcdLamp", 4630.85, 873.35, Band::Static},
        {"ui.bcgc.BcdLamp", 366.1, 867.85, Band::Static},
        {"ui.bcgc.BcdLamp", 1209.1, 869.85, Band::Static},
        {"ui.base.Person", 860, 663, Band::Normal, "Person6"},
        {"ui.bcgc.BcdLamp2", 4219.3, 692.6, Band::Static},
    };
};

}  // namespace factory
