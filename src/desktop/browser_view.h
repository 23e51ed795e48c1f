#pragma once

#include "device/web.h"
#include "device/web_view.h"

namespace desktop {

/// The desktop's web view: it hands its page to the user's browser, and then closes itself as a page would.
class BrowserView final : public device::WebView {
public:
    explicit BrowserView(device::Web& web) : web_(web) {}

    void load(const std::string& url) override;
    void stop() override {}

    void attach(const runtime::Rect& viewPort) override;
    void detach() override;
    bool isAttached() const override { return attached_; }

private:
    void handOver();

    device::Web& web_;
    std::string url_;
    bool attached_ = false;
    runtime::Scope closing_;
};

}  // namespace desktop
