#pragma once

#include "play/objects/contracts.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// Gives a thing that has no storage key yet one for good: `prefix` and the milliseconds since 1970.
/// A stamp that is in use is passed over for the next free one.
void stampKey(IRecoverable& thing, std::string_view prefix);
/// Whether `key` is such a key.
bool isStamped(std::string_view key, std::string_view prefix);

}  // namespace pool
