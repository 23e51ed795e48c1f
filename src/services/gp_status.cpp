/*
 * Keeps a remote on/off switch in a local store, seeded as "off" when the store is new. check asks
 * the server and onReply overwrites the stored status, while readers see the stored value alone,
 * so a failed request leaves the last position in force.
 */
#include "services/gp_status.h"

#include "core/os_info.h"
#include "device/app_descriptor.h"
#include "runtime/log.h"
#include "services/server.h"

namespace services {

GPStatus::GPStatus() {
    if (store_.has("ver")) return;
    store_.set("ver", "1.0");
    store_.set("status", "off");
    store_.flush();
}

void GPStatus::check() {
    if (OSInfo::isIOS()) return;
    const device::AppDescriptor& app = device::current().descriptor();
    const std::string query = concat("gpinfo/?id=", app.id, ".", app.versionNumber, "&r=", againstCaches());
    fetchJson(onServer(query), "GPStatus", {*this, &GPStatus::onReply});
}

bool GPStatus::isAvaliable() const {
    return !OSInfo::isAndroid() || store_["status"].text() == "on";
}

void GPStatus::onReply(const device::Value& reply) {
    const auto status = reply["status"].text();
    if (!status) return log("GPStatus", "the reply has no status");
    store_.set("status", *status);
    store_.flush();
}

}  // namespace services
