/*
 * Connects the CSJ ad SDK to the game's start-up and sound. init hooks up the event listener and
 * starts the SDK, and from then on onEvent moves things along: the end of the splash releases the
 * waiting start-up and then loads the first videos. A shown video keeps the game muted until its
 * close event arrives.
 */
#include "services/csj_ios.h"

#include "core/sound_ctrller.h"
#include "native/csj.h"
#include "services/ad_ids.h"

namespace services {
namespace {

using native::CSJ;

CSJ* findCSJ() {
    return CSJ::isSupported() ? native::findBridge<CSJ>() : nullptr;
}

}  // namespace

void CSJIOS::init(Callback<> onSplashEnd) {
    CSJ* csj = findCSJ();
    if (!csj) return onSplashEnd();

    onSplashEnd_ = std::move(onSplashEnd);
    isInSplash_ = true;
    csj->events.add({*this, &CSJIOS::onEvent});
    csj->init(CSJConfigData::APP_ID, CSJConfigData::SPLASH_ID);
}

void CSJIOS::cache() {
    if (CSJ* csj = findCSJ()) {
        csj->cacheFullscreen(CSJConfigData::FULLSCREEN_ID, 1);
        csj->cacheVideo(CSJConfigData::VIDEO_ID, 1);
    }
}

bool CSJIOS::isFullscreenReady() const {
    CSJ* csj = findCSJ();
    return csj && csj->isFullscreenReady();
}

void CSJIOS::showFullScreen(Callback<> onClosed) {
    if (!isFullscreenReady()) return onClosed();
    onClosed_ = std::move(onClosed);
    SoundCtrller::getInstance().autoMute(true);
    CSJ::getInstance().showFullscreen();
}

void CSJIOS::onEvent(std::string_view event) {
    // A splash may report both that it failed and that it closed, and the app must start only once.
    if (event == CSJ::SPLASH_COMPLETE && std::exchange(isInSplash_, false)) {
        onSplashEnd_();
        cache();
    } else if (event == CSJ::FULLVIDEO_CLOSE) {
        // The member is emptied before the call, so a second close event cannot run the same
        // callback again.
        std::exchange(onClosed_, {})();
        SoundCtrller::getInstance().autoMute(false);
    }
}

}  // namespace services
