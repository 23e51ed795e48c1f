#pragma once

#include <optional>

#include "device/web_view.h"
#include "runtime/turn.h"
#include "sim/event_record.h"

namespace sim {

/// A web view that shows nothing. A test plays the page's part.
class PageView final : public device::WebView, public runtime::Owner {
public:
    explicit PageView(EventRecord& record) : record_(record) {}

    void load(const std::string& address) override {
        record_.add(Kind::Request, address);
        url = address;
    }
    void stop() override {}
    void attach(const runtime::Rect& place) override { viewPort = place; }
    void detach() override { viewPort.reset(); }
    bool isAttached() const override { return viewPort.has_value(); }

    /// The page wants to go to another address.
    void navigate(const std::string& address) {
        runtime::runTurn([&] {
            device::Navigation navigation{address};
            navigating.emit(navigation);
            if (!navigation.cancelled) load(address);
        });
    }

    void fail(const std::string& text) {
        runtime::runTurn([&] { failed.emit(text); });
    }

    std::string url;
    std::optional<runtime::Rect> viewPort;

private:
    EventRecord& record_;
};

}  // namespace sim
