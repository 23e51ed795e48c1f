/*
 * Sends each analytics call to Flurry, if the device has it, and then to Firebase, which does its
 * own check. Neither depends on the other being present. init() starts both services.
 */
#include "core/log_app.h"

#include "core/firebase.h"
#include "core/os_info.h"
#include "device/analytics.h"
#include "device/settings.h"
#include "runtime/log.h"

namespace core {
namespace {

/// Null where the package is absent or unsupported.
device::Analytics* flurry() {
    device::Analytics* package = device::current().analytics();
    return package && package->isSupported() ? package : nullptr;
}

}  // namespace

void LogApp::init() {
    using namespace device::settings;
    // Every platform but Android gets the iOS key.
    if (auto* service = flurry()) service->start(OSInfo::isAndroid() ? FLURRY_KEY_ANDROID : FLURRY_KEY_IOS, "1.0.0");
    Firebase::getInstance().init();
}

void LogApp::logEvent(std::string_view name, const device::Value::Record& parameters) {
    if (auto* service = flurry()) service->logEvent(name, parameters);
    Firebase::getInstance().logEventWithParams(name, parameters);
    log("LogApp", concat("[LOG]", name));
}

// The name is what ties a start to its stop, so stopTimer() needs the same one.
void LogApp::startTimer(std::string_view name) {
    if (auto* service = flurry()) service->startTimedEvent(name);
    Firebase::getInstance().startTimeEvent(name);
}

void LogApp::stopTimer(std::string_view name) {
    if (auto* service = flurry()) service->endTimedEvent(name);
    Firebase::getInstance().stopTimeEvent(name);
}

}  // namespace core
