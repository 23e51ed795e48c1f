#include "play/objects/records.h"

#include <algorithm>

#include "device/json_numbers.h"

namespace play {
namespace {

bool holdsNull(const Json& json) {
    return json.is_null() || (json.is_structured() && std::ranges::any_of(json, holdsNull));
}

}  // namespace

std::optional<Json> readJson(const std::string& key) {
    constexpr int DEEPEST = 24;  // the readers recurse
    // Far beyond every place, frame, number and count that is stored, a score too; small enough that every one fits
    // an int, and that sums and products of places stay finite.
    constexpr double LARGEST = 1e9;
    const auto text = key.empty() ? std::nullopt : DataManager::getInstance().readData(key);
    if (!text || text->empty()) return std::nullopt;
    const ReadingRecord reading(key);
    return Json::parse(*text, [](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > DEEPEST) throw DamagedRecord("it is nested too deeply");
        if (event != Json::parse_event_t::value) return true;
        if (const auto number = device::dropIfOutOfBounds(parsed, LARGEST)) {
            warnDamaged("DataManager", "has the number ", *number, ", which is out of bounds and counts as missing");
            ReadingRecord::dropNumber();
        }
        return true;
    });
}

void reportError(std::string_view subject, std::string_view text, const std::exception& error, const Json* part) {
    const bool followsFromNull = dynamic_cast<const Json::type_error*>(&error) != nullptr ||
                                 dynamic_cast<const MissingField*>(&error) != nullptr;
    const bool isToldOf = followsFromNull && ReadingRecord::hasDroppedNumbers() && (!part || holdsNull(*part));
    if (!isToldOf) reportDamage(subject, concat(text, error.what()));
}

}  // namespace play
