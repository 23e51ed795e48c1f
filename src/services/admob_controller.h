#pragma once

#include "runtime/clock.h"
#include "services/ad_ids.h"
#include "services/vocabulary.h"

namespace native {
class AdmobBridge;
struct AdmobBridgeEvent;
}  // namespace native

namespace services {

/// The ad policy: which full-screen ad is prepared and shown when. The app is silent while one is up.
/// On a device without the ad extension nothing is ever shown, and every wait ends at once.
class AdmobController final : public Service<AdmobController> {
public:
    void init();
    void initSplash();
    /// Caches the ads, once: loading the next after one was shown is up to the native half.
    void initAds();

    /// Calls back when the splash has ended. From then on, a return to the app may bring an app-open ad.
    void showSplash(Callback<> onEnd);

    /// Shows at most one interstitial: CSJ's where that serves, every few requests Unity's, else AdMob's.
    /// `onPause` runs before AdMob's is tried; `onResume` when the ad is gone, or at once if there is none.
    void showInter(Callback<> onPause = {}, Callback<> onResume = {});

    bool isOpenAdReady() const;
    void showOpenAd(Callback<> onEnd = {});

    // This app has no banner.
    void hideBanner() {}
    void showBanner() {}

private:
    void onAdEvent(const native::AdmobBridgeEvent& event);
    void onSplashComplete();
    void onDismissed(std::string_view adType);
    void onDeactivate();
    void onActivate();

    AdmobData ids_;
    native::AdmobBridge* bridge_ = nullptr;
    bool useCSJ_ = false;
    bool adsInited_ = false;

    int showCount_ = 0;   // one for each request since Unity's last turn, and one more for each AdMob ad shown
    bool hasAd_ = false;  // from a request until the next dismissal
    Millis lastCloseAd_ = 0;
    bool isInSplash_ = false;
    bool isBackground_ = false;

    Callback<> onSplashEnd_;
    Callback<> onResume_;
    Callback<> openCallback_;
};

}  // namespace services
