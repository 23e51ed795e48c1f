#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/data_manager.h"
#include "play/objects/rows.h"
#include "runtime/log.h"

// Typed records in the save store. For source files only: the JSON library is slow to compile.
//
//     struct BoothRecord { std::vector<Clerk> person; ChildRows items; };
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoothRecord, person, items)
//     const auto record = readRecord<BoothRecord>(getAssetId()).value_or(defaults);

namespace play {

/// For a record's reader to throw.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing if the key is empty or nothing is stored under it. Throws if the text is no JSON, or absurdly deep.
std::optional<Json> readJson(const std::string& key);

/// A text that does not parse or has the wrong shape is logged, and counts as nothing stored.
template <class Record>
std::optional<Record> readRecord(const std::string& key) {
    try {
        if (const auto json = readJson(key)) return json->get<Record>();
    } catch (const std::exception& error) {
        warn("DataManager", "the record \"", key, "\" is damaged: ", error.what());
    }
    return std::nullopt;
}

/// Does nothing for an empty key.
template <class Record>
void writeRecord(const std::string& key, const Record& record) {
    if (!key.empty()) DataManager::getInstance().saveData(key, Json(record).dump());
}

}  // namespace play
