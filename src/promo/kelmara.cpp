/*
 * Runs the hub map: it loads the town, marks which apps have a store page, and turns taps into
 * visits or into a return to the game. `init` fixes the store column and this app's slot and
 * schedules `load`; `show` does nothing visible until that has succeeded. `EndlessTown` handles
 * the dragging and reports taps to `onTap`, which leads to `visit` or `close`. The same
 * `FamilyApp::listing` decides both the signs and the links, so both depend on `column_`.
 */
#include "promo/kelmara.h"

#include "core/assets_manager.h"
#include "core/game_data.h"
#include "core/log_app.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "device/device.h"
#include "device/extension.h"
#include "device/web.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/timers.h"
#include "runtime/tween.h"

namespace promo {
namespace {

constexpr std::string_view HUAWEI_STORE = "com.venmora.anes.huawei3_0.Huawei";

constexpr int SIGN_OPEN = 1;
constexpr int SIGN_COMING_SOON = 2;
constexpr double PULSE_SCALE = 1.2;
constexpr Point BACK_BUTTON{98, 98};

Clip& signOf(const Clip& copy, int slot) {
    return copy.child(concat("s", slot));
}

Clip& buildingOf(const Clip& copy, int slot) {
    return copy.child(concat("b", slot));
}

}  // namespace

void Kelmara::init(int ownSlot, std::string_view variant) {
    column_ = !variant.empty() ? variant : GameData::isAndroid() ? "android" : "ios";
    // A slot of 0 means not yet initialised, so `ownSlot` must not be 0. Later calls still change
    // `column_`, but do not load again or replace the slot.
    if (mapIdx_ != 0) return;
    mapIdx_ = ownSlot;
    after(0, {*this, &Kelmara::load});
}

void Kelmara::load() {
    const std::string_view package = GameData::isAndroid() ? "map" : "map_ios";
    // On failure `town_` stays empty, which is what `show` tests.
    if (!loadPackageForGood(package)) return;
    root_ = addSymbol(*this, package);
    town_.emplace(root_->child("mapView"), root_->child("mapView1"), Callback<Clip&, Point>{*this, &Kelmara::onTap});

    for (const Clip* copy : town_->copies()) {
        for (int slot = 1; slot <= FAMILY_SIZE; ++slot) {
            const auto listing = familyApp(slot).listing(column_);
            // Buildings are drawn fully transparent, but `onTap` still uses their bounds as
            // targets.
            buildingOf(*copy, slot).setAlpha(0);
            // Slot 9, for example, has no key and so no listing, and its sign stops at frame 2.
            signOf(*copy, slot).gotoAndStop(listing && !listing->market.empty() ? SIGN_OPEN : SIGN_COMING_SOON);
        }
    }
    root_->child("btnBack").on(TOUCH_TAP, {*this, [this] { close(MAP_QUIT); }});
}

void Kelmara::show() {
    LogApp::getInstance().logEvent("大地图");
    if (!town_) return;

    ScreenSolution::getInstance().addListener({*this, &Kelmara::layOut});
    layOut();
    for (Clip* sign : signs()) {
        // `close` may have stopped a pulse halfway, so each sign starts again from its plain size.
        // The random duration keeps the signs from pulsing in step.
        sign->setScale(1);
        tween(*sign, randomBetween(500, 1000), {.scale = PULSE_SCALE}, {.repeat = FOREVER, .yoyo = true});
    }
    setVisible(true);
}

void Kelmara::layOut() {
    const ScreenSolution& fit = ScreenSolution::getInstance();
    const Rect viewport = fit.getViewport(*this);
    const Rect belowBanner = Rect::spanning(fit.getTopLeft(*this, true), viewport.bottomRight());
    // Height alone sets the scale, and the town's spare width is reached by dragging. If half the
    // design height is left below the banner, the scale is 0.5 and the back button lies 49 units
    // in from the corner both ways.
    const double scale = belowBanner.height / DESIGN_HEIGHT;

    root_->child("hookLayer")
        .setPose({viewport.topLeft(), viewport.width / DESIGN_WIDTH, viewport.height / DESIGN_HEIGHT});
    root_->child("btnBack").setPose({belowBanner.topLeft() + BACK_BUTTON * scale, scale, scale});
    town_->fit(belowBanner, scale);
}

std::vector<Clip*> Kelmara::signs() const {
    std::vector<Clip*> all;
    for (const Clip* copy : town_->copies()) {
        for (int slot = 1; slot <= FAMILY_SIZE; ++slot) all.push_back(&signOf(*copy, slot));
    }
    return all;
}

void Kelmara::onTap(Clip& copy, Point point) {
    const auto isHit = [&](const Clip& part) { return part.screenBounds().contains(point); };
    for (int slot = 1; slot <= FAMILY_SIZE; ++slot) {
        // The lowest slot wins where bounds overlap. For "android" the sign alone can be tapped,
        // elsewhere the building counts too.
        if (isHit(signOf(copy, slot)) || (column_ != "android" && isHit(buildingOf(copy, slot)))) {
            return slot == mapIdx_ ? close(GO_GAME) : visit(familyApp(slot));
        }
    }
}

void Kelmara::visit(const FamilyApp& app) {
    LogApp::getInstance().logEvent(concat("地图", app.name));
    const auto listing = app.listing(column_);
    if (!listing) {
        // Without a listing the visit ends in an effect, in the player's language.
        showFx(GameData::getInstance().lang == GameData::ENGLISH ? "FX_COMING_SOON_EN" : "FX_COMING_SOON_ZH");
    } else if (column_ != "huawei") {
        device::current().web().openLink(listing->market);
    } else if (device::Extension* store = device::current().extensions().open(HUAWEI_STORE)) {
        store->call("gotoMarket", {listing->market});
    }
}

void Kelmara::close(const EventType<Event>& reason) {
    // The town listens to the stage, not to this map, so a finger still down would go on dragging
    // it after the map is hidden. The pulses repeat for ever and have to be stopped explicitly.
    town_->letGo();
    for (Clip* sign : signs()) stopTweens(*sign);
    bubble(reason);
    setVisible(false);
}

}  // namespace promo
