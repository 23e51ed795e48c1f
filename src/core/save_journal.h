#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save_place.h"

namespace core {

/// The text of a journal: the values of a group of writes, which are stored as one. Each value is written as its length
/// and its bytes, so any bytes may be stored.
std::string journalText(const Writes& writes);
/// Nothing for a text that is not a whole journal, or that names something other than a key.
std::optional<Writes> readJournal(std::string_view text);

}  // namespace core
