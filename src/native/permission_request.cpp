/*
 * Asks the native half about permissions: a check is answered at once, while a request is answered
 * later by a status that `onStatus` splits into one `results` event per entry.
 */
#include "native/permission_request.h"

#include "device/capabilities.h"
#include "device/device.h"
#include "device/text.h"
#include "runtime/log.h"

namespace native {

PermissionRequest::PermissionRequest()
    : Bridge(EXTENSION_ID, runtime::concat("Cant create extension with ID ", EXTENSION_ID)) {}

bool PermissionRequest::isSupport() {
    return device::current().capabilities().isAndroid();
}

int PermissionRequest::checkPermission(std::string_view name) {
    // Any answer other than 0 becomes `DENIED`, so callers meet just two values.
    return call("checkPermission", {name}).integer() == GRANTED ? GRANTED : DENIED;
}

void PermissionRequest::requestPermission(const std::vector<std::string_view>& names) {
    const device::Value list = device::Value::List(names.begin(), names.end());
    call("requestPermission", {list});
}

// The level reads "name|code#name|code".
void PermissionRequest::onStatus(const device::Status& status) {
    if (status.code != "Result") return;
    for (const std::string& entry : device::split(status.level, '#')) {
        // A trailing "#" may leave an empty piece.
        if (entry.empty()) continue;
        const auto fields = device::split(entry, '|');
        // "a|0#b|-1" reports a as granted and b as refused; an entry without a code is refused
        // too.
        results.emit({.permission = {.name = fields[0], .granted = fields.size() > 1 && fields[1] == "0"}});
    }
}

}  // namespace native
