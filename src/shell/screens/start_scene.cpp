/*
 * Plays the title animation, sets the title's language on the way and offers the play button on
 * the last frame. The animation runs once the package is loaded and the screen started, whichever
 * comes last: show and onStart each check for the other.
 */
#include "shell/screens/start_scene.h"

#include "core/game_data.h"
#include "core/lang_data.h"
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "promo/cross_promo.h"
#include "services/rate_controller.h"
#include "shell/design_fit.h"
#include "shell/screens/screen_package.h"

namespace shell {
namespace {

constexpr int TITLE_APPEARS = 15;  // a frame of the animation
constexpr int LAUNCH_THAT_ASKS_FOR_A_RATING = 2;

/// Looks ahead for the parts that appear later, so that a lack of one is an `ArtError` while the package is loading.
Clip& expectParts(Clip& ani) {
    ani.gotoAndStop(TITLE_APPEARS);
    ani.child("titleMc");
    ani.gotoAndStop(ani.totalFrames());
    ani.child("btnPlay");
    return ani;
}

}  // namespace

StartScene::StartScene() : IClipActivity("StartScene") {
    // The fitting has a scope of its own, so that onStop can end it separately from the screen's
    // other listeners.
    keepDesignFit(*this, fitting_);
    loadScreenPackage(*this, "startscene", {*this, &StartScene::show});
}

void StartScene::onStart() {
    IClipActivity::onStart();
    isStarted_ = true;
    if (ani_) ani_->play();
    SoundCtrller::getInstance().showMusic("BG_START");
}

void StartScene::onStop() {
    IClipActivity::onStop();
    fitting_.cancel();
}

void StartScene::show(Clip& view) {
    addChild(view);
    ani_ = expectParts(view.child("ani"));
    // The look-ahead has left the animation on its last frame, so it is taken back to the
    // beginning before it can play.
    ani_->gotoAndStop(1);
    ani_->setHook(TITLE_APPEARS, {*this, &StartScene::showTitle});
    ani_->setHook(ani_->totalFrames(), {*this, &StartScene::offerPlay});
    if (isStarted_) ani_->play();
}

void StartScene::showTitle() {
    ani_->child("titleMc").gotoAndStop(LangData::getInstance().lang);
}

void StartScene::offerPlay() {
    ani_->stop();
    // A single-use listener: a second tap on the button doesn't send START_COMPLETE again.
    ani_->child("btnPlay").once(TOUCH_TAP, {*this, &StartScene::onPlayTapped});
    if (GameData::getInstance().playCount == LAUNCH_THAT_ASKS_FOR_A_RATING) {
        services::RateController::getInstance().show();
    }
}

void StartScene::onPlayTapped() {
    promo::CrossPromo::getInstance().setAsGame(true);
    bubble(START_COMPLETE);
    showFx("FX_PLAY_BTN");
    LogApp::getInstance().logEvent("开始按钮");
}

}  // namespace shell
