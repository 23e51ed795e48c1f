#include "scenes/pool/stamped_key.h"

#include <algorithm>

#include "core/data_manager.h"
#include "device/device.h"
#include "runtime/log.h"

namespace pool {
namespace {

/// The store alone cannot tell what is in use: a write may fail, or have to wait.
struct Stamps : Service<Stamps> {
    std::int64_t latest = 0;
};

}  // namespace

void stampKey(IRecoverable& thing, std::string_view prefix) {
    if (!thing.getAssetId().empty()) return;
    const auto date = std::chrono::floor<std::chrono::milliseconds>(device::current().wallClock().time_since_epoch());
    std::int64_t& stamp = Stamps::getInstance().latest;
    stamp = std::max<std::int64_t>(stamp + 1, date.count());
    while (readData(concat(prefix, stamp))) ++stamp;
    thing.setAssetId(concat(prefix, stamp));
}

bool isStamped(std::string_view key, std::string_view prefix) {
    return key.size() > prefix.size() && key.starts_with(prefix) &&
           std::ranges::all_of(key.substr(prefix.size()), [](char each) { return each >= '0' && each <= '9'; });
}

}  // namespace pool
