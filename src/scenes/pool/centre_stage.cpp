/*
 * Runs a round stage that has a counter standing on it. A drop is first tested against the stage's
 * limits, then goes into one of two layers: a character let go high up ends behind the counter,
 * and whatever else is accepted ends in front, settled onto the boards. The layers are saved as
 * two lists and loaded back into the same two, so the side of the counter survives a reload.
 */
#include "scenes/pool/centre_stage.h"

#include "play/floor/curves.h"
#include "play/holders/surface.h"
#include "play/objects/records.h"
#include "play/objects/utils.h"

namespace pool {
namespace {

constexpr Eclipse BOARDS{{1, 135}, 436, 212};
constexpr double BEHIND_COUNTER = 50;  // feet above this line
constexpr Point STEP_DOWN{0, 34};
constexpr double STAGE_LINE = 195;

// `person` holds just the characters behind the counter. One standing in front shares container_
// with the props and is stored in `items`.
struct StageRecord {
    ChildRows person;
    ChildRows items;
};
STORED_RECORD(StageRecord, person, items)

StageRecord firstShow() {
    return {.person = {{"ui.base.Person", 60, 35, "Person16"}},
            .items = {{"ui.yongchi.NBalloon1", 122.25, 123},
                      {"ui.yongchi.NBalloon2", 31.6, 164.35},
                      {"ui.yongchi.NBalloon3", 186.75, 173.15},
                      {"ui.yongchi.NBalloon4", 104, 189.85},
                      {"ui.yongchi.NBalloon5", 271.6, 189},
                      {"ui.yongchi.NBalloon6", 161.9, 199.1},
                      {"ui.yongchi.SuoNa", -9.5, 249.5},
                      {"ui.yongchi.SuoNa2", 63.3, 285.5},
                      {"ui.yongchi.PaoPaoJi", 352.65, 153.85}}};
}

// Gives the vertical shift for a drop in front. Feet above 195, say at 150, fall to that line.
// Lower feet are matched to the front edge of the boards at that x, and where the ellipse has no
// point at that x the item stays where it was let go.
double settle(const Landing& at) {
    if (at.foot < STAGE_LINE) return at.fallTo(STAGE_LINE);
    const auto boards = BOARDS.getY(at.point.x);
    return boards ? at.liftTo(boards->bottom) : 0;
}

}  // namespace

CenterStage::CenterStage(const Symbol& art)
    : DropContainer(art, {.key = "yongchi_centerstage", .placeArea = Rect{-453, -28, 903, 228}}) {
    for (const char* lights : {"lights", "lights2", "lights3"}) child(lights).setIgnoresTouches(true);
    const Clip& counter = child("guitai");
    // Taking the counter's index pushes the counter up by one, so the index is looked up again for
    // the front layer. With the counter at 2, the characters get 2, the counter moves to 3 and
    // container_ gets 4.
    setChildIndex(personContainer_, childIndex(counter));
    setChildIndex(container_, childIndex(counter) + 1);
}

bool CenterStage::canAcceptItem(const Landing& at) const {
    // A character is judged by its point alone, so its arms may reach past the limits. Other items
    // must fit with both side edges.
    if (at.isPerson) return between(at.point.x, -211, 224) && at.point.y < 350;
    return at.left > -375 && at.right < 430 && at.bottom < 350;
}

void CenterStage::handleDrop(InteractiveObj& item) {
    const Landing at(item, *this);
    // A character at y 30 goes behind and is then shifted down by 34. At y 50 or more it is
    // treated like a prop and lands in front.
    if (!at.isPerson || at.point.y >= BEHIND_COUNTER) return setDown(item, container_, {0, settle(at)});
    item.moveInto(personContainer_);
    item.moveBy(STEP_DOWN);
}

void CenterStage::save() {
    DropContainer::save();
    writeRecord(getAssetId(), StageRecord{Utils::getChildren(personContainer_), Utils::getChildren(container_)});
}

void CenterStage::recover() {
    DropContainer::recover();
    const auto record = readRecord<StageRecord>(getAssetId()).value_or(firstShow());
    Utils::autoLoad(personContainer_, record.person);
    Utils::autoLoad(container_, record.items);
}

}  // namespace pool
