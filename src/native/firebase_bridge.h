#pragma once

#include <map>
#include <string>

#include "native/bridge.h"
#include "runtime/clock.h"

namespace native {

/// The bridge to the native Firebase extension. It times the timed events itself.
class FirebaseBridge final : public Bridge, public runtime::OnePerLaunch<FirebaseBridge> {
public:
    static constexpr std::string_view EXTENSION_ID = "com.venmora.anes.firebase";

    /// How the native half is told a parameter's type.
    enum TypeCode { TYPE_STRING = 1, TYPE_INT = 2, TYPE_NUMBER = 3 };

    FirebaseBridge() : Bridge(EXTENSION_ID, "Can't create extension") {}

    void init();
    void logEvent(std::string_view name) { logEventWithParams(name, {}); }
    void logEventWithParams(std::string_view name, const device::Value::Record& parameters);

    void startTimeEvent(std::string_view name);
    /// Sends the event with `time`, the seconds since its start. The start stays noted.
    void stopTimeEvent(std::string_view name);

private:
    std::map<std::string, runtime::Millis, std::less<>> timeEvents_;
};

}  // namespace native
