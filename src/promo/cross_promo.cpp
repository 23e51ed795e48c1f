/*
 * Lays out and switches the buttons that lie over the screens. The constructor anchors them to the
 * top or bottom of the design, ties their taps to handlers and hides what must wait for a mode.
 * `setAsGame` then picks the in-game or the title set and shows the overlay; `showBack` and
 * `hideMapAndBack` adjust the map and back buttons after that, so they are called later. Taps
 * leave through callbacks, a bubbled event or other singletons.
 */
#include "promo/cross_promo.h"

#include "core/log_app.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "promo/cp_view.h"
#include "promo/kelmara.h"
#include "promo/rewards_collection.h"
#include "runtime/library.h"
#include "services/admob_controller.h"
#include "services/gp_status.h"
#include "services/rate_controller.h"

namespace promo {
namespace {

bool mayPromote() {
    return services::GPStatus::getInstance().isAvaliable();
}

}  // namespace

CrossPromo::CrossPromo() : Clip(symbol("ui.CrossPromo")), column_(child<CPView>("cp")) {
    for (Clip* button : {&btnBack_, &btnMap_, &btnCollection_}) anchor(*button, 0);
    for (Clip* button : {&btnMore_, &btnRate_}) anchor(*button, DESIGN_HEIGHT);
    anchor(btnHome_, 0).setXPolicy(AutoResize::TYPE_AUTO);

    btnBack_.on(TOUCH_TAP, {*this, &CrossPromo::goBack});
    btnMap_.on(TOUCH_TAP, {*this, &CrossPromo::openMap});
    btnMore_.on(TOUCH_TAP, {*this, &CrossPromo::openMoreApps});
    btnRate_.on(TOUCH_TAP, {*this, &CrossPromo::rate});
    btnCollection_.on(TOUCH_TAP, {*this, &CrossPromo::openCollection});
    btnHome_.on(TOUCH_TAP, {*this, [this] { bubble(BACK_TO_MAIN); }});
    onCollection = {*this, [] { RewardsCollection::getInstance()->show(0); }};

    btnCollection_.gotoAndStop(1);
    for (Clip* button : {&btnBack_, &btnMap_, &btnHome_, &btnCollection_}) button->setVisible(false);
    btnMore_.setVisible(mayPromote());
    setVisible(false);
}

void CrossPromo::setAsGame(bool inGame) {
    btnHome_.setVisible(false);
    // Back starts hidden in both modes, so a scene that needs it must call `showBack(false)` after
    // this.
    btnBack_.setVisible(false);
    btnMap_.setVisible(inGame && mayPromote());
    btnMore_.setVisible(!inGame && mayPromote());
    btnRate_.setVisible(!inGame);
    column_.setWanted(!inGame);
    setVisible(true);
}

void CrossPromo::showBack(bool isInSelector) {
    // If `mayPromote` is false, the selector gets neither button, because back is hidden there as
    // well.
    btnMap_.setVisible(isInSelector && mayPromote());
    btnBack_.setVisible(!isInSelector);
}

void CrossPromo::hideMapAndBack() {
    btnMap_.setVisible(false);
    btnBack_.setVisible(false);
}

AutoResize& CrossPromo::anchor(Clip& button, double edgeY) {
    // A list never moves its elements, so the reference returned here stays valid while later
    // buttons are added.
    AutoResize& place = anchors_.emplace_back(button);
    place.setXPolicy(AutoResize::TYPE_RELATIVE, 0);
    place.setYPolicy(AutoResize::TYPE_RELATIVE, edgeY);
    return place;
}

void CrossPromo::goBack() {
    showClickFx();
    onBack();
}

void CrossPromo::openMap() {
    showClickFx();
    // This comes before the map, and happens even if `Kelmara::show` then finds no town and
    // returns.
    services::AdmobController::getInstance().showInter();
    Kelmara::getInstance().show();
}

void CrossPromo::openMoreApps() {
    LogApp::getInstance().logEvent("moreapp");
    moreApps_.open();
}

void CrossPromo::rate() {
    LogApp::getInstance().logEvent("去评价");
    services::RateController::getInstance().goRate();
}

void CrossPromo::openCollection() {
    btnCollection_.gotoAndStop(1);
    onCollection();
}

}  // namespace promo
