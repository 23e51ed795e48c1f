#pragma once

#include <string>

#include "core/os_info.h"
#include "device/value.h"
#include "runtime/launch.h"
#include "services/vocabulary.h"

namespace services {

/// Compares part by part, as numbers: "1.10" is newer than "1.9", and "1.0.0" than "1.0".
bool isNewerVersion(std::string_view version, std::string_view than);

/// Asks the App Store which version is live. That holds back ads until this build is, and offers an update once a
/// newer one is.
class VersionChecker final : public Service<VersionChecker> {
public:
    static bool isIOS() { return OSInfo::isIOS(); }
    static bool isAndroid() { return OSInfo::isAndroid(); }

    /// Acts once, and only on iOS. Throws `std::invalid_argument` unless the id is ten or more digits.
    void start(std::string_view storeId);
    /// Whether this build has gone live in the store. Off iOS it always has.
    bool isAvaliable() const { return isLive_; }
    /// From now on the update alert may show.
    void startShowHint();

    bool logEnabled = true;

private:
    void onLookup(const device::Value& reply);
    void offerUpdateIfDue();
    void openStorePage();

    std::string storeId_;  // empty until started
    bool isLive_ = !isIOS();
    bool isOutdated_ = false;
    bool isHintAllowed_ = false;
};

}  // namespace services
