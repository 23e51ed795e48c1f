/*
 * Lets two lanes carry one character each, with the lane's own frames as the ride. A drop puts the
 * character into the lane's "person" part and glides it to its place; the end of the glide starts
 * the view, and the hook on the last frame lets the character off into the water. Frame 1 means
 * that a lane is not running, which drops and saves both rely on.
 */
#include "scenes/pool/water_slide.h"

#include "core/sound_ctrller.h"
#include "play/holders/riders.h"

namespace pool {
namespace {

constexpr Point RIDER_PLACE{0, 120};
constexpr char SEPARATOR = '-';  // stored as "3-0"

}  // namespace

HuaTi::HuaTi(const Symbol& art)
    : DropContainer(art, {.key = "yongchi_huati", .takes = {TYPE_PERSON}, .placeArea = Rect{-444, -184, 888, 479}}) {
    for (const Lane& lane : lanes_) {
        lane.person.removeChildren();
        lane.view.stop();
        lane.view.setHook(lane.view.totalFrames(), {*this, [this, &lane] { splashDown(lane); }});
    }
}

// The tops lie at x -204 and 210, so the border is at 3, and a point right on it goes to the right
// lane.
const HuaTi::Lane& HuaTi::laneNearest(Point point) const {
    const auto& [left, right] = lanes_;
    return std::abs(point.x - left.top.x) < std::abs(point.x - right.top.x) ? left : right;
}

bool HuaTi::canAcceptItem(const Landing& at) const {
    const Lane& lane = laneNearest(at.point);
    const Point offset = at.point - lane.top;
    return std::abs(offset.x) < 120 && offset.y < 100 && lane.isResting();
}

void HuaTi::handleDrop(InteractiveObj& character) {
    const Lane& lane = laneNearest(character.getPointIn(*this));
    if (InteractiveObj* waiting = occupantOf(lane.person)) {
        waiting->comeToRest();  // or the end of its glide would start the lane
        waiting->releaseSelf(this);
    }
    character.moveInto(lane.person);
    // The character owns the callback that names it.
    character.moveTo(RIDER_PLACE, {*this, [&lane, &character] {
                                       // Another drop may have taken the place during the glide,
                                       // or the character may have been taken away.
                                       if (occupantOf(lane.person) != &character) return;
                                       showFx("audio/yongchi/huati.mp3");
                                       lane.view.play();
                                   }});
}

void HuaTi::splashDown(const Lane& lane) {
    InteractiveObj* rider = occupantOf(lane.person);
    if (!rider) return;
    rider->doAction(ActionInfo::LangHua);
    rider->releaseSelf(this);
}

void HuaTi::save() {
    DropContainer::save();
    std::vector<int> riders;
    for (const Lane& lane : lanes_) {
        lane.view.stop();
        // A character still waiting at frame 1 counts as none; rider 3 on the left alone gives
        // "3-0".
        riders.push_back(lane.isResting() ? 0 : riderOf(lane.person));
    }
    saveNumbers(getAssetId(), riders, SEPARATOR);
}

void HuaTi::recover() {
    DropContainer::recover();
    const auto riders = readNumbers(getAssetId(), std::size(lanes_), SEPARATOR);
    for (size_t index = 0; riders && index < riders->size(); ++index) {
        // The ride begins again from the top, as its frame is not saved.
        if (restoreRider(lanes_[index].person, (*riders)[index], RIDER_PLACE)) lanes_[index].view.play();
    }
}

}  // namespace pool
