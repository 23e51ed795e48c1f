/*
 * Holds the table of the family's apps and derives each one's store links from its key and slot.
 * `familyApp` looks a row up, and `listing` builds the strings for one store column on request.
 */
#include "promo/family.h"

#include <array>

#include "device/settings.h"
#include "runtime/log.h"

namespace promo {
namespace {

// Row n must hold slot n + 1, because `familyApp` indexes by position. Rows without a key are
// reserved places and yield no listing.
constexpr std::array<FamilyApp, FAMILY_SIZE> CONFIGS{{
    {1, "阿维尔医院", "arvel", "hospital"},
    {2, "婷思比蛋糕店", "tinsby", "bakery"},
    {3, "咕噜宝农场", "grumbo", "farm"},
    {4, "铃铛学校", "school", "school"},
    {5, "小小消防站", "firestation", "fire"},
    {6, "水果市场", "market", "market"},
    {7, "火箭基地", "rocket", "space"},
    {8, "嘟嘟火车站", "railway", "trains"},
    {9, "恐龙博物馆"},
    {10, ""},
    {11, "泡泡水族馆", "aquarium"},
    {12, ""},
    {13, "星星城堡", "castle"},
    {14, "卷卷理发店", "salon"},
    {15, "灯塔港湾", "lighthouse"},
    {ID_FROLVANE, "芙乐湾", "frolvane"},
}};

}  // namespace

std::optional<Listing> FamilyApp::listing(std::string_view column) const {
    using namespace device::settings;
    using runtime::concat;
    if (key.empty()) return std::nullopt;

    const std::string package = concat(FAMILY_PACKAGE_PREFIX, key);
    // The slot is padded to two digits: 3 becomes "03", and 11 stays "11".
    const std::string storeId = concat(FAMILY_STORE_ID_PREFIX, slot < 10 ? "0" : "", slot);
    if (column == "ios") return Listing{APP_STORE_PAGE + storeId, concat(key, "://")};
    if (column == "android") return Listing{MARKET_PAGE + package, package};
    // Here `market` is the bare package id, not a link; `Kelmara::visit` hands it to the store
    // extension.
    if (column == "huawei") return Listing{package};
    // The empty page makes `Kelmara` put the coming-soon frame on that slot's sign.
    if (column == "vivo") return Listing{slot == ID_FROLVANE ? "" : MARKET_PAGE + package};
    return std::nullopt;
}

const FamilyApp& familyApp(int slot) {
    // `at` throws for a slot outside 1 to 16, as slot 0 wraps to a huge index.
    return CONFIGS.at(slot - 1);
}

}  // namespace promo
