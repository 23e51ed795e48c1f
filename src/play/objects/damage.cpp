/*
 * Keeps a stack with one entry for each ReadingRecord alive, so that damage found deep in the
 * reading is reported under the innermost key.
 */
#include "play/objects/damage.h"

#include <vector>

#include "core/data_manager.h"
#include "runtime/launch.h"

namespace play {
namespace {

struct Record {
    std::string key;
    bool hasDroppedNumbers = false;
};

/// Outermost first.
struct Reading : Service<Reading> {
    std::vector<Record> records;
};

}  // namespace

ReadingRecord::ReadingRecord(std::string key) {
    Reading::getInstance().records.push_back({std::move(key)});
}

// Takes off the last entry, whichever it is, so these objects must end in the reverse order of
// their making.
ReadingRecord::~ReadingRecord() {
    auto& records = Reading::getInstance().records;
    const Record done = std::move(records.back());
    records.pop_back();
    // The text is parsed in a scope of its own, and the record read from it in the caller's.
    if (!records.empty() && records.back().key == done.key) records.back().hasDroppedNumbers |= done.hasDroppedNumbers;
}

// The view points into the stack: use it before another ReadingRecord begins or ends.
std::string_view ReadingRecord::key() {
    const auto& records = Reading::getInstance().records;
    return records.empty() ? std::string_view() : records.back().key;
}

void ReadingRecord::dropNumber() {
    auto& records = Reading::getInstance().records;
    if (!records.empty()) records.back().hasDroppedNumbers = true;
}

bool ReadingRecord::hasDroppedNumbers() {
    const auto& records = Reading::getInstance().records;
    return !records.empty() && records.back().hasDroppedNumbers;
}

void reportDamage(std::string_view subject, std::string_view text) {
    const std::string_view key = ReadingRecord::key();
    // Without a key there is nothing to mark in the save store, so the damage is only logged.
    if (key.empty()) return warn(subject, "a stored record ", text);
    warn(subject, "the record \"", key, "\" ", text);
    DataManager::getInstance().markDamaged(key);
}

}  // namespace play
