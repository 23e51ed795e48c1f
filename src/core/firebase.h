#pragma once

#include <string_view>

#include "core/vocabulary.h"
#include "device/value.h"
#include "runtime/launch.h"

namespace native {
class FirebaseBridge;
}

namespace core {

/// Firebase analytics. Active on Android and iOS devices that have the extension; elsewhere it does nothing.
class Firebase final : public Service<Firebase> {
public:
    Firebase();

    void init();
    void logEvent(std::string_view name) { logEventWithParams(name, {}); }
    void logEventWithParams(std::string_view name, const device::Value::Record& parameters);
    void startTimeEvent(std::string_view name);
    void stopTimeEvent(std::string_view name);

private:
    Weak<native::FirebaseBridge> bridge_;
};

}  // namespace core
