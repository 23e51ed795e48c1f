#pragma once

#include <string>
#include <string_view>

#include "play/vocabulary.h"
#include "runtime/log.h"

namespace play {

/// While a stored record is read, and while what it names is made: damage found meanwhile belongs to the innermost
/// such record. An empty key names no record.
class ReadingRecord {
public:
    explicit ReadingRecord(std::string key);
    ~ReadingRecord();
    ReadingRecord(const ReadingRecord&) = delete;
    ReadingRecord& operator=(const ReadingRecord&) = delete;

    /// The innermost record being read; empty if there is none.
    static std::string_view key();

    /// A number in it was out of bounds, and has been told of. What cannot be read for want of it is not told again.
    static void dropNumber();
    static bool hasDroppedNumbers();
};

/// The one way to tell of damage in a stored record: one line that names the record, and a word to the save store,
/// so that what could still be read of it by hand is not replaced unseen. `text` goes on from "the record "…" ".
void reportDamage(std::string_view subject, std::string_view text);

template <class... Words>
void warnDamaged(std::string_view subject, const Words&... words) {
    reportDamage(subject, concat(words...));
}

}  // namespace play
