#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "device/value.h"

namespace native {

/// What the ad extension has reported.
struct AdmobBridgeEvent {
    static constexpr std::string_view SDK_READY = "admob_sdk_ready";
    static constexpr std::string_view AD_LOADED = "admob_ad_loaded";
    static constexpr std::string_view AD_FAILED = "admob_ad_failed";
    static constexpr std::string_view AD_DISMISSED = "admob_ad_dismissed";
    static constexpr std::string_view AD_REWARDED = "admob_ad_rewarded";
    static constexpr std::string_view AD_SHOWED = "admob_ad_showed";
    static constexpr std::string_view AD_BANNER_SIZE = "admob_ad_banner_size";
    static constexpr std::string_view AD_SPLASH_COMPLETE = "admob_splashcomplete";
    static constexpr std::string_view REVIEW_COMPLETE = "ReviewComplete";

    /// Reads a report such as "AD|Failed|Interstitial|no fill|inter1". Fields that it lacks are empty.
    static std::optional<AdmobBridgeEvent> fromReport(std::string_view level);

    std::string toString() const;

    std::string_view type;
    std::string adType;     ///< "Interstitial", "Unity", "Video", "Banner", ...
    std::string adMessage;  ///< why it failed
    std::string adMarkId;   ///< the mark under which the ad was cached
    device::Value extraData;
};

}  // namespace native
