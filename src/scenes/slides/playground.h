/*
 * Lays out the slides area as a compile-time table of class paths and positions, which the store
 * passes to its base class along with its view width and asset id.
 */
#pragma once

#include <array>

#include "play/floor/base_floor.h"
#include "scenes/slides/vocabulary.h"

namespace slides {

/// What stands in the slides area at the first visit.
struct HuaTiStoreData {
    // A row without a band, here only the sand pile, takes the default of TableRow. The array's
    // length is deduced, so rows can be added without changing a count.
    static constexpr auto ITEMS = std::to_array<TableRow>({
        {"ui.huatipanpa.DaSuoDao", 3469.2, 295.4, Band::Static},
        {"ui.huatipanpa.PanYan", 1717.4, 345, Band::Static},
        {"ui.huatipanpa.Lamp3", 3609.85, 431.95, Band::Static},
        {"ui.huatipanpa.Lamp2", 1228.6, 458.9, Band::Static},
        {"ui.huatipanpa.Plant", 1345, 690, Band::Static},
        {"ui.huatipanpa.Plant2", 1660.2, 675.2, Band::Static},
        {"ui.huatipanpa.Lamp1", 5271.5, 458.9, Band::Static},
        {"ui.huatipanpa.DaHuaTi", 2667.35, 658.25, Band::Static},
        {"ui.huatipanpa.ZhuanZhuanZhuan", 551.55, 244.9, Band::Static},
        {"ui.huatipanpa.TiaoLouJi", 4049.85, 394.4, Band::Static},
        {"ui.huatipanpa.ShaBao", 2682, 771.65},
        {"ui.huatipanpa.SuoDaoRuKou", 4814.25, 535.35, Band::Static},
    });
};

/// The slides area: an adventure playground among the dunes.
class HuaTiStore final : public Store {
public:
    // The table's x values run from 551.55 to 5271.5, so they all lie within this width.
    explicit HuaTiStore(const Symbol& art)
        : Store(art, {.viewWidth = 5430, .assetId = "store_huati", .table = HuaTiStoreData::ITEMS}) {}
};

}  // namespace slides
