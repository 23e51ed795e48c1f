/*
 * Drops eggs and bombs from above the screen and lets the rabbit trail the finger. One tick
 * listener does it all: it moves the rabbit, steps the burst, creates objects and lets them fall.
 * Once a bomb is caught, `isFailed_` turns the same listener to stepping the bang, whose last
 * frame brings the result. Objects go back to the pool of their own kind when caught or well below
 * the screen.
 */
#include "minigames/game_pick_eggs.h"

#include <ranges>

#include "core/sound_ctrller.h"

namespace minigames {
namespace {

constexpr Millis CREATE_INTERVAL = 200;
constexpr double EGG_SHARE = 0.8;
// A gap of 100 shrinks to 40, 16 and 6.4 over three ticks, however long the ticks are.
constexpr double FOLLOW_SHARE = 0.6;  // of the way to the finger, each tick
constexpr double SIDE_MARGIN = 100;   // the rabbit stays this far inside the screen
// Reach to either side of `catchPoint`, so the box is 120 wide and 180 high. At the top speed of
// 1, a tick would have to last 180 ms for an object to leap over it.
constexpr Point CATCH_REACH{60, 90};

// The rabbit's frames.
constexpr int WAITING = 1;
constexpr int BOMBED = 3;

}  // namespace

GamePickEggs::GamePickEggs()
    : MiniGame({.classPath = CLASS_PATH, .assetId = "game_picegg", .analyticsEvent = "玩接物品"}) {}

void GamePickEggs::initGame(Clip& view) {
    rabbit_ = view.child("rabbit");
    burst_ = view.child("ani");
    burst_->gotoAndStop(burst_->totalFrames());
    fallingLayer_ = view.add();
    // Taking over the burst's index puts the falling things directly beneath it.
    view.setChildIndex(*fallingLayer_, view.childIndex(*burst_));
}

void GamePickEggs::beginRun() {
    rabbit_->gotoAndStop(WAITING);
    isFailed_ = false;
    // Keeps the rabbit where it stands until the finger first moves.
    targetX_ = rabbit_->x();
    lastCreate_ = 0;
    on(TOUCH_MOVE, {following_, [this](const TouchEvent& finger) { follow(finger); }});
    Ticker::getInstance().addListener({running_, [this](const TickInfo& tick) { doTick(tick); }});
}

void GamePickEggs::doRestart() {
    for (EggOrBomb* object : falling()) pool(object->isBomb).giveBack(*object);
}

void GamePickEggs::doClean() {
    following_.cancel();
    running_.cancel();
}

void GamePickEggs::follow(const TouchEvent& finger) {
    targetX_ =
        std::clamp(globalToLocal(finger.point).x, viewport().left() + SIDE_MARGIN, viewport().right() - SIDE_MARGIN);
}

void GamePickEggs::doTick(const TickInfo& tick) {
    rabbit_->setX(std::lerp(rabbit_->x(), targetX_, FOLLOW_SHARE));
    // Stepped before the failure check, so a burst from the last egg still plays on beside the
    // bang.
    burst_->nextFrame();
    if (isFailed_) {
        stepBang();
        return;
    }
    if (now() - lastCreate_ > CREATE_INTERVAL) dropSomething();
    letFall(tick.dt);
}

void GamePickEggs::dropSomething() {
    lastCreate_ = now();
    EggOrBomb& object = pool(chance() > EGG_SHARE).take(*fallingLayer_);
    // Starting at varied heights above the edge, objects made at a steady pace do not appear at
    // one.
    object.setPosition(
        {randomBetween(viewport().left(), viewport().right()), viewport().top() - randomBetween(180, 280)});
    object.speedY = randomBetween(0.5, 1);
}

void GamePickEggs::letFall(Millis dt) {
    const auto objects = falling();
    // The newest come first, from a list of their own, since objects leave the layer on the way. A
    // bomb ends the loop: older objects neither move nor score in that tick, and they hang still
    // afterwards.
    for (EggOrBomb* object : std::views::reverse(objects)) {
        object->setY(object->y() + object->speedY * dt);
        const Point away = object->position() - catchPoint();
        const bool isCaught = std::abs(away.x) < CATCH_REACH.x && std::abs(away.y) < CATCH_REACH.y;
        if (isCaught || object->y() > viewport().bottom() + 200) pool(object->isBomb).giveBack(*object);
        if (!isCaught) continue;
        if (object->isBomb) return catchBomb();
        catchEgg();
    }
}

void GamePickEggs::catchEgg() {
    showFx("audio/minigame/eggs/got.mp3");
    increase(1);
    burst_->setPosition(catchPoint());
    burst_->snap();
    burst_->gotoAndStop(1);
}

void GamePickEggs::catchBomb() {
    isFailed_ = true;
    // The rabbit no longer takes new targets, but it still closes in on the last one.
    following_.cancel();
    rabbit_->gotoAndStop(BOMBED);
    rabbit_->child("bang").gotoAndStop(1);
    showFx("audio/yongchi/bomb1.mp3");
}

void GamePickEggs::stepBang() {
    Clip& bang = rabbit_->child("bang");
    bang.nextFrame();
    if (!bang.isOnLastFrame()) return;
    running_.cancel();
    showResult();
}

}  // namespace minigames
