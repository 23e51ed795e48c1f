/*
 * Watches three sites until one of them answers, then tells the waiting listeners and drops them;
 * on Android the network counts as found at once.
 */
#include "cartoons/network_status.h"

#include "core/os_info.h"
#include "device/settings.h"
#include "device/web.h"
#include "runtime/log.h"

namespace cartoons {

void NetworkStatus::init() {
    using namespace device::settings;
    if (OSInfo::isAndroid()) return found();
    for (const char* site : {PROBE_APPLE, PROBE_BAIDU, SERVER}) {
        device::current().web().watch(site, {monitors_, [this](bool isReachable) { onStatus(isReachable); }});
    }
}

void NetworkStatus::checkAvailable(Callback<const Notice&> onAvailable) {
    if (available_) return onAvailable({});
    listener_.addListener(std::move(onAvailable));
}

void NetworkStatus::onStatus(bool isReachable) {
    log("netstatus", isReachable ? "available" : "unavailable");
    if (isReachable) found();
}

void NetworkStatus::found() {
    monitors_.cancel();
    // Set before the broadcast, so that a listener calling `checkAvailable` again is answered
    // directly and not added to a list about to be cleared.
    available_ = true;
    listener_.broadcast({listener_.name()});
    listener_.removeAll();
}

}  // namespace cartoons
