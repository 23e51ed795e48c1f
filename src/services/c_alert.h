#pragma once

#include "device/alerts.h"
#include "device/capabilities.h"
#include "device/device.h"

namespace services {

/// The words of a two-button alert in one language.
struct AlertTexts {
    const char* title;
    const char* message;
    const char* yes;
    const char* no;
};

/// The same alert in each of the three languages.
struct TranslatedAlert {
    AlertTexts english;
    AlertTexts simplified;
    AlertTexts traditional;

    const AlertTexts& inSystemLanguage() const {
        const device::Capabilities& system = device::current().capabilities();
        if (system.speaks("zh-cn")) return simplified;
        return system.speaks("zh-tw") ? traditional : english;
    }
};

/// Shows native alerts, where the app has the package for them.
struct CAlert {
    using Action = runtime::Callback<>;

    static bool isPresent() { return device::current().alerts() != nullptr; }

    static void showAlert(std::string title, std::string message, std::string okLabel = "OK", Action okCallback = {},
                          std::optional<std::string> cancelLabel = {}, Action cancelCallback = {}) {
        if (!isPresent()) return;
        device::Alert alert{std::move(title), std::move(message), {std::move(okLabel), std::move(okCallback)}};
        if (cancelLabel) alert.cancel = {std::move(*cancelLabel), std::move(cancelCallback)};
        device::current().alerts()->show(std::move(alert));
    }
};

}  // namespace services
