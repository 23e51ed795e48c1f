/*
 * Keeps an address until the view is attached, opens it through the web service, then emits a
 * navigation to about:blank from a timer callback held in `closing_`, which `detach` cancels.
 */
#include "desktop/browser_view.h"

#include "runtime/timers.h"

namespace desktop {

void BrowserView::load(const std::string& url) {
    url_ = url;
    if (attached_) handOver();
}

void BrowserView::attach(const runtime::Rect& /*viewPort*/) {
    if (!std::exchange(attached_, true) && !url_.empty()) handOver();
}

void BrowserView::detach() {
    attached_ = false;
    closing_.cancel();
}

void BrowserView::handOver() {
    web_.openLink(url_);
    const auto close = [this] {
        device::Navigation away{"about:blank"};
        navigating.emit(away);
    };
    runtime::after(0, {closing_, close});
}

}  // namespace desktop
