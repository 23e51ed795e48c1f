#pragma once

#include "device/device.h"
#include "native/bridge.h"

namespace native {

/// A bridge whose native half works on some devices only. On the others every call is skipped and gives null.
class PhoneBridge : public Bridge {
protected:
    PhoneBridge(std::string_view extensionId, std::string_view failure, bool isSupported)
        : Bridge(extensionId, failure), isSupported_(isSupported) {}

    device::Value call(std::string_view function, const device::Value::List& arguments = {}) {
        return isSupported_ ? Bridge::call(function, arguments) : device::Value();
    }

    /// Any answer but a plain yes counts as no.
    bool ask(std::string_view function, const device::Value::List& arguments = {}) {
        return call(function, arguments).isTrue();
    }

private:
    bool isSupported_;
};

/// Whether this is an iOS or an Android device.
bool isPhone();

/// The launch's bridge of that class, or null where its extension is not packaged with the app.
template <class T>
T* findBridge() {
    return device::current().extensions().open(T::EXTENSION_ID) ? &T::getInstance() : nullptr;
}

}  // namespace native
