/*
 * Fills in the run's shared facts at init(): the art language and the launch count, which is kept
 * in a local store.
 */
#include "core/game_data.h"

#include <limits>

#include "core/log_app.h"
#include "core/os_info.h"
#include "device/local_store.h"

namespace core {
namespace {

int languageOf(const device::Capabilities& system) {
    // Simplified is asked first, so it wins where both match.
    if (system.speaks("zh-cn")) return GameData::SIMPLIFIED_CHINESE;
    return system.speaks("zh-tw") ? GameData::TRADITIONAL_CHINESE : GameData::ENGLISH;
}

int countLaunch() {
    auto& store = device::LocalStore::open("kelmarafrolvane_playcount");
    if (!store.has("version")) {
        store.set("version", "1");
        store.set("count", 0);
    }
    // A missing count reads as 0 and a negative one is raised to 0, so -3 gives 1 and 4 gives 5.
    // The upper bound leaves room for the added 1.
    const int count = std::clamp(store["count"].integer().value_or(0), 0, std::numeric_limits<int>::max() - 1) + 1;
    store.set("count", count);
    store.flush();
    return count;
}

}  // namespace

void GameData::init() {
    lang = languageOf(device::current().capabilities());
    playCount = countLaunch();
}

void GameData::doTouBi() {
    LogApp::getInstance().logEvent("投币数量", {{"count", ++coins_}});
}

bool GameData::isIOS() {
    return OSInfo::isIOS();
}

bool GameData::isAndroid() {
    return OSInfo::isAndroid();
}

}  // namespace core
