#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/data_manager.h"
#include "play/objects/damage.h"
#include "play/objects/rows.h"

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

/// For a reader to throw where a field that it cannot do without is missing, which may be a number that was dropped.
class MissingField : public DamagedRecord {
public:
    using DamagedRecord::DamagedRecord;
};

/// Nothing if the key is empty or nothing is stored under it. Throws if the text is no JSON, or absurdly deep.
/// A number beyond any that is stored, or not finite, is read as null: it counts as missing, and is told of.
std::optional<Json> readJson(const std::string& key);

/// Tells of an error that a reader threw, unless it comes of a number that has been told of already: one that was
/// dropped from the record, and, where `part` is given, from that part of it.
void reportError(std::string_view subject, std::string_view text, const std::exception& error,
                 const Json* part = nullptr);

/// Reads what is stored under `key` by `read`. A text that does not parse, or that `read` throws at, is told of,
/// and counts as nothing stored.
template <class Read>
auto readStored(const std::string& key, Read read) -> std::optional<std::invoke_result_t<Read, const Json&>> {
    const ReadingRecord reading(key);
    try {
        if (const auto json = readJson(key)) return read(*json);
    } catch (const std::exception& error) {
        reportError("DataManager", "is damaged: ", error);
    }
    return std::nullopt;
}

/// Reads what is stored onto `record`.
template <class Record>
std::optional<Record> readRecord(const std::string& key, Record record = {}) {
    return readStored(key, [&](const Json& json) {
        json.get_to(record);
        return record;
    });
}

/// A record is an object of fields, or damaged as a whole.
inline void expectFields(const Json& json) {
    if (!json.is_object()) throw DamagedRecord("it is not an object");
}

/// Reads one field of a record by its key, so that a field does not cost the others: one that is missing or null keeps
/// the value it has, and so does one of the wrong kind, which is told of.
template <class Value>
void readByKey(const Json& json, const char* key, Value& value) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return;
    try {
        value = found->template get<Value>();
    } catch (const std::exception& error) {
        reportError("DataManager", concat("has a field \"", key, "\" that is ignored: "), error, &*found);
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
