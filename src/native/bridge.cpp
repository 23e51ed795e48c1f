/*
 * Opens an extension, passes its reports to the virtual `onStatus` and forwards calls to it,
 * tolerating a missing context unless the stricter constructor is used.
 */
#include "native/bridge.h"

#include "device/device.h"

namespace native {

Bridge::Bridge(std::string_view extensionId) : context_(device::current().extensions().open(extensionId)) {
    if (context_) context_->reports.add({*this, &Bridge::onStatus});
}

Bridge::Bridge(std::string_view extensionId, std::string_view failure) : Bridge(extensionId) {
    // The delegated constructor has already tried to open it.
    if (!context_) throw device::ExtensionError(std::string(failure));
}

device::Value Bridge::call(std::string_view function, const device::Value::List& arguments) {
    return context_ ? context_->call(function, arguments) : device::Value();
}

}  // namespace native
