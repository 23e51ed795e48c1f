/*
 * Sends characters down two chutes, each a clip whose frames are the ride. The rider sits in a
 * layer that the chute owns and hangs into the art, so the layer can change holders during a run
 * without losing its occupant. A drop fills the layer and starts the run, the hook on the last
 * frame lets the rider off, and a chute that is playing takes nobody else.
 */
#include "scenes/slides/big_slide.h"

#include "core/sound_ctrller.h"
#include "scenes/slides/rider_places.h"

namespace slides {
namespace {

constexpr int BEHIND_THE_TOWER = 31;  // from this frame on, the winding chute has another holder

}  // namespace

bool DaHuaTi::Chute::takes(Point point) const {
    return !run.isPlaying() && between(point.x, mouth.left(), mouth.right()) &&
           between(point.y, mouth.top(), mouth.bottom());
}

void DaHuaTi::Chute::start() const {
    run.play();
    showFx("audio/huati/huati.mp3");
}

DaHuaTi::DaHuaTi(const Symbol& art)
    : DropContainer(art,
                    {.key = "huatipanpa_dahuati", .takes = {TYPE_PERSON}, .placeArea = Rect{-890, -658, 1730, 900}}),
      chutes_{{{child("huati1"), {-353, -236, 200, 180}}, {child("huati2"), {174, -634, 300, 478}}}} {
    for (const Chute& chute : chutes_) {
        childContainers.emplace_back(*chute.layer);
        chute.mount();
        chute.run.setHook(chute.run.totalFrames(), {*this, [this, &chute] { letOff(chute); }});
    }
    const Chute& winding = chutes_.back();
    // The layer moves to the second holder at frame 31 and has to be back in the first when the
    // next run starts.
    for (const int frame : {1, BEHIND_THE_TOWER}) winding.run.setHook(frame, {*this, [&winding] { winding.mount(); }});
}

bool DaHuaTi::canAcceptItem(const Landing& at) const {
    return std::ranges::any_of(chutes_, [&](const Chute& chute) { return chute.takes(at.point); });
}

void DaHuaTi::handleDrop(InteractiveObj& item) {
    // The second chute needs no test, because canAcceptItem() has found that one of the two takes
    // the point.
    const Chute& chute = chutes_.front().takes(item.getPointIn(*this)) ? chutes_.front() : chutes_.back();
    item.moveInto(*chute.layer);
    item.setPosition(SEATED);
    chute.start();
}

void DaHuaTi::letOff(const Chute& chute) {
    releaseOccupant(*chute.layer, *this);
}

void DaHuaTi::save() {
    DropContainer::save();
    for (const Chute& chute : chutes_) chute.run.stop();
    saveNumbers(getAssetId(), {riderOf(*chutes_.front().layer), riderOf(*chutes_.back().layer)});
}

void DaHuaTi::recover() {
    DropContainer::recover();
    const auto riders = readNumbers(getAssetId(), chutes_.size());
    for (size_t index = 0; riders && index < chutes_.size(); ++index) {
        // The run starts from its beginning, since just the riders are saved.
        if (restoreRider(*chutes_[index].layer, (*riders)[index], SEATED)) chutes_[index].start();
    }
}

}  // namespace slides
