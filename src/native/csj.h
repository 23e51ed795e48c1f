/*
 * Sends ad commands by name to the native half through `PhoneBridge`, whose support flag makes
 * every command a no-op and every readiness question false on other devices. Interstitial,
 * fullscreen and video ads share one order of use: cache a slot, ask whether it is ready, then
 * show it. Nothing is returned by showing; what became of an ad is learnt from `events`.
 */
#pragma once

#include "native/phone_bridge.h"

namespace native {

/// The bridge to the native CSJ (Pangle) ad extension of iOS. It decides nothing.
class CSJ final : public PhoneBridge, public runtime::OnePerLaunch<CSJ> {
public:
    using Text = std::string_view;

    // `findBridge` opens the extension by this id before it makes the instance.
    static constexpr Text EXTENSION_ID = "com.venmora.anes.csjios";
    static constexpr Text VERSION = "2020-07-10 0813";

    static constexpr Text SPLASH_COMPLETE = "csjads_splash_complete";  ///< closed, or failed
    static constexpr Text INTERSTITIAL_CLOSE = "csjads_interstitial_close";
    static constexpr Text VIDEO_CLOSE = "csjads_video_close";
    static constexpr Text VIDEO_REWARD = "csjads_video_reward";
    static constexpr Text FULLVIDEO_CLOSE = "csjads_fullvideo_close";
    static constexpr Text VIDEO_LOADED = "csjads_video_loaded";

    // The value crosses to the native half as a plain number, 0 for top and 1 for bottom, so
    // reordering these changes the meaning of the calls.
    enum BannerPosition : int { BANNER_POSITION_TOP, BANNER_POSITION_BOTTOM };

    static bool isSupported();

    CSJ();

    /// Also shows the splash.
    void init(Text appID, Text splashID, bool debug = false);

    /// `ratio` is a text such as "3:2".
    void cacheInterstitial(Text slot, Text ratio, int count = 1) { call("cacheInterstitial", {slot, ratio, count}); }
    // False may also mean an unsupported device or an answer other than a plain yes.
    bool isInterstitialReady() { return ask("isInterstitialReady"); }
    void showInterstitial() { call("showInterstitial"); }

    void cacheFullscreen(Text slot, int count) { call("cacheFullscreen", {slot, count}); }
    bool isFullscreenReady() { return ask("isFullscreenReady"); }
    void showFullscreen() { call("showFullscreen"); }

    void cacheVideo(Text slot, int count) { call("cacheVideo", {slot, count}); }
    bool isVideoReady() { return ask("isVideoReady"); }
    void showVideo() { call("showVideo"); }

    void showBanner(BannerPosition position, double widthPercent) { call("showBanner", {int{position}, widthPercent}); }
    void removeBanner() { call("removeBanner"); }
    void hideBanner(bool hide) { call("hideBanner", {hide}); }
    void setBannerPosition(BannerPosition position) { call("setBannerPosition", {int{position}}); }

    void removeAds() { call("removeAds"); }
    void powerLock(bool lock) { call("powerLock", {lock}); }

    /// Each is one of the names above.
    runtime::Signal<Text> events;

private:
    void onStatus(const device::Status& status) override;
};

}  // namespace native
