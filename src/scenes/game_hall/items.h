/*
 * Lists the starting contents of the game hall, which GameStore hands to Store as its table. A row
 * gives a class path and a position, then optionally a band and a name. The path is what the
 * library's bindings turn into a class, so for something like ChangDeng the spelling here has to
 * match the one in symbols.cpp.
 */
#pragma once

#include "play/floor/item_table.h"
#include "scenes/game_hall/vocabulary.h"

namespace game_hall {

/// What the game hall holds at the first visit.
struct GameStoreItems {
    // The bench names are part of their saved records: ChangDeng::ownKey makes
    // youxiting_changedeng1 from the first. Renaming a bench cuts it off from its record, and two
    // benches with one name would share a key. The two steering levers stand about 230 to either
    // side of the robot they steer, so move the three together. Positions have to suit the store's
    // view width of 4880.
    static constexpr TableRow ITEMS[] = {
        {"ui.youxiting.ZhiShi", 2839.2, 795, Band::Static},
        {"ui.youxiting.ChangDeng", 312.1, 980.1, Band::Normal, "changedeng1"},
        {"ui.youxiting.ChangDeng", 1869.05, 980.1, Band::Normal, "changedeng2"},
        {"ui.youxiting.ChangDeng", 3781.65, 980.1, Band::Normal, "changedeng3"},
        {"ui.youxiting.ChangDeng", 4555.5, 981.55, Band::Normal, "changedeng4"},
        {"ui.youxiting.BasketMachine", 419.35, 260.35, Band::Static},
        {"ui.youxiting.MiniGameJumpStore", 1055.5, 518.9, Band::Static},
        {"ui.youxiting.YaoGan1", 825.65, 768.15},
        {"ui.youxiting.YaoGan2", 1286.8, 768.15},
        {"ui.youxiting.FoodMachine", 1677.15, 338.45, Band::Static},
        {"ui.youxiting.ELuoSiFangKuai", 2835.1, 245.25, Band::Static},
        {"ui.youxiting.ServiceStation", 2277.85, 270.25, Band::Static},
        {"ui.youxiting.MiniGameLianLianKanStore", 3866.7, 295.95, Band::Static},
        {"ui.youxiting.MiniGamePickUpStore", 4452.55, 397.2, Band::Static},
        {"ui.youxiting.PopCornMachine", 3348.1, 367.55, Band::Static},
        {"ui.youxiting.Coin", 3219.1, 892.95},
        {"ui.youxiting.Coin", 3652.9, 658.25},
        {"ui.youxiting.Coin", 734.4, 703.9},
        {"ui.youxiting.Coin", 4064.75, 601},
        {"ui.youxiting.Coin", 4783.65, 596.9},
        {"ui.youxiting.Coin", 2461.9, 673.25},
        {"ui.youxiting.Coin", 1978.85, 516.1},
        {"ui.youxiting.Coin", 1922.7, 694.55},
        {"ui.youxiting.Coin", 1728.05, 1031.35},
        {"ui.youxiting.Coin", 1375.35, 725.5},
        {"ui.youxiting.Coin", 1413.2, 695.45},
        {"ui.youxiting.Coin", 3090, 713.65},
        {"ui.dating.StarLamp", 1355.45, -22.8, Band::Top},
        {"ui.dating.StarLamp", 1981.85, -22.85, Band::Top},
        {"ui.dating.StarLamp", 3126.2, -22.85, Band::Top},
        {"ui.dating.StarLamp", 3559.75, -22.85, Band::Top},
        {"ui.dating.StarLamp", 4269.5, -20.05, Band::Top},
        {"ui.dating.StarLamp", 4165.65, 105.9, Band::Top},
        {"ui.dating.StarLamp", 4623.7, -20.05, Band::Top},
        {"ui.dating.StarLamp", 4730.95, 94.5, Band::Top},
        {"ui.base.Person", 610, 721.85, Band::Normal, "Person10"},
    };
};

}  // namespace game_hall
