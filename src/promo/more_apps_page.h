#pragma once

#include <memory>

#include "device/web_view.h"
#include "promo/vocabulary.h"

namespace promo {

/// The maker's more-apps page, in a web view over the whole app. It stays on its page: every link opens outside.
class MoreAppsPage final : public Owner {
public:
    /// The page is loaded the first time, and later comes back as it was left.
    void open();

private:
    void attach();
    void onResize();
    void onNavigation(device::Navigation& navigation);
    void onError(std::string_view text);

    std::unique_ptr<device::WebView> view_;
};

}  // namespace promo
