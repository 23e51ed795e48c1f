/*
 * Opens a start-up gate on whichever comes first, a report that one of three servers is reachable
 * or a five-second timer; all share one scope, so opening cancels the rest.
 */
#include "services/network_detector.h"

#include "device/device.h"
#include "device/settings.h"
#include "device/web.h"
#include "runtime/timers.h"

namespace services {

NetworkDetector::NetworkDetector() {
    using namespace device::settings;
    constexpr Millis TIME_OUT = 5000;
    const char* const SERVERS[] = {PROBE_APPLE, PROBE_GOOGLE, PROBE_BAIDU};

    const auto onReport = [this](bool isReachable) {
        if (isReachable) open();
    };
    for (const char* server : SERVERS) device::current().web().watch(server, {waiting_, onReport});
    after(TIME_OUT, {waiting_, [this] { open(); }});
}

void NetworkDetector::addListener(Callback<> onOpen) {
    if (netAvailable_) return onOpen();
    listeners_.insert(listeners_.begin(), std::move(onOpen));
}

void NetworkDetector::open() {
    waiting_.cancel();
    // Set before the listeners run, so that one added by a listener is called at once.
    netAvailable_ = true;
    for (const Callback<>& listener : std::exchange(listeners_, {})) listener();
}

}  // namespace services
