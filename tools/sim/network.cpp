/*
 * Answers web requests from scripts first and from the bundled site otherwise, after a simulated
 * delay. A new script or a change of connection schedules a probe during a launch. The probe works
 * out what is reachable now and calls a monitor only if that differs from what it was last told.
 */
#include "sim/network.h"

#include "device/portable/site.h"
#include "device/text.h"
#include "runtime/timers.h"
#include "sim/png.h"

namespace sim {

using device::Reply;

void Network::get(const std::string& url, runtime::Callback<const Reply&> onReply) {
    record_.add(Kind::Request, url);
    const auto arrive = [this, url, onReply = std::move(onReply)] {
        // The reply is chosen on arrival, so a script added during the delay still counts. Without
        // a reply the callback is not called.
        if (const auto reply = replyTo(url)) onReply(*reply);
    };
    runtime::after(latency, {*this, arrive});
}

void Network::getPicture(const std::string& url, runtime::Callback<std::shared_ptr<runtime::Picture>> onPicture) {
    const auto decode = [onPicture = std::move(onPicture)](const Reply& reply) {
        onPicture(reply.body ? decodePng(*reply.body) : nullptr);
    };
    get(url, {*this, decode});
}

void Network::watch(const std::string& url, runtime::Callback<bool> onReachable) {
    monitors_.push_back({url, std::move(onReachable)});
    probeSoon();
}

std::unique_ptr<device::WebView> Network::makeView() {
    auto made = std::make_unique<PageView>(record_);
    view = *made;
    return made;
}

void Network::serve(std::string part, Server server) {
    scripts_.push_front({std::move(part), std::move(server)});
    probeSoon();
}

void Network::answer(std::string part, std::string body) {
    serve(std::move(part), [body = std::move(body)](const std::string&) { return Reply{.body = body}; });
}

void Network::fail(std::string part) {
    serve(std::move(part), [](const std::string&) { return Reply::failure("the connection broke"); });
}

void Network::hang(std::string part) {
    serve(std::move(part), [](const std::string&) { return std::nullopt; });
}

void Network::setOnline(bool online) {
    isOnline_ = online;
    probeSoon();
}

const Network::Script* Network::scriptFor(const std::string& url) const {
    const auto found =
        std::ranges::find_if(scripts_, [&](const Script& each) { return device::contains(url, each.part); });
    return found == scripts_.end() ? nullptr : &*found;
}

std::optional<Reply> Network::replyTo(const std::string& url) const {
    if (!isOnline_) return Reply::failure("no network");
    if (!device::isSiteAddress(url) && !device::isWebAddress(url)) return Reply::failure("not a web address: " + url);
    if (const Script* script = scriptFor(url)) return script->server(url);
    return device::serveSite(bundle_, url);
}

bool Network::isReachable(const std::string& url) const {
    if (answersProbe) return isOnline_ && answersProbe(url);
    if (!scriptFor(url)) return isOnline_ && device::isSiteAddress(url);
    // This runs the script's server, so a probe calls it just as a request does. A hanging script
    // gives no reply and counts as unreachable.
    const auto reply = replyTo(url);
    return reply && reply->body;
}

void Network::probeSoon() {
    if (runtime::Launch::isRunning()) runtime::after(latency, {*this, &Network::probe});
}

void Network::probe() {
    monitors_.remove_if([](const Monitor& monitor) { return !monitor.onReachable; });
    for (Monitor& monitor : monitors_) {
        // A callback run earlier in this loop can end another monitor, so each is checked again.
        // Iterators of a list survive a monitor added meanwhile.
        if (!monitor.onReachable) continue;
        const bool reachable = isReachable(monitor.url);
        // An empty `reported` differs from both true and false, so a monitor's first probe reports
        // either way. Going offline and online again within the delay reports nothing, as both
        // probes find the old state.
        if (std::exchange(monitor.reported, reachable) != reachable) monitor.onReachable(reachable);
    }
}

}  // namespace sim
