/*
 * Drives the bounce from hooks on its first two frames: frame 1 decides whether to go round again,
 * and frame 2 plays the sound if the toy is on stage.
 */
#include "scenes/pool/spring_rider.h"

#include "core/sound_ctrller.h"

namespace pool {
namespace {

constexpr int AT_REST = 1;
constexpr int SPRINGING = 2;

}  // namespace

TanHuangToy::TanHuangToy(const Symbol& art, const std::string& key, const Rect& placeArea)
    : Seat(art, {.key = key,
                 .placeArea = placeArea,
                 .layer = "horse.person",
                 .place = {0, 130},
                 .arrival = SeatSetup::Arrival::AtOnce}) {
    stop();
    // The seat is asked afresh at each return to frame 1, so a bounce whose rider has left still
    // runs to its end.
    setHook(AT_REST, {*this, [this] { occupant() ? play() : stop(); }});
    setHook(SPRINGING, {*this, [this] {
                            if (isOnStage()) showFx("audio/yongchi/muma.mp3");
                        }});
}

bool TanHuangToy::accepts(const Landing& at) const {
    const Point feet = at.in(layer()).point;
    return std::abs(feet.x) < 150 && between(feet.y, -20, 150);
}

void TanHuangToy::onOccupied() {
    gotoAndPlay(SPRINGING);
}

}  // namespace pool
