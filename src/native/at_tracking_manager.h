#pragma once

#include "native/bridge.h"
#include "runtime/log.h"

namespace native {

/// The bridge to the native extension that asks an iOS user's consent to tracking.
class ATTrackingManager final : public Bridge, public runtime::OnePerLaunch<ATTrackingManager> {
public:
    static constexpr std::string_view EXTENSION_ID = "com.venmora.anes.att.ATTrackingManager";

    ATTrackingManager() : Bridge(EXTENSION_ID) {}

    void init(std::string_view deviceId = "") { call("init", {deviceId}); }

    /// "OK": the user has answered, either way, now or on an earlier launch.
    runtime::Signal<> answered;

private:
    void onStatus(const device::Status& status) override {
        if (status.code == "LOGGING") runtime::log("ATTrackingManager", status.level);
        if (status.code == "Message") answered.emit();
    }
};

}  // namespace native
