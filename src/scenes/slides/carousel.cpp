/*
 * Turns the carousel one frame per tick while it is on stage, with its tune. Each of four riders
 * has a lasting layer, while the art's seats come and go with the frames; after every step
 * refillSeats() hangs the layers into the seats that are there now. A press on a layer is passed
 * on to its rider.
 */
#include "scenes/slides/carousel.h"

#include "core/ticker.h"
#include "core/view_and_sound.h"
#include "play/holders/riders.h"

namespace slides {
namespace {

constexpr int RIDERS = 4;
constexpr auto TUNE_KEY = "zhuanzhuan";

}  // namespace

ZhuanZhuanZhuan::ZhuanZhuanZhuan(const Symbol& art)
    : RiderPlaces(art, "huatipanpa_zhuanzhuanzhuan", {-470, -245, 940, 820}, std::vector(RIDERS, 0), SEATED) {
    stop();
    refillSeats();
    // Calls the base version by name, as the override lists the places by the seats in the art.
    for (Container* layer : RiderPlaces::placesInOrder()) {
        // A rider would turn away from under a finger that had to rest on it first.
        layer->setTakesChildrensTouches(true);
        layer->on(TOUCH_DOWN, {*this, [layer](TouchEvent& press) {
                                   if (InteractiveObj* rider = occupantOf(*layer)) rider->prepare4Drag(press);
                               }});
    }
    on(ADDED_TO_STAGE, {*this, &ZhuanZhuanZhuan::startTurning});
    on(REMOVED_FROM_STAGE, {*this, &ZhuanZhuanZhuan::stopTurning});
}

std::vector<Clip*> ZhuanZhuanZhuan::seats() const {
    auto parts = children<Clip>();
    std::erase_if(parts, [](const Clip* part) { return !part->findChild("person"); });
    return parts;
}

Container& ZhuanZhuanZhuan::placeOf(const Clip& seat) const {
    // Goes by the last digit, so "p5" gives place 1 and "p4" stays 4; a name has to end in a
    // single digit.
    const int number = seat.name().back() - '0';
    return place(number > RIDERS ? number - RIDERS : number);
}

std::vector<Container*> ZhuanZhuanZhuan::placesInOrder() const {
    std::vector<Container*> places;
    for (const Clip* seat : seats()) places.push_back(&placeOf(*seat));
    return places;
}

void ZhuanZhuanZhuan::refillSeats() {
    for (const Clip* seat : seats()) {
        Clip& holder = seat->child("person");
        // Seats that still have their layer are left alone; one that has just appeared empty draws
        // its rider over from the double.
        if (holder.numChildren() == 0) holder.addChild(placeOf(*seat));
    }
}

void ZhuanZhuanZhuan::startTurning() {
    Ticker::getInstance().addListener({turning_, [this] { turn(); }});
    ViewAndSound::getInstance().addItem(*this, "audio/huati/xuanzhuan.mp3", TUNE_KEY, true);
}

void ZhuanZhuanZhuan::turn() {
    gotoAndStop(isOnLastFrame() ? 1 : currentFrame() + 1);
    refillSeats();
}

void ZhuanZhuanZhuan::stopTurning() {
    // Coming back on stage adds a new listener, so this one must go.
    turning_.cancel();
    ViewAndSound::getInstance().removeItemById(TUNE_KEY);
}

}  // namespace slides
