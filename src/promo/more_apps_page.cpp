/*
 * Opens a web page over the app and sends its links to the outside. The view is made on the first
 * `open` and kept, so closing merely detaches it and the next `open` attaches it again.
 */
#include "promo/more_apps_page.h"

#include "core/screen_solution.h"
#include "device/app_descriptor.h"
#include "device/device.h"
#include "device/text.h"
#include "device/web.h"
#include "services/server.h"

namespace promo {

void MoreAppsPage::open() {
    if (!view_) {
        view_ = device::current().web().makeView();
        view_->navigating.add({*this, &MoreAppsPage::onNavigation});
        // Both handlers are in place before `load`, so that no early event is missed.
        view_->failed.add({*this, &MoreAppsPage::onError});
        view_->load(services::onServer("appresource/pages/moreapps.html#id=" + device::current().descriptor().id));
        ScreenSolution::getInstance().addListener({*this, &MoreAppsPage::onResize});
    }
    attach();
}

void MoreAppsPage::attach() {
    const ScreenSolution& fit = ScreenSolution::getInstance();
    // The view fills the screen below the placeholder: with a height of 1000 and a placeholder of
    // 90, it gets 910.
    view_->attach({0, fit.yPlaceHolder(), fit.curW(), fit.curH() - fit.yPlaceHolder()});
}

void MoreAppsPage::onResize() {
    // The listener outlives a closed page. Without this test a resize would bring the page back.
    if (view_->isAttached()) attach();
}

void MoreAppsPage::onNavigation(device::Navigation& navigation) {
    navigation.cancelled = true;
    // A link to "about:blank" is the page's way to close itself.
    if (!device::contains(navigation.url, "about:blank")) return device::current().web().openLink(navigation.url);
    view_->detach();
    view_->stop();
}

void MoreAppsPage::onError(std::string_view text) {
    // A link with another app's scheme never gets as far as a navigation.
    constexpr std::string_view FOREIGN_SCHEME = "The protocol is not supported.: ";
    if (!text.starts_with(FOREIGN_SCHEME)) return;
    device::current().web().openLink(std::string(text.substr(FOREIGN_SCHEME.size())));
}

}  // namespace promo
