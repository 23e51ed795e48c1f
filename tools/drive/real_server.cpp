#include "drive/real_server.h"

#include <httplib.h>

#include "device/portable/site.h"
#include "runtime/log.h"

namespace drive {
namespace {

using device::Reply;

constexpr size_t LARGEST_REPLY = 64 << 20;
constexpr std::chrono::seconds PATIENCE{10};

Reply fetch(std::string url) {
    url = url.substr(0, url.find('#'));
    const size_t pathStart = std::min(url.find('/', url.find("://") + 3), url.size());
    httplib::Client client(url.substr(0, pathStart));
    if (!client.is_valid()) return Reply::failure("not a web address: " + url);
    client.set_follow_location(true);
    client.set_connection_timeout(PATIENCE);
    client.set_read_timeout(PATIENCE);

    std::string body;
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    const auto receive = [&](const char* bytes, size_t size) {
        return body.append(bytes, size).size() <= LARGEST_REPLY && std::chrono::steady_clock::now() < deadline;
    };
    const auto result = client.Get(pathStart == url.size() ? "/" : url.substr(pathStart), receive);
    if (!result) return Reply::failure(to_string(result.error()));
    if (result->status >= 300) return Reply::failure(runtime::concat("status ", result->status));
    return {.body = std::move(body)};
}

}  // namespace

void useRealServer(sim::Network& network, std::string server) {
    if (!server.ends_with('/')) server += '/';
    network.serve("", [server](const std::string& url) {
        if (!device::isSiteAddress(url)) return fetch(url);
        const size_t path = std::min(url.find_first_not_of('/', device::SITE.size()), url.size());
        return fetch(server + url.substr(path));
    });
}

}  // namespace drive
