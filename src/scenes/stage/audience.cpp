/*
 * Keeps four seat layers, each for one spectator drawn as a silhouette. A drop is matched to a
 * seat by its x alone and pushes out whoever sat there, while a press on a seat starts dragging
 * its spectator. The record is a list of four character numbers in the order of SEAT_X.
 */
#include "scenes/stage/audience.h"

#include "core/log_app.h"
#include "play/holders/riders.h"
#include "play/objects/records.h"

namespace stage {
namespace {

constexpr double SEAT_REACH = 150;
constexpr ColourTransform SILHOUETTE = ColourTransform::tint(Colour::rgb(0x5b1a1a));

}  // namespace

GuanYingTai::GuanYingTai(const Symbol& art)
    : DropContainer(art, {.key = "juesebanyan_guanyingtai", .takes = {TYPE_PERSON}}) {
    for (const double x : SEAT_X) {
        Container& seat = addLayer();
        // Index 0 puts the seat behind the children that are already there.
        setChildIndex(seat, 0);
        seat.setX(x);
        seat.setColourTransform(SILHOUETTE);
        // The seat receives the touch in place of its spectator, so onCDown() has to pass the
        // press on to start the drag.
        seat.setTakesChildrensTouches(true);
        seat.on(TOUCH_DOWN, {*this, [&seat](TouchEvent& press) { onCDown(seat, press); }});
        seats_.push_back(&seat);
    }
}

Container* GuanYingTai::seatAt(double x) const {
    // Neighbouring seats are at least 400 apart and each reaches less than 150 to either side, so
    // no two overlap. An x of -400 is 208 from one seat and 192 from the next, and finds neither.
    const auto near =
        std::ranges::find_if(seats_, [x](const Container* seat) { return std::abs(x - seat->x()) < SEAT_REACH; });
    return near == seats_.end() ? nullptr : *near;
}

void GuanYingTai::onCDown(const Container& seat, TouchEvent& press) {
    if (InteractiveObj* spectator = occupantOf(seat)) {
        spectator->prepare4Drag(press);
        LogApp::getInstance().logEvent("拖拽观众椅子人物");
    }
}

void GuanYingTai::handleDrop(InteractiveObj& item) {
    // Needs a seat at this x, which canAcceptItem() has asked for before the drop.
    Container& seat = *seatAt(item.getPointIn(*this).x);
    // Spectators sit at their seat's origin, so a shift by SEAT_REACH takes the old one just out
    // of its reach.
    if (InteractiveObj* old = occupantOf(seat)) old->moveByAndRelease({SEAT_REACH, 0}, this);
    item.moveInto(seat);
    item.moveTo({});
}

void GuanYingTai::save() {
    Spectators numbers;
    std::ranges::transform(seats_, numbers.begin(), [](const Container* seat) { return riderOf(*seat); });
    writeRecord(getAssetId(), numbers);
}

void GuanYingTai::recover() {
    const auto numbers = readRecord<Spectators>(getAssetId()).value_or(Spectators{1, 3, 6, 0});  // rabbit, cat and fox
    for (size_t seat = 0; seat < seats_.size(); ++seat) restoreRider(*seats_[seat], numbers[seat], {});
}

}  // namespace stage
