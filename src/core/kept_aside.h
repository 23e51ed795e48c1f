#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Copies of records that were read as damaged, taken before the store first writes over them, so that what could still
/// be read of a damaged save by hand is never lost. Each lies in "damaged/" as its key and ".txt", or for a later copy
/// of the same key as its key, a number and ".txt".

/// Whether the text is kept there now: also when it was already.
bool keepAside(std::string_view key, std::string_view text);
/// Every text kept aside.
std::vector<std::string> keptAside();

}  // namespace core
