/*
 * Keeps the stock of the swimwear shop and of its hat hooks through drops, saves and reloads. A
 * drop on the shop either goes onto a nearby hanger or is set down in one container at a height
 * that settle() works out. Its save() writes hanger frames and container children as one record,
 * and recover() reads them back or puts out the first stock. Each hook stores just the number of
 * its hat.
 */
#include "scenes/pool/swimwear_shop.h"

#include "play/floor/curves.h"
#include "play/holders/riders.h"
#include "play/holders/surface.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"
#include "play/objects/wearables.h"
#include "runtime/library.h"

namespace pool {
namespace {

constexpr Eclipse DECKING{{20, 210}, 360, 150};
constexpr Eclipse HUT_FOOT{{4, 237}, 200, 65};
constexpr double COUNTER_LINE = 3;
constexpr double DECKING_LINE = 240;
constexpr Point GARMENT_FALL{0, 150};

struct ShopRecord {
    std::vector<int> c;  ///< the frame of each hanger
    ChildRows items;
};
STORED_RECORD(ShopRecord, c, items)

ShopRecord firstStock() {
    return {.c = {41, 42, 43, 44},
            .items = {{"ui.yongchi.YeZiZhi", -281, 206.75},
                      {"ui.yongchi.YeZiZhi", -219.7, 249},
                      {"ui.yongchi.BoLuoZhi", -142.7, 281.85},
                      {"ui.yongchi.BoLuoZhi", -43.35, 307.2},
                      {"ui.hats.Hat36", -9.65, -7.85},
                      {"ui.hats.Hat37", -127.05, -4.6},
                      {"ui.glasses.Glass6", 200.85, -3.5},
                      {"ui.glasses.Glass7", 102.85, 5.85},
                      {"ui.yongchi.Drink3", 308.45, 203.15},
                      {"ui.yongchi.Drink2", 263.95, 250.45},
                      {"ui.yongchi.Drink1", 198.45, 281.6},
                      {"ui.yongchi.GuoPan", 101.65, 309.95}}};
}

// Gives the signed distance to move, with y growing downwards. The tests run from the counter to
// the decking, and the first that fits wins.
double settle(const Landing& at) {
    if (at.left >= -222 && at.left <= 250 && at.bottom <= 51) return at.fallTo(COUNTER_LINE);
    // A foot beyond the front edge is lifted back: an edge at 360 and a foot at 380 give -20.
    if (const auto decking = DECKING.getY(at.point.x); decking && at.foot > decking->bottom) {
        return decking->bottom - at.foot;
    }
    if (const auto hut = HUT_FOOT.getY(at.point.x); hut && at.foot < hut->bottom) return at.fallTo(hut->bottom);
    return at.fallTo(DECKING_LINE);
}

// The wider the hat, the further left it goes: a width of 60 gives x 52, and 100 gives 32.
Point placeOnHook(const InteractiveObj& hat) {
    return {82 - hat.bounds().width / 2, 0};
}

}  // namespace

YongYiDian::YongYiDian(const Symbol& art)
    : DropContainer(art, {.key = "yongchi_yongyidian", .refuses = {TYPE_PERSON}}),
      hangers_(*this, "c", firstStock().c) {}

bool YongYiDian::canAcceptItem(const Landing& at) const {
    return at.left > -340 && at.right < 370 && at.bottom > -383;
}

// Null sends the item to the counter or the decking, which is also where clothes go that miss
// every hanger by 50 or more.
Hanger* YongYiDian::hangerFor(const Landing& at) const {
    if (at.item.type != TYPE_CLOTHE || !between(at.point.y, 100, 180)) return nullptr;
    return hangers_.find([&](Point hanger) { return std::abs(hanger.x - at.point.x) < 50; });
}

void YongYiDian::handleDrop(InteractiveObj& item) {
    const Landing at(item, *this);
    Hanger* hanger = hangerFor(at);
    if (!hanger) return setDown(item, container_, {0, settle(at)});
    if (InteractiveObj* old = hanger->takeDown()) {
        old->moveInto(container_);  // where it is saved, should the scene be left while it falls
        old->moveByAndRelease(GARMENT_FALL);
    }
    hanger->hang(item);
}

void YongYiDian::save() {
    DropContainer::save();
    writeRecord(getAssetId(), ShopRecord{hangers_.frames(), Utils::getChildren(container_)});
}

void YongYiDian::recover() {
    DropContainer::recover();
    // The first stock appears only when no record can be read, so a shop that was saved empty
    // stays empty.
    const auto record = readRecord<ShopRecord>(getAssetId()).value_or(firstStock());
    hangers_.show(record.c);
    Utils::autoLoad(container_, record.items);
}

HatHook::HatHook(const Symbol& art, const std::string& key, int defaultHat)
    : DropContainer(art, {.key = key, .takes = {TYPE_HAT}}), defaultHat_(defaultHat) {
    removeChildren();
}

bool HatHook::canAcceptItem(const Landing& at) const {
    return std::abs(at.point.x) < 100 && std::abs(at.point.y) < 40;
}

void HatHook::handleDrop(InteractiveObj& hat) {
    // The hook is for one hat and save() looks at the first alone, so the old one goes before the
    // new one comes.
    if (Hat* old = firstChild<Hat>()) old->releaseSelf(this);
    hat.moveInto(*this);
    hat.moveTo(placeOnHook(hat));
}

void HatHook::save() {
    const Hat* hat = firstChild<Hat>();
    // 0 stands for an empty hook, which recover() keeps apart from nothing saved: 0 leaves it
    // bare, while no number brings defaultHat_.
    saveNumbers(getAssetId(), {hat ? hat->hatId() : 0});
}

void HatHook::recover() {
    const int id = readNumber(getAssetId()).value_or(defaultHat_);
    if (const auto hat = id == 0 ? nullptr : library().create<Hat>(concat("ui.hats::Hat", id))) {
        hat->setPosition(placeOnHook(*hat));
        addChild(*hat);
    }
}

}  // namespace pool
