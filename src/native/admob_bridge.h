#pragma once

#include "native/admob_bridge_event.h"
#include "native/admob_native_ad_option.h"
#include "native/phone_bridge.h"
#include "runtime/geometry.h"

namespace native {

/// The bridge to the native ad extension: AdMob, with Unity Ads by mediation. It decides nothing.
/// A `markId` tells cached ads of one kind apart; the empty mark stands for any of them.
class AdmobBridge final : public PhoneBridge, public runtime::OnePerLaunch<AdmobBridge> {
public:
    using Text = std::string_view;
    using Value = device::Value;

    static constexpr Text EXTENSION_ID = "com.venmora.anes.admob";

    enum AdSize : int {
        AD_SIZE_BANNER = 1,
        AD_SIZE_LARGE_BANNER,
        AD_SIZE_MEDIUM_RECTANGLE,
        AD_SIZE_FULL_BANNER,
        AD_SIZE_LEADERBOARD,
        AD_SIZE_SMART,
    };
    enum AdPosition : int { AD_POSITION_TOP = 1, AD_POSITION_BOTTOM };

    static bool isSupported() { return isPhone(); }

    AdmobBridge() : PhoneBridge(EXTENSION_ID, "Can't create extension", isSupported()) {}

    /// Throws `std::invalid_argument` unless the publisher's id begins with "pub-".
    void init(Text publisherId, Text privacyUrl, bool testEEA = false);
    void addTestDevice(const Value::List& ids) { call("addTestDevice", Value::List(1, ids)); }
    void setChildren();
    void initVungle(Text appId) { call("initVungle", {appId}); }
    void log(Text msg);
    /// Tells a real trip to the background from one of the extension's own ad screens.
    bool isInBackground() { return !isSupported() || ask("isInBackground"); }
    /// Android only.
    void showInAppReview();

    // Native ads.
    void initNative(Text adUnitId, Text markId = "", const std::optional<AdmobNativeAdOption>& options = {});
    std::optional<runtime::Point> getScreenSize();
    void showNative(double x, double y, double width, double height, Text markId = "");
    bool isNativeReady(Text markId = "") { return ask("isNativeReady", {markId}); }
    void removeNative(Text markId = "") { call("removeNative", {markId}); }
    void setNativePosition(Text markId, double x, double y) { call("setNativePosition", {markId, x, y}); }

    // Interstitials.
    void cacheInterstitial(Text adId, Text markId = "", const Value& mediations = {});
    bool isInterstitialReady(Text markId = "") { return ask("isInterstitialReady", {markId}); }
    void showInterstital(Text markId = "") { call("showInterstitial", {markId}); }

    // Banners.
    void showBanner(Text adId, AdSize adSize, AdPosition adPosition, Text markId = "");
    void showAdaptiveBanner(Text adId, AdPosition adPosition, Text markId = "");
    void hideBanner(bool hide, Value::List further = {});
    void removeBanner(const Value::List& arguments = {}) { call("removeBanner", arguments); }
    void setBannerPosition(AdPosition position, Text markId = "") {
        call("setBannerPosition", {int{position}, markId});
    }

    // Rewarded ads.
    void cacheVideo(Text adId, Text markId = "", const Value& mediations = {});
    bool isVideoReady(Text markId = "") { return ask("isVideoReady", {markId}); }
    void showVideo(Text markId) { call("showVideo", {markId}); }
    void cacheVideo2(Text adId, Text markId = "", const Value& mediations = {});
    bool isVideo2Ready(Text markId = "") { return ask("isVideo2Ready", {markId}); }
    void showVideo2(Text markId = "") { call("showVideo2", {markId}); }
    void cacheRewardedInterstitial(Text adId, Text markId) { call("cacheRewardedInterstitial", {adId, markId}); }
    bool isRewardedInterstitialReady() { return ask("isRewardedInterstitialReady"); }
    void showRewardedInterstitial() { call("showRewardedInterstitial"); }

    // The ads of start-up and of a return to the app.
    void cacheOpenAd(Text adId) { call("cacheOpenAd", {adId}); }
    bool isOpenAdReady() { return ask("isOpenAdReady"); }
    void showOpenAd() { call("showOpenAd"); }
    void initSplash(Text adId) { call("initSplash", {adId}); }
    void showSplash(double eclipse) { call("showSplash", {eclipse}); }

    // Unity Ads.
    void initUnity(Text appId) { call("initUnity", {appId}); }
    bool isUnityAdsReady(Text placement) { return ask("isUnityAdsReady", {placement}); }
    void showUnityAds(Text placement) { call("showUnityAds", {placement}); }

    runtime::Signal<const AdmobBridgeEvent&> events;

private:
    void onStatus(const device::Status& status) override;
};

}  // namespace native
