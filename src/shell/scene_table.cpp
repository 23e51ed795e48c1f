/*
 * Holds the fixed table of scenes and finds a row by its number. The order of the rows is the
 * numbering, so moving a row changes which scene a number opens.
 */
#include "shell/scene_table.h"

#include <array>

namespace shell {
namespace {

// clang-format off
constexpr std::array<StoreInfo, SCENE_COUNT> STORE_INFOS{{
    {"DaTing",            "ui.stores.DaTing",            "ui.stores.DaTingDark",     3300, 4793, "售票场景",     "BG_DATING"},
    {"BengChuangFactory", "ui.stores.BengChuangFactory", "ui.stores.BengChuangDark", 3300, 5300, "蹦床场景",     "BG_BCGC"},
    {"HuWai",             "ui.stores.HuWai",             "ui.stores.HuWaiDark",      3300, 4420, "钓鱼场景",     "BG_HUWAI"},
    {"Game",              "ui.stores.GameStore",         "DarkLayer",                3300, 4880, "室内游戏场景", "BG_YOUXITING"},
    {"JueSeBanYan",       "ui.stores.JueSeBanYan",       "DarkLayer",                1400, 5680, "舞台场景",     "BG_JSBY"},
    {"HuaTi",             "ui.stores.HuaTiStore",        "DarkLayer",                3600, 5430, "户外场景",     "BG_HTPP"},
    {"YongChi",           "ui.stores.YongChiStore",      "DarkLayer",                3500, 5680, "泳池场景",     "BG_YONGCHI"},
}};
// clang-format on

}  // namespace

const StoreInfo& storeInfo(int number) {
    // Numbers start at 1: 1 gives the first row, "DaTing", and 7 gives "YongChi". at() checks the
    // index, so 0, which becomes a huge unsigned index, throws std::out_of_range, as does a number
    // above SCENE_COUNT.
    return STORE_INFOS.at(number - 1);
}

}  // namespace shell
