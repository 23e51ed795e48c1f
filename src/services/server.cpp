/*
 * Gives the services one way to fetch JSON: two helpers build addresses, and fetchJson passes on a
 * document only once it has been received and parsed.
 */
#include "services/server.h"

#include <cmath>

#include "device/device.h"
#include "device/settings.h"
#include "device/web.h"
#include "runtime/chance.h"
#include "runtime/launch.h"
#include "runtime/log.h"
#include "services/vocabulary.h"

namespace services {
namespace {

/// Owns the requests under way.
class JsonRequests final : public Service<JsonRequests> {};

}  // namespace

std::string onServer(std::string_view path) {
    return concat(device::settings::SERVER, path);
}

std::string againstCaches() {
    // Without the floor, 0.9999997 would be written as "1.000000"; with it the result is
    // "0.999999".
    constexpr double SIX_PLACES = 1e6;  // as many as are written, so that nothing is rounded up to 1
    return std::to_string(std::floor(chance() * SIX_PLACES) / SIX_PLACES);
}

void fetchJson(const std::string& url, std::string_view subject, Callback<const device::Value&> onDocument) {
    // The subject is copied into a string, because the reply comes later, when the text behind the
    // view may be gone.
    const auto onReply = [subject = std::string(subject), onDocument](const device::Reply& reply) {
        if (!reply.body) return log(subject, reply.error);
        const auto document = device::Value::fromJson(*reply.body);
        if (!document) return log(subject, "json parse error in the reply");
        onDocument(*document);
    };
    device::current().web().get(url, {JsonRequests::getInstance(), onReply});
}

}  // namespace services
