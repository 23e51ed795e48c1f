#pragma once

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/data_manager.h"
#include "play/objects/rows.h"
#include "runtime/log.h"

// Typed records in the save store. For source files only: the JSON library is slow to compile.
//
//     struct BoothRecord { std::vector<Clerk> person; ChildRows items; };
//     STORED_RECORD(BoothRecord, person, items)
//     const auto record = readRecord<BoothRecord>(getAssetId()).value_or(defaults);

namespace play {

/// For a record's reader to throw.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing if the key is empty or nothing is stored under it. Throws if the text is no JSON, or absurdly deep.
std::optional<Json> readJson(const std::string& key);

/// Reads what is stored onto `record`. A text that does not parse or has the wrong shape is logged, and counts as
/// nothing stored.
template <class Record>
std::optional<Record> readRecord(const std::string& key, Record record = {}) {
    try {
        if (const auto json = readJson(key)) {
            json->get_to(record);
            return record;
        }
    } catch (const std::exception& error) {
        warn("DataManager", "the record \"", key, "\" is damaged: ", error.what());
        DataManager::getInstance().markDamaged(key);
    }
    return std::nullopt;
}

/// A record is an object of fields, or damaged as a whole.
inline void expectFields(const Json& json) {
    if (!json.is_object()) throw DamagedRecord("it is not an object");
}

/// Reads one field of a record by its key, so that a field does not cost the others: one that is missing or null keeps
/// the value it has, and so does one of the wrong kind, which is logged.
template <class Value>
void readByKey(const Json& json, const char* key, Value& value) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return;
    try {
        if constexpr (std::is_integral_v<Value>) {
            constexpr double LARGEST = 1e9;  // beyond any frame, number or count that is stored
            const bool fits = !found->is_number_float() || std::abs(found->template get<double>()) < LARGEST;
            if (!fits) throw DamagedRecord("it is no whole number of a sensible size");
        }
        value = found->template get<Value>();
    } catch (const std::exception& error) {
        warn("DataManager", "the stored field \"", key, "\" is ignored: ", error.what());
    }
}

#define STORED_FIELD_TO(field) json[#field] = record.field;
#define STORED_FIELD_FROM(field) ::play::readByKey(json, #field, record.field);

/// Stores a struct as an object with a key for each field named, and reads it by `readByKey`.
#define STORED_RECORD(Type, ...)                                                  \
    [[maybe_unused]] void to_json(::play::Json& json, const Type& record) {       \
        json = ::play::Json::object();                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STORED_FIELD_TO, __VA_ARGS__))   \
    }                                                                             \
    [[maybe_unused]] void from_json(const ::play::Json& json, Type& record) {     \
        ::play::expectFields(json);                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STORED_FIELD_FROM, __VA_ARGS__)) \
    }

/// Does nothing for an empty key.
template <class Record>
void writeRecord(const std::string& key, const Record& record) {
    if (!key.empty()) DataManager::getInstance().saveData(key, Json(record).dump());
}

}  // namespace play
