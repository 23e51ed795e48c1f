/*
 * Puts a device together from a simulated phone and a real web client: everything but web() is
 * passed on to the phone, while web() gives this object itself, so requests arrive in get() and
 * leave through `internet_`. The phone and the client are held by reference and must outlive it.
 */
#pragma once

#include "desktop/internet.h"
#include "device/portable/site.h"
#include "device/web_view.h"
#include "sim/sim_device.h"

namespace desktop {

/// A simulated phone whose requests to the site go through the real web client, to another server.
class WiredPhone final : public device::Device, private device::Web {
public:
    WiredPhone(sim::SimDevice& phone, Internet& internet) : phone(phone), internet_(internet) {}

    sim::SimDevice& phone;
    // Takes the place of device::SITE in each address, so it must be set before the first request.
    std::string server;

private:
    const device::Capabilities& capabilities() const override { return phone.capabilities(); }
    const device::AppDescriptor& descriptor() const override { return phone.descriptor(); }
    std::chrono::system_clock::time_point wallClock() const override { return phone.wallClock(); }
    device::Lifecycle& lifecycle() override { return phone.lifecycle(); }
    device::Screen& screen() override { return phone.screen(); }
    device::Audio& audio() override { return phone.audio(); }
    device::Video& video() override { return phone.video(); }
    device::Extensions& extensions() override { return phone.extensions(); }
    device::Files& storage() override { return phone.storage(); }
    const device::Files& bundle() const override { return phone.bundle(); }
    device::Web& web() override { return *this; }

    void get(const std::string& url, runtime::Callback<const device::Reply&> onReply) override {
        // Cuts off as many characters as SITE has and puts the rest behind `server`. The address
        // must therefore begin with SITE, as that is not checked here.
        internet_.get(server + url.substr(device::SITE.size()), std::move(onReply));
    }
    // This and watch() drop their callbacks uncalled, so whoever waits for an answer from them
    // gets none.
    void getPicture(const std::string&, runtime::Callback<std::shared_ptr<runtime::Picture>>) override {}
    void watch(const std::string&, runtime::Callback<bool>) override {}
    void openLink(const std::string&) override {}
    // Web views still come from the simulated network and do not reach the server.
    std::unique_ptr<device::WebView> makeView() override { return phone.network.makeView(); }

    Internet& internet_;
};

}  // namespace desktop
