/*
 * Decides which ad to show and keeps the callbacks that wait for it to end. Calls go out through
 * `bridge_`, and its answers come back to `onAdEvent`, which hands them to the splash or dismissal
 * handler. `init` has to run first, since it sets the ids and the bridge; a null bridge turns
 * AdMob and Unity off. The end of the splash starts the watch on the app's lifecycle, which can
 * bring an app-open ad on return.
 */
#include "services/admob_controller.h"

#include "core/game_data.h"
#include "core/sound_ctrller.h"
#include "device/lifecycle.h"
#include "native/admob_bridge.h"
#include "runtime/log.h"
#include "runtime/timers.h"
#include "services/csj_ios.h"
#include "services/server.h"
#include "services/version_checker.h"

namespace services {
namespace {

using native::AdmobBridge;
using native::AdmobBridgeEvent;

constexpr double SPLASH_ECLIPSE = 6;
constexpr int COUNT_BEFORE_UNITY = 3;
/// Coming back this soon after an ad is the ad's doing, not the player's.
constexpr Millis QUIET_AFTER_AD = 1000;
constexpr Millis OPEN_AD_DELAY = 100;

void mute(bool isMute) {
    SoundCtrller::getInstance().autoMute(isMute);
}

bool isLiveInStore() {
    return VersionChecker::getInstance().isAvaliable();
}

}  // namespace

void AdmobController::init() {
    hasAd_ = false;
    ids_ = AdmobData::ofThisDevice();
    useCSJ_ = OSInfo::isIOS() && GameData::getInstance().lang == GameData::SIMPLIFIED_CHINESE;

    bridge_ = AdmobBridge::isSupported() ? native::findBridge<AdmobBridge>() : nullptr;
    if (!bridge_) return log("AdmobController", "not support");
    // Listening starts before the bridge does, so that no early event is lost.
    bridge_->events.add({*this, &AdmobController::onAdEvent});
    bridge_->init("pub-", onServer("app-privacy.html"));
}

void AdmobController::initSplash() {
    if (bridge_ && !ids_.splashId.empty()) bridge_->initSplash(ids_.splashId);
}

void AdmobController::initAds() {
    // The bridge is tested first, so a call without one does not use up the single run.
    if (!bridge_ || std::exchange(adsInited_, true)) return;
    bridge_->cacheOpenAd(ids_.openId);
    bridge_->cacheInterstitial(ids_.inter, "inter1");
    bridge_->cacheInterstitial(ids_.inter, "inter2");
    bridge_->initUnity(ids_.unityGameId);
}

void AdmobController::showSplash(Callback<> onEnd) {
    if (!bridge_) return onEnd();
    onSplashEnd_ = std::move(onEnd);
    isInSplash_ = true;
    bridge_->showSplash(SPLASH_ECLIPSE);
}

void AdmobController::showInter(Callback<> onPause, Callback<> onResume) {
    hasAd_ = true;
    if (useCSJ_ && CSJIOS::getInstance().isFullscreenReady()) {
        return CSJIOS::getInstance().showFullScreen(std::move(onResume));
    }

    const std::string_view placement = OSInfo::isAndroid() ? "Interstitial_Android" : "Interstitial_iOS";
    // The count rises even when Unity is not ready, so Unity is asked again at each later request.
    // If AdMob fills every request, the count goes 1, 2, then 3, 4, and the third request reaches
    // 5 and is Unity's turn; if AdMob shows nothing, it is the fourth.
    if (++showCount_ > COUNT_BEFORE_UNITY && bridge_ && bridge_->isUnityAdsReady(placement)) {
        showCount_ = 0;
        onResume_ = std::move(onResume);
        mute(true);
        return bridge_->showUnityAds(placement);
    }

    // From here `onPause` has run, so even without an ad `onResume` must follow.
    onPause();
    if (!bridge_ || !isLiveInStore() || !bridge_->isInterstitialReady()) return onResume();
    onResume_ = std::move(onResume);
    mute(true);
    bridge_->showInterstital();
    ++showCount_;
}

bool AdmobController::isOpenAdReady() const {
    return bridge_ && bridge_->isOpenAdReady();
}

void AdmobController::showOpenAd(Callback<> onEnd) {
    openCallback_ = {};
    if (!isOpenAdReady()) return onEnd();
    openCallback_ = std::move(onEnd);
    mute(true);
    bridge_->showOpenAd();
}

void AdmobController::onAdEvent(const AdmobBridgeEvent& event) {
    if (event.type == AdmobBridgeEvent::AD_SPLASH_COMPLETE) {
        onSplashComplete();
    } else if (event.type == AdmobBridgeEvent::AD_DISMISSED) {
        onDismissed(event.adType);
    } else if (event.type == AdmobBridgeEvent::AD_FAILED) {
        log("AdmobController", "AdFailed", event.adType, event.adMessage, event.adMarkId);
    } else {
        log("AdmobController", event.toString());
    }
}

void AdmobController::onSplashComplete() {
    // Clearing the flag here makes a repeated event harmless: the callback and the lifecycle
    // listeners are used once.
    if (!std::exchange(isInSplash_, false)) return;
    onSplashEnd_();

    lastCloseAd_ = 0;
    device::Lifecycle& app = device::current().lifecycle();
    app.activated.add({*this, &AdmobController::onActivate});
    app.deactivated.add({*this, &AdmobController::onDeactivate});
}

void AdmobController::onDismissed(std::string_view adType) {
    hasAd_ = false;
    lastCloseAd_ = now();
    mute(false);
    if (adType == "Interstitial" || adType == "Unity") {
        // The member is emptied before the call, so a callback that asks for another ad can store
        // a new one without losing it.
        std::exchange(onResume_, {})();
    } else if (adType != "Video" && adType != "Video2") {
        std::exchange(openCallback_, {})();
    }
}

void AdmobController::onDeactivate() {
    // On Android losing activation is not enough; the bridge must confirm that the app is in the
    // background. The bridge exists here, as only its splash event adds this listener.
    isBackground_ = !OSInfo::isAndroid() || bridge_->isInBackground();
}

void AdmobController::onActivate() {
    // The flag is cleared whatever the other tests say, so one trip to the background counts for
    // one return.
    if (!std::exchange(isBackground_, false) || hasAd_ || !isLiveInStore()) return;
    // With an ad closed at 5000, a return at 5600 stays quiet, while one at 6200 brings an ad.
    if (now() - lastCloseAd_ > QUIET_AFTER_AD) after(OPEN_AD_DELAY, {*this, [this] { showOpenAd(); }});
}

}  // namespace services
