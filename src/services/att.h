#pragma once

#include "core/os_info.h"
#include "runtime/callback.h"
#include "runtime/launch.h"
#include "services/vocabulary.h"

namespace services {

/// The gate of App Tracking Transparency: on iOS it holds start-up until the user has been asked for consent.
class ATT final : public Service<ATT> {
public:
    static bool isIOS() { return OSInfo::isIOS(); }

    /// Calls back once. Where there is nobody to ask, that is at once.
    void onReady(Callback<> goOn);
};

}  // namespace services
