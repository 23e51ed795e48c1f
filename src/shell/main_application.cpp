/*
 * Takes the app from launch to a running screen. start() opens two paths: the sound package, and a
 * chain of callbacks from network through consent to the loading screen. onArrival() joins them
 * and leads to the title, with a splash before it in some cases. From there events pick the next
 * screen, and switchTo() brings it in with a curtain. A tick listener drives the activity in
 * curActivity_, and the device's lifecycle pauses and resumes it along with sound and ticker.
 */
#include "shell/main_application.h"

#include "core/assets_manager.h"
#include "core/data_manager.h"
#include "core/game_data.h"
#include "core/log_app.h"
#include "core/mouse_touch.h"
#include "core/os_info.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "device/lifecycle.h"
#include "device/settings.h"
#include "promo/cp_manager.h"
#include "promo/cross_promo.h"
#include "promo/kelmara.h"
#include "runtime/stage.h"
#include "services/admob_controller.h"
#include "services/att.h"
#include "services/csj_ios.h"
#include "services/gp_status.h"
#include "services/network_detector.h"
#include "services/rate_controller.h"
#include "services/version_checker.h"
#include "shell/curtain.h"
#include "shell/game/game_app.h"
#include "shell/screens/intro_movie.h"
#include "shell/screens/loading.h"
#include "shell/screens/start_scene.h"

namespace shell {
namespace {

using namespace promo;
using namespace services;

/// There the splash is CSJ's, and comes before the loading screen instead of after it.
bool isChineseIOS() {
    return OSInfo::isIOS() && device::current().capabilities().speaks("zh");
}

void fitScreen() {
    ScreenSolution::getInstance().update(stage().screen().width, stage().screen().height);
}

}  // namespace

void MainApplication::start() {
    MouseTouch::init();
    SoundCtrller::getInstance().loadSoundPackage({*this, [this] { onArrival(isSdLoaded_); }});
    NetworkDetector::getInstance().addListener({*this, &MainApplication::onNetworkFound});
}

void MainApplication::onNetworkFound() {
    GameData::getInstance().init();
    VersionChecker::getInstance().start(device::settings::STORE_ID);
    ATT::getInstance().onReady({*this, &MainApplication::onConsentAnswered});
}

void MainApplication::onConsentAnswered() {
    GPStatus::getInstance().check();
    CPManager::getInstance().start();
    LogApp::getInstance().init();
    RateController::getInstance().init(device::settings::STORE_ID, device::settings::APP_ID);
    Ticker::getInstance().init();
    ScreenSolution::getInstance().init();
    AdmobController::getInstance().init();
    // On this path the loading screen waits until CSJIOS calls back. Elsewhere it follows at once,
    // and the splash is shown later, from onArrival().
    if (isChineseIOS()) return CSJIOS::getInstance().init({*this, &MainApplication::showLoading});
    AdmobController::getInstance().initSplash();
    showLoading();
}

void MainApplication::showLoading() {
    AdmobController::getInstance().initAds();
    device::Lifecycle& lifecycle = device::current().lifecycle();
    lifecycle.activated.add({*this, &MainApplication::onActivate});
    lifecycle.deactivated.add({*this, &MainApplication::onDeactivate});
    // The listener is in place before Loading is added below, so its completion cannot be missed.
    once(LOAD_COMPLETED, {*this, [this] { onArrival(isLoadingComplete_); }});

    // The resize event reports only later changes, so the first fit is made by hand.
    fitScreen();
    stage().on(STAGE_RESIZE, {*this, fitScreen});
    AssetsManager::getInstance().init();
    container_.add<Loading>();
}

void MainApplication::onArrival(bool& what) {
    // `what` refers to the caller's own flag, so the two arrivals may come in either order. If the
    // sounds are first, isSdLoaded_ is set and the test below returns; when loading completes,
    // both flags are true and start-up goes on.
    what = true;
    if (!isLoadingComplete_ || !isSdLoaded_) return;
    DataManager::getInstance().init();
    if (isChineseIOS() || !VersionChecker::getInstance().isAvaliable()) return showTitle();
    AdmobController::getInstance().showSplash({*this, &MainApplication::showTitle});
}

void MainApplication::showTitle() {
    addChild(CrossPromo::getInstance());
    Kelmara::getInstance().init(Kelmara::ID_FROLVANE);
    addChild(Kelmara::getInstance());
    GameData::getInstance().zcLayer = add();
    CrossPromo::getInstance().setVisible(true);
    // Clearing the loading screen first makes the title child 0 of container_, which is where
    // switchTo() looks for the screen in view.
    container_.removeChildren();
    VersionChecker::getInstance().startShowHint();

    on(BACK_TO_MAIN, {*this, &MainApplication::back2Main});
    on(START_COMPLETE, {*this, &MainApplication::onStartComplete});
    on(INTRO_COMPLETE, {*this, &MainApplication::switchToGame});
    curActivity_ = container_.add<StartScene>();
    curActivity_->onStart();
    // curActivity_ is read anew on each tick, so this one listener also serves the game screen
    // once showGame() has set it. The pointer is weak, hence the test.
    Ticker::getInstance().addListener({*this, [this](const TickInfo& info) {
                                           if (curActivity_) curActivity_->onTick(info);
                                       }});
}

void MainApplication::onStartComplete() {
    // With a count of 2 or more the intro is skipped. With 1 it plays, and its INTRO_COMPLETE then
    // leads to switchToGame().
    if (GameData::getInstance().playCount > 1) return switchToGame();
    switchTo(*make<IntroMovie>());
}

void MainApplication::switchToGame() {
    // The game screen's characters read their records as it is made, and until the store has chosen its place they
    // would read nothing, which the next save would write over every record. The screen in view stays until then.
    DataManager::getInstance().whenReady({*this, &MainApplication::showGame});
}

void MainApplication::showGame() {
    curActivity_ = GameApp::getInstance();
    // The callback runs when the curtain is done, just before the game screen starts.
    switchTo(*curActivity_, {*this, [] { CrossPromo::getInstance().setAsGame(true); }});
}

void MainApplication::back2Main() {
    SoundCtrller::getInstance().stopAllFxs();
    LogApp::getInstance().logEvent("返回");
    // The reverse of showGame(): here the buttons leave their game state before the curtain, not
    // after it.
    CrossPromo::getInstance().setAsGame(false);
    switchTo(*make<StartScene>());
}

void MainApplication::switchTo(IClipActivity& next, Callback<> beforeItStarts) {
    // container_ must hold the screen in view at index 0 when this is called; it is read before
    // `next` takes that index.
    DisplayObject& shown = container_.childAt(0);
    container_.addChildAt(next, 0);
    // Both screens are captured by reference, so they must stay alive until the curtain is done.
    // `beforeItStarts` runs first, while the old screen is still attached.
    const auto finish = [&shown, &next, beforeItStarts = std::move(beforeItStarts)] {
        beforeItStarts();
        shown.removeFromParent();
        next.onStart();
    };
    runCurtain(shown, next, {*this, finish});
}

void MainApplication::onDeactivate() {
    // The activity is told first, while sound and ticker are still running.
    if (curActivity_) curActivity_->onPause();
    SoundCtrller::getInstance().autoMute(true);
    Ticker::getInstance().setPaused(true);
}

void MainApplication::onActivate() {
    SoundCtrller::getInstance().autoMute(false);
    Ticker::getInstance().setPaused(false);
    // The activity comes last here, so that it resumes with sound and ticker already back.
    if (curActivity_) curActivity_->onResume();
}

}  // namespace shell
