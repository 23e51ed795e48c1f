/*
 * Seats a character at either end of the plank and rocks it while both ends are taken. A drop is
 * accepted only near an end, and handleDrop looks that end up again. doTick reads the seats afresh
 * each time, so it needs no word of riders leaving, and sets both sound and angle. The riders are
 * saved and restored in the order of ends_.
 */
#include "scenes/garden/seesaw.h"

#include <algorithm>

#include "core/ticker.h"
#include "core/view_and_sound.h"
#include "play/holders/riders.h"

namespace garden {
namespace {

constexpr auto SOUND = "audio/huwai/qiaoqiaoban.mp3";
constexpr char SEPARATOR = '_';
constexpr double SEAT_REACH = 100;
constexpr double TURNING_ANGLE = 13;  // it turns back once it is past this
constexpr double NEARLY_LEVEL = 2;

}  // namespace

QiaoQiaoBan::QiaoQiaoBan(const Symbol& art)
    : DropContainer(art,
                    {.key = "huwai_qiaoqiaoban", .takes = {TYPE_PERSON}, .placeArea = Rect{-297, -106, 590, 256}}) {
    for (const End& end : ends_) childContainers.emplace_back(end.seat);
    Ticker::getInstance().addListener({*this, &QiaoQiaoBan::doTick});
}

// The ends are 388 apart and each reaches 100, so at most one can match; feet at the middle are
// 194 from both and give null.
const QiaoQiaoBan::End* QiaoQiaoBan::endNear(const InteractiveObj& rider) const {
    const Point feet = rider.getPointIn(ban_);
    const auto end =
        std::ranges::find_if(ends_, [&](const End& each) { return distance(feet, each.place) < SEAT_REACH; });
    return end == ends_.end() ? nullptr : &*end;
}

void QiaoQiaoBan::handleDrop(InteractiveObj& rider) {
    // Relies on canAcceptItem having found an end for this rider, and must come before moveInto
    // changes the rider's place.
    const End& end = *endNear(rider);
    releaseOccupant(end.seat, *this);
    rider.moveInto(end.seat);
    rider.setPosition(end.place);
}

void QiaoQiaoBan::doTick() {
    const bool full = std::ranges::all_of(ends_, [](const End& end) { return occupantOf(end.seat) != nullptr; });
    setSounding(full);
    const double angle = ban_.rotation();
    if (full) {
        ban_.setRotation(angle + turn_);
        // The product is positive while the plank tips away from level, so one test serves both
        // sides: from 0 it climbs to 14, turns, and goes down to -14.
        if (ban_.rotation() * turn_ > TURNING_ANGLE) turn_ = -turn_;
    } else {
        // From 5 it goes 4, 3, 2 and then straight to 0; single steps would hop to and fro around
        // level at a fractional angle.
        ban_.setRotation(std::abs(angle) > NEARLY_LEVEL ? angle - std::copysign(1, angle) : 0);
    }
}

void QiaoQiaoBan::setSounding(bool on) {
    // doTick calls this every time, so only a change may get past here.
    if (std::exchange(sounding_, on) == on) return;
    if (on) {
        ViewAndSound::getInstance().addItem(*this, SOUND);
    } else {
        ViewAndSound::getInstance().removeItem(SOUND);
    }
}

void QiaoQiaoBan::save() {
    DropContainer::save();
    saveNumbers(getAssetId(), {riderOf(ends_[0].seat), riderOf(ends_[1].seat)}, SEPARATOR);
}

void QiaoQiaoBan::recover() {
    DropContainer::recover();
    const auto riders = readNumbers(getAssetId(), ends_.size(), SEPARATOR);
    if (!riders) return;
    for (size_t side = 0; side < ends_.size(); ++side)
        restoreRider(ends_[side].seat, (*riders)[side], ends_[side].place);
}

}  // namespace garden
