/*
 * Hands out cones and toppings, and fills a cone that is held under a nozzle. Presses on the
 * dispenser or on a plate go to the shared hand-out code with a class path. Filling needs no drop:
 * the stand listens to food moves, finds the top of the moving cone and asks the cone for a scoop
 * of the nearby nozzle's flavour.
 */
#include "scenes/pool/ice_cream_stand.h"

#include "core/game_data.h"
#include "core/sound_ctrller.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "scenes/common/hand_out.h"
#include "scenes/pool/ice_cream.h"

namespace pool {
namespace {

struct Nozzle {
    double x;
    int flavour;
};

constexpr Nozzle NOZZLES[] = {{-220, 3}, {-136, 2}, {-54, 1}};
// The reaches don't overlap: they run from -250 to -190, -166 to -106 and -84 to -24. One check
// therefore adds at most one scoop.
constexpr double NOZZLE_REACH = 30;
constexpr int TOPPINGS_ON_PLATE = 6;

}  // namespace

IcecreamStore::IcecreamStore(const Symbol& art)
    : Surface(art, {.key = "yongchi_icecreamstore", .refuses = {TYPE_PERSON}}) {
    child("clickArea").on(TOUCH_DOWN, {*this, &IcecreamStore::onCupDown});
    GameData::getInstance().foodListener.addListener({*this, &IcecreamStore::checkIcecream});
}

void IcecreamStore::onCupDown(TouchEvent& press) {
    common::handOut(*this, "ui.yongchi.Icecream", press);
}

void IcecreamStore::checkIcecream(const FoodMove& move) {
    Icecream* cone = move.obj ? move.obj->as<Icecream>() : nullptr;
    // Without the lock, a cone held under a nozzle would get another scoop with each move.
    if (!cone || cone->isCreamLocked()) return;
    // The top is what must meet the nozzle, so a fuller cone is held lower: its own y is about 147
    // to 187 when bare, and 203 to 243 with one scoop.
    const Point top = cone->getPointIn(*this) + Point{0, cone->getTop()};
    if (!between(top.y, 137, 177)) return;
    for (const auto [x, flavour] : NOZZLES) {
        if (std::abs(top.x - x) >= NOZZLE_REACH) continue;
        showFx("audio/yongchi/makecream.mp3");
        cone->addBall(flavour);
    }
}

IcecreamDecosPlante::IcecreamDecosPlante(const Symbol& art, std::string def) : Clip(art), def_(std::move(def)) {
    setTakesChildrensTouches(true);
    on(TOUCH_DOWN, {*this, &IcecreamDecosPlante::onDown});
}

void IcecreamDecosPlante::onDown(TouchEvent& press) {
    if (const std::string_view topping = toppingAt(press.point); !topping.empty())
        common::handOut(*this, topping, press);
}

std::string_view IcecreamDecosPlante2::toppingAt(Point screenPoint) const {
    for (int number = 1; number <= TOPPINGS_ON_PLATE; ++number) {
        const Clip& picture = child(concat("p", number));
        // The test uses the picture's bounding box, so where two boxes overlap the lower number
        // wins.
        if (picture.screenBounds().contains(screenPoint)) return picture.classPath();
    }
    return {};
}

}  // namespace pool
