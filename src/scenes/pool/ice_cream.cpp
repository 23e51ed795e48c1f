/*
 * Builds up an ice-cream cone from scoops and toppings and stores it as one record. Scoops are
 * stacked by addBall(), which also locks the cone for a while; toppings arrive as drops and are
 * taken once there is a scoop to hold them. The scoop count drives the height of the stack, the
 * area that takes toppings and the top that getTop() reports, so it has to agree with the scoops
 * in the upper layer.
 */
#include "scenes/pool/ice_cream.h"

#include "core/log_app.h"
#include "play/objects/food_item.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"
#include "play/scene_events.h"
#include "runtime/library.h"
#include "runtime/timers.h"
#include "scenes/pool/stamped_key.h"

namespace pool {
namespace {

constexpr double SCOOP_RISE = 20;
constexpr Millis LOCK_TIME = 5000;
constexpr double WAFER_TILT = 13;
constexpr std::string_view KEYS = "icecream_";  // and a stamp

struct ConeRecord {
    ChildRows c1;  ///< the lower layer
    ChildRows c2;  ///< the upper layer
    // Stored on its own because toppings share the upper layer with the scoops, so the number of
    // rows doesn't give it.
    int balls = 0;
};
STORED_RECORD(ConeRecord, c1, c2, balls)

void leanOutward(DisplayObject& wafer) {
    wafer.setRotation(wafer.x() < 0 ? -WAFER_TILT : WAFER_TILT);
}

}  // namespace

Icecream::Icecream(const Symbol& art)
    : InteractiveContainer(art,
                           {.takes = {TYPE_ICECREAM_DECO1, TYPE_ICECREAM_DECO2, TYPE_ICECREAM_DECO3},
                            .placeArea = Rect{-26, -15, 52, 60}},
                           {.canReborn = false}) {
    setTakesChildrensTouches(true);
}

double Icecream::getTop() const {
    // A bare cone gives -10, one scoop -66 and two -86.
    return balls_ == 0 ? -10 : -46 - SCOOP_RISE * balls_;
}

void Icecream::addBall(int flavour) {
    LogApp::getInstance().logEvent("制作冰淇淋");
    isCreamLocked_ = true;
    Clip& scoop = addSymbol(container_, concat("ui.yongchi::IcecreamBall", flavour));
    // The old count places the scoop and is then raised: the first sits at -16, the second at -36.
    scoop.setPosition({0, -16 - SCOOP_RISE * balls_++});
    bubble(SHOW_SMOKE, scoop.localToGlobal());
    after(LOCK_TIME, {*this, [this] { isCreamLocked_ = false; }});
}

bool Icecream::canAcceptItem(const Landing& at) const {
    if (balls_ == 0 || at.rect.width > 150) return false;
    // Of the tall pieces, over 100 high, just the wafers are let through.
    if (at.rect.height > 100 && at.item.type != TYPE_ICECREAM_DECO1) return false;
    // The area grows upwards with the stack: it starts at y -46 for one scoop and at -86 for
    // three, and ends at 14 in both cases.
    return at.rect.intersects(Rect::spanning({-35, -46 - SCOOP_RISE * (balls_ - 1)}, {35, 14}));
}

void Icecream::handleDrop(InteractiveObj& topping) {
    const bool isWafer = topping.type == TYPE_ICECREAM_DECO1;
    topping.moveInto(isWafer ? bottomContainer_ : container_);
    // Done after the move, since the lean depends on which side of its new layer's middle the
    // wafer is.
    if (isWafer) leanOutward(topping);
}

void Icecream::doAction(ActionInfo action) {
    InteractiveContainer::doAction(action);
    announceFood(*this, action);
}

bool Icecream::mayBeGiven(std::string_view key) const {
    return isStamped(key, KEYS);
}

void Icecream::save() {
    stampKey(*this, KEYS);
    writeRecord(getAssetId(), ConeRecord{Utils::getChildren(bottomContainer_), Utils::getChildren(container_), balls_});
}

void Icecream::recover() {
    const auto record = readRecord<ConeRecord>(getAssetId());
    if (!record) return;
    Utils::autoLoad(bottomContainer_, record->c1);
    Utils::autoLoad(container_, record->c2);
    // Must follow the loading of the upper layer, whose size is the limit. A stored count of 5
    // with three children there becomes 3; against a layer not yet filled it would become 0.
    balls_ = std::clamp(record->balls, 0, container_.numChildren());
    for (DisplayObject* wafer : bottomContainer_.children()) leanOutward(*wafer);  // rows hold no rotation
}

}  // namespace pool
