/*
 * Turns the list of characters left in a tray into JSON and back, under the generic record
 * functions. Reading is lenient: a bad entry is skipped and the rest are kept.
 */
#include "play/characters/person_panel_info.h"

#include "play/characters/animals.h"
#include "play/objects/records.h"

namespace play {

void to_json(Json& json, const PersonPanelInfo& info) {
    json = {{"cur", Json::array()}, {"others", Json::array()}};
    for (const auto& entry : info.cur) json["cur"].push_back({{"view", entry.view}, {"x", entry.x}, {"y", entry.y}});
}

void from_json(const Json& json, PersonPanelInfo& info) {
    for (const Json& entry : json.at("cur").get_ref<const Json::array_t&>()) {
        // An entry that is no object, or has no view, counts as null and so fails the number test.
        const Json view = entry.is_object() ? entry.value("view", Json()) : Json();
        // The range is checked before the conversion, which cuts off fractions: 3.7 becomes 3,
        // while 20.5 is refused.
        if (view.is_number() && view >= 1 && view <= ANIMAL_COUNT) {
            // A coordinate that is missing stays 0.
            PersonPanelInfo::Entry place{view.get<int>()};
            readByKey(entry, "x", place.x);
            readByKey(entry, "y", place.y);
            info.cur.push_back(place);
        } else if (const bool isDropped = entry.is_object() && entry.contains("view") && view.is_null();
                   !isDropped || !ReadingRecord::hasDroppedNumbers()) {  // a number that was dropped is told of
            warnDamaged("PersonPanel", "has a place that is skipped: there is no character ", view.dump());
        }
    }
}

std::optional<PersonPanelInfo> PersonPanelInfo::read(const std::string& key) {
    return readRecord<PersonPanelInfo>(key);
}

void PersonPanelInfo::write(const std::string& key) const {
    writeRecord(key, *this);
}

}  // namespace play
