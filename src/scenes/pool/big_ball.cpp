/*
 * Covers the ball's change between small and big, its pumping up, and its use as a float for one
 * character. Either form makes the other at its own position and with its own idx, but does not
 * remove itself, so that is left to the caller. The scale doubles as the fill level, and the rider
 * is saved under a key that depends on the look.
 */
#include "scenes/pool/big_ball.h"

#include "core/log_app.h"
#include "play/holders/riders.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/tween.h"
#include "scenes/pool/stamped_key.h"

namespace pool {
namespace {

constexpr Point RIDER_PLACE{0, 130};
constexpr double GROWTH = 0.2;
constexpr Millis GROWING_TIME = 300;

/// Each look of ball has keys of its own.
std::string keysOf(int idx) {
    return concat("yongchi_BBall", idx);
}

}  // namespace

BBall& SBall::createBBall() const {
    BBall& ball = BBall::create(*parent(), idx);
    ball.setPosition(position());
    return ball;
}

BBall::BBall(const Symbol& art, int number) : InteractiveContainer(art, {.takes = {TYPE_PERSON}}), idx(number) {
    // Whatever the art shows in the seat is cleared, so that it starts out empty.
    person_.removeChildren();
}

BBall& BBall::create(Container& parent, int idx) {
    return addSymbol<BBall>(parent, concat("ui.yongchi::BBall", idx));
}

SBall& BBall::createSBall() const {
    auto& ball = addSymbol<SBall>(*parent(), concat("ui.yongchi::SBall", idx));
    ball.setPosition(position());
    return ball;
}

void BBall::setSmall() {
    stop();
    setScale(SMALLEST);
}

// Look 1 at scale 0.2 gives -60 - 44 = -104, and at full scale -280.
double BBall::yOnNozzle(double scale) const {
    const double srcH = idx == 1 ? 220 : 180;  // from its origin down to its valve
    return NOZZLE_Y - srcH * scale;
}

void BBall::chongQi() {
    if (scaleX() >= FULL) return;
    // From 0.2, four finished strokes give 0.4, 0.6, 0.8 and 1. The y is linear in the scale, so a
    // valve that starts on the nozzle stays there all through the tween.
    const double scale = std::min(1.0, scaleX() + GROWTH);
    tween(*this, GROWING_TIME, {.y = yOnNozzle(scale), .scale = scale}, {.ease = Ease::Linear});
}

bool BBall::canAcceptItem(const Landing& at) const {
    const Point feet = at.in(person_).point;
    return std::abs(feet.x) < 80 && between(feet.y, -20, 150);
}

void BBall::handleDrop(InteractiveObj& character) {
    releaseOccupant(person_, *this);
    LogApp::getInstance().logEvent("拖拽人物到大球");
    character.moveInto(person_);
    character.moveTo(RIDER_PLACE);
}

bool BBall::mayBeGiven(std::string_view key) const {
    return isStamped(key, keysOf(idx));
}

void BBall::save() {
    stampKey(*this, keysOf(idx));
    saveNumbers(getAssetId(), {riderOf(person_)});
}

void BBall::recover() {
    // Without a record the rider number is 0.
    restoreRider(person_, readNumber(getAssetId()).value_or(0), RIDER_PLACE);
}

}  // namespace pool
