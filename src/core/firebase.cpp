/*
 * Forwards analytics calls to the native bridge, which is looked up once, in the constructor. Each
 * method tests the bridge first, so callers need not check the platform.
 */
#include "core/firebase.h"

#include "core/os_info.h"
#include "native/firebase_bridge.h"
#include "runtime/log.h"

namespace core {

Firebase::Firebase() {
    if (!OSInfo::isAndroid() && !OSInfo::isIOS()) return;
    try {
        bridge_ = native::FirebaseBridge::getInstance();
    } catch (const device::ExtensionError& error) {
        // The failure ends here: bridge_ stays empty, and later calls do nothing.
        warn("Firebase", error.what());
    }
}

void Firebase::init() {
    if (!bridge_) return;
    log("Firebase", "init firebase");
    bridge_->init();
}

void Firebase::logEventWithParams(std::string_view name, const device::Value::Record& parameters) {
    if (bridge_) bridge_->logEventWithParams(name, parameters);
}

void Firebase::startTimeEvent(std::string_view name) {
    if (bridge_) bridge_->startTimeEvent(name);
}

void Firebase::stopTimeEvent(std::string_view name) {
    if (bridge_) bridge_->stopTimeEvent(name);
}

}  // namespace core
