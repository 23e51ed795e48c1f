/*
 * Runs the two tiers of a cake stand as separate holders, each refusing people. The upper one is
 * configured here by its key and starting cakes, and leaves the rest to Surface. The lower one
 * sorts what is dropped on it into a layer behind the stem art or one in front, and saves and
 * restores the two layers apart, so that an item comes back on the side it was left.
 */
#include "scenes/pool/cake_stand.h"

#include "play/objects/records.h"
#include "play/objects/utils.h"

namespace pool {
namespace {

constexpr double STEM_FOOT = 81;
constexpr double PLATE_LINE = 26;

struct TierRecord {
    ChildRows t;  ///< in front
    ChildRows b;  ///< behind
};
STORED_RECORD(TierRecord, t, b)

TierRecord firstCakes() {
    constexpr auto CAKE = "ui.yongchi.Cake1";
    return {.t = {{CAKE, -53.4, 48.25}, {CAKE, 53.45, 50.35}, {CAKE, -0.05, 71.25}},
            .b = {{CAKE, -35.1, 17.6}, {CAKE, 37.95, 17.6}}};
}

}  // namespace

FoodLittleDeskTopper::FoodLittleDeskTopper(const Symbol& art)
    : Surface(art, {.key = "yongchi_foodlittledesktopper",
                    .refuses = {TYPE_PERSON},
                    .defaults = {{"ui.yongchi.Cake3", -49.5, -3.9},
                                 {"ui.yongchi.Cake3", 49.5, 1.9},
                                 {"ui.yongchi.Cake2", 2.2, 31.55}}}) {}

FoodLittleDeskBottom::FoodLittleDeskBottom(const Symbol& art)
    : DropContainer(art, {.key = "yongchi_foodlittledeskbottom", .refuses = {TYPE_PERSON}}) {
    // Index 0 puts this layer under the stem art, while front_ keeps the place over the art that
    // it got when it was added.
    setChildIndex(back_, 0);
}

bool FoodLittleDeskBottom::canAcceptItem(const Landing& at) const {
    return at.left > -100 && at.right < 100 && between(at.bottom, -10, 126);
}

void FoodLittleDeskBottom::handleDrop(InteractiveObj& item) {
    const Landing at(item, *this);
    // The bottom edge picks the side: an item let go with its bottom at 90 goes in front of the
    // stem, one at 81 or 60 behind it. Both settle towards the same line, 26.
    setDown(item, at.bottom > STEM_FOOT ? front_ : back_, {0, at.fallTo(PLATE_LINE)});
}

void FoodLittleDeskBottom::save() {
    DropContainer::save();
    writeRecord(getAssetId(), TierRecord{Utils::getChildren(front_), Utils::getChildren(back_)});
}

void FoodLittleDeskBottom::recover() {
    DropContainer::recover();
    // The starting cakes stand in just when no record can be read. A record with two empty lists
    // still counts, so a stand that was cleared stays bare.
    const auto record = readRecord<TierRecord>(getAssetId()).value_or(firstCakes());
    Utils::autoLoad(front_, record.t);
    Utils::autoLoad(back_, record.b);
}

}  // namespace pool
