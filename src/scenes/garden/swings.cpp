/*
 * Keeps swings and shell ropes moving while they carry a rider. Taking a seat starts the clip, and
 * a rider's leaving does not stop it at once; hooks at two frames ask whether the seat is empty
 * and stop it there. For a swing, the same check also ends the sound.
 */
#include "scenes/garden/swings.h"

#include "core/log_app.h"
#include "core/view_and_sound.h"

namespace garden {
namespace {

constexpr int SWING_HALFWAY = 30;
constexpr int ROPE_HALFWAY = 35;
constexpr Point OFF_THE_ROPE{0, 230};

/// Stops `clip`, and has it call `check` whenever it swings through the middle.
void hangStill(Clip& clip, int halfway, const Callback<>& check) {
    clip.stop();
    clip.setHook(halfway, check);
    clip.setHook(clip.totalFrames(), check);
}

}  // namespace

QiuQian::QiuQian(const Symbol& art, std::string key, int defaultRider)
    : Seat(art, {.key = std::move(key), .layer = "c", .place = {0, 126}, .defaultRider = defaultRider}) {
    hangStill(*this, SWING_HALFWAY, {*this, &QiuQian::restIfEmpty});
}

bool QiuQian::accepts(const Landing& at) const {
    const Point feet = at.in(layer()).point;
    return std::abs(feet.x) < 50 && between(feet.y, 77, 162);
}

void QiuQian::onOccupied() {
    // A new rider may land before the empty swing has come to rest; its sound is then still
    // registered and must not be added twice.
    if (isPlaying()) return;
    ViewAndSound::getInstance().addItem(*this, "audio/huwai/qiuqian.mp3", name());
    play();
}

void QiuQian::restIfEmpty() {
    if (occupant()) return;
    stop();
    // Both swings play the same sound file, so it is removed by the swing's own name and not by
    // its path.
    ViewAndSound::getInstance().removeItemById(name());
}

ShengSuo::ShengSuo(const Symbol& art, std::optional<Rect> placeArea)
    : Seat(art, {.placeArea = placeArea, .layer = "rope.person", .place = {0, 120}}) {
    hangStill(rope_, ROPE_HALFWAY, {*this, &ShengSuo::restIfEmpty});
}

bool ShengSuo::accepts(const Landing& at) const {
    return std::abs(at.point.x) < 50 && between(at.point.y, 232, 310);
}

void ShengSuo::handleDrop(InteractiveObj& rider) {
    LogApp::getInstance().logEvent("拖拽到贝壳绳索上");
    Seat::handleDrop(rider);
}

// Dividing by the layer's scale cancels it: at 0.5 the offset becomes 460, which covers 230 on the
// rope.
void ShengSuo::turnOut(InteractiveObj& old) {
    // The fall is measured along the rope, whatever size its rider is drawn at.
    old.moveByAndRelease(OFF_THE_ROPE / layer().scaleY(), this);
}

void ShengSuo::restIfEmpty() {
    if (!occupant()) rope_.stop();
}

}  // namespace garden
