#include "play/objects/records.h"

namespace play {

std::optional<Json> readJson(const std::string& key) {
    constexpr int DEEPEST = 24;  // the readers recurse
    const auto text = key.empty() ? std::nullopt : DataManager::getInstance().readData(key);
    if (!text || text->empty()) return std::nullopt;
    return Json::parse(*text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > DEEPEST) throw DamagedRecord("it is nested too deeply");
        return true;
    });
}

}  // namespace play
