#pragma once

#include <functional>
#include <list>

#include "device/files.h"
#include "device/web.h"
#include "runtime/clock.h"
#include "sim/page_view.h"

namespace sim {

/// A web that consists of the bundled site and of what is scripted.
class Network final : public device::Web, public runtime::Owner {
public:
    /// Gives the reply to an address, or nothing to keep the request waiting for ever.
    using Server = std::function<std::optional<device::Reply>(const std::string& url)>;

    Network(const device::Files& bundle, EventRecord& record) : bundle_(bundle), record_(record) {}

    void get(const std::string& url, runtime::Callback<const device::Reply&> onReply) override;
    void getPicture(const std::string& url, runtime::Callback<std::shared_ptr<runtime::Picture>> onPicture) override;
    void watch(const std::string& url, runtime::Callback<bool> onReachable) override;
    void openLink(const std::string& url) override { record_.add(Kind::Link, url); }
    std::unique_ptr<device::WebView> makeView() override;

    // Scripts for the addresses that contain `part`. The latest script that fits an address holds.
    void serve(std::string part, Server server);
    void answer(std::string part, std::string body);
    void fail(std::string part);
    void hang(std::string part);

    /// Without a network nothing answers, not even the bundled site.
    void setOnline(bool online);

    runtime::Millis latency = 10;
    /// If set, decides what is reachable. Otherwise that is the site, and whatever a script gives a body for.
    std::function<bool(const std::string& url)> answersProbe;
    runtime::Weak<PageView> view;  ///< the latest web view

private:
    struct Script {
        std::string part;
        Server server;
    };

    struct Monitor {
        std::string url;
        runtime::Callback<bool> onReachable;
        std::optional<bool> reported;
    };

    const Script* scriptFor(const std::string& url) const;
    std::optional<device::Reply> replyTo(const std::string& url) const;
    bool isReachable(const std::string& url) const;
    void probeSoon();
    void probe();

    const device::Files& bundle_;
    EventRecord& record_;
    std::list<Script> scripts_;  // newest first
    std::list<Monitor> monitors_;
    bool isOnline_ = true;
};

}  // namespace sim
