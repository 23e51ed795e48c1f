/*
 * Puts real HTTP requests behind the simulated network. Two functions are installed, one that
 * fetches contents and one that answers probes; both first turn an address of the bundled site
 * into one below the server, and both go through the same request with its limits on size and
 * time.
 */
#include "drive/real_server.h"

#include <map>

#include <httplib.h>

#include "device/portable/site.h"
#include "runtime/log.h"

namespace drive {
namespace {

using device::Reply;

constexpr size_t LARGEST_REPLY = 64 << 20;
constexpr std::chrono::seconds LONGEST_SILENCE{3};
constexpr std::chrono::seconds LONGEST_REPLY{30};

httplib::Result request(std::string url, std::string& body) {
    // A fragment is not part of what is sent to a server.
    url = url.substr(0, url.find('#'));
    const size_t pathStart = std::min(url.find('/', url.find("://") + 3), url.size());
    httplib::Client client(url.substr(0, pathStart));
    if (!client.is_valid()) return {nullptr, httplib::Error::Connection};
    client.set_follow_location(true);
    client.set_connection_timeout(LONGEST_SILENCE);
    client.set_read_timeout(LONGEST_SILENCE);

    const auto deadline = std::chrono::steady_clock::now() + LONGEST_REPLY;
    // Returning false breaks off the transfer. The read timeout begins anew with each piece, so a
    // server that trickles is stopped by the deadline alone.
    const auto receive = [&](const char* bytes, size_t size) {
        return body.append(bytes, size).size() <= LARGEST_REPLY && std::chrono::steady_clock::now() < deadline;
    };
    return client.Get(pathStart == url.size() ? "/" : url.substr(pathStart), receive);
}

Reply fetch(const std::string& url) {
    std::string body;
    const auto result = request(url, body);
    if (!result) return Reply::failure(to_string(result.error()));
    if (result->status >= 300) return Reply::failure(runtime::concat("status ", result->status));
    return {.body = std::move(body)};
}

/// Any answer will do: a server need not have a home page.
bool answers(const std::string& url) {
    std::string body;
    return static_cast<bool>(request(url, body));
}

}  // namespace

void useRealServer(sim::Network& network, std::string server) {
    if (!server.ends_with('/')) server += '/';
    const auto real = [server](const std::string& url) {
        if (!device::isSiteAddress(url)) return url;
        // The server ends with a slash, so those that follow the site's name are skipped. An
        // address with nothing behind the name gives the server itself.
        return server + url.substr(std::min(url.find_first_not_of('/', device::SITE.size()), url.size()));
    };
    network.serve("", [real](const std::string& url) { return fetch(real(url)); });

    // The monitors of one moment share a probe, or a silent server would be waited for by each in turn.
    using Probe = std::pair<std::string, runtime::Millis>;
    network.answersProbe = [real, known = std::map<Probe, bool>()](const std::string& url) mutable {
        const auto [probe, isNew] = known.try_emplace({url, runtime::now()});
        if (isNew) probe->second = answers(real(url));
        return probe->second;
    };
}

}  // namespace drive
