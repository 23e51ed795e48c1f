/*
 * Keeps up to four characters as frame numbers of the suit clips instead of as live objects. A
 * drop writes the character's skin into a pod and removes the object; a press goes through letOut,
 * which turns the number back into a character. The frames are thus the whole state:
 * keepsCharacter, save and recover work on nothing else.
 */
#include "scenes/factory/suit_pods.h"

#include "play/characters/animals.h"
#include "play/holders/riders.h"
#include "play/objects/cast.h"
#include "play/objects/records.h"

namespace factory {
namespace {

constexpr int EMPTY = ANIMAL_COUNT + 1;  // the frame after the animals'
constexpr Point POD_FLOOR{0, 150};
constexpr double REACH = 100;
constexpr Point STEP_OUT{0, 100};

/// Its frame is the number of the animal inside.
Clip& suitIn(const Clip& pod) {
    return pod.child("person");
}

/// What each pod shows.
struct StoredPods {
    std::array<int, 4> frames;
};

// Checks each frame before recover touches a pod, so a number that is neither EMPTY nor a stored
// character never reaches a suit.
void from_json(const Json& json, StoredPods& stored) {
    json.get_to(stored.frames);
    for (const int frame : stored.frames) {
        if (frame != EMPTY && !Cast::isStored(frame)) throw DamagedRecord(concat("there is no character ", frame));
    }
}

}  // namespace

TaiKongFus::TaiKongFus(const Symbol& art)
    : DropContainer(art, {.key = "bcgc_taikongfu", .takes = {TYPE_PERSON}, .placeArea = Rect{-595, -276, 1191, 552}}) {
    for (Clip* pod : pods_) {
        suitIn(*pod).gotoAndStop(EMPTY);
        pod->on(TOUCH_DOWN, {*this, [this, pod](TouchEvent& press) {
                                 if (InteractiveObj* person = letOut(*pod, STEP_OUT)) person->prepare4Drag(press);
                             }});
    }
}

// Distance is measured from the pod's floor, 150 below its position. For a pod at (0, 0), feet at
// (60, 200) are about 78 away and fit; feet at (60, 230) are exactly 100 away and do not.
Clip* TaiKongFus::podAt(Point point) const {
    const auto found =
        std::ranges::find_if(pods_, [&](Clip* pod) { return distance(point, pod->position() + POD_FLOOR) < REACH; });
    return found == pods_.end() ? nullptr : *found;
}

InteractiveObj* TaiKongFus::letOut(Clip& pod, Point offset) {
    const int number = suitIn(pod).currentFrame();
    if (number == EMPTY) return nullptr;
    suitIn(pod).gotoAndStop(EMPTY);
    return restoreRider(*this, number, pod.position() + offset);
}

void TaiKongFus::handleDrop(InteractiveObj& person) {
    // A pod must be in reach here; canAcceptItem lets a landing through on the same podAt test.
    Clip& pod = *podAt(person.getPointIn(*this));
    // The old occupant has to come out first, since the next line overwrites the number it is
    // rebuilt from.
    if (InteractiveObj* old = letOut(pod, {})) old->releaseSelf(this);
    suitIn(pod).gotoAndStop(person.skin());
    person.removeFromParent();
}

bool TaiKongFus::keepsCharacter(int number) const {
    return std::ranges::any_of(pods_, [&](Clip* pod) { return suitIn(*pod).currentFrame() == number; });
}

void TaiKongFus::save() {
    DropContainer::save();
    std::vector<int> frames;
    for (const Clip* pod : pods_) frames.push_back(suitIn(*pod).currentFrame());
    // Written in the order of pods_, because recover hands the frames out by index.
    writeRecord(getAssetId(), frames);
}

void TaiKongFus::recover() {
    DropContainer::recover();
    const auto stored = readRecord<StoredPods>(getAssetId());
    if (!stored) return;
    for (size_t index = 0; index < pods_.size(); ++index) suitIn(*pods_[index]).gotoAndStop(stored->frames[index]);
}

}  // namespace factory
