/*
 * Turns a tap on a cannon into bursts of flying rewards. Hooks on the firing frames call `doBomb`,
 * which bubbles a `Shot` with the muzzle in screen coordinates; `BombLayer` converts that to its
 * own space, adds the rewards and moves them tick by tick until each one lands and is released.
 */
#include "scenes/ticket_hall/gift_cannon.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "core/ticker.h"
#include "play/floor/measures.h"
#include "runtime/library.h"
#include "scenes/common/rewards.h"

namespace ticket_hall {
namespace {

constexpr int FIRING_FRAMES[] = {15, 37, 47, 53};
constexpr Point MUZZLE{225, 120};   // in the animation
constexpr double HALFWAY_X = 2500;  // on the floor, between the two cannons
constexpr int REWARDS_PER_BURST = 7;
constexpr double LANDING_DEPTH = 260;  // how far below the muzzle a reward may come down
constexpr double G_SPEED = 15;         // units per frame²

}  // namespace

GiftCannon::GiftCannon(const Symbol& art) : NormalSceneItem(art) {
    for (const int frame : FIRING_FRAMES) ani_.setHook(frame, {*this, &GiftCannon::doBomb});
}

void GiftCannon::onClick() {
    // A tap during the animation is ignored, so it cannot cut a salvo short.
    if (ani_.isPlaying()) return;
    LogApp::getInstance().logEvent("点击彩虹炮");
    showFx("audio/dating/candymachine.mp3");
    ani_.play();
}

void GiftCannon::doBomb() {
    bubble(BOMB_FOOD, Shot{x() > HALFWAY_X ? -1 : 1, ani_.localToGlobal(MUZZLE)});
}

void BombLayer::handleFoodBomb(ExEvent<Shot>& shot) {
    shot.consume();
    const Point start = globalToLocal(shot.data.pt);
    // Y grows downward, so both angles point up. At -60 degrees a speed of 100 is about (50, -87):
    // with `G_SPEED` it climbs for six ticks, some 295 units, before it falls.
    const double angle = toRadians(shot.data.dir > 0 ? -60 : -114);
    for (int count = 0; count < REWARDS_PER_BURST; ++count) {
        auto& reward = addSymbol<InteractiveObj>(*this, randomReward(ALL_REWARDS));
        reward.setPosition(start);
        const double landingY = std::min(start.y + LANDING_DEPTH * chance(), FLOOR_HEIGHT - reward.height() / 2);
        bombedItems_.push_back({reward, landingY, Point{std::cos(angle), std::sin(angle)} * randomBetween(60, 140)});
    }
    Ticker::getInstance().addListener({*this, &BombLayer::doTick});
}

void BombLayer::doTick() {
    // Backward, because erasing an entry shifts only those already visited.
    for (auto index = std::ssize(bombedItems_) - 1; index >= 0; --index) {
        Flight& flight = bombedItems_[index];
        InteractiveObj& reward = *flight.view;  // it is a child, and no finger can take it
        reward.setPosition(reward.position() + flight.speed);
        flight.speed.y += G_SPEED;
        // Only a falling reward may land, as the floor limit can put `landingY` above the muzzle.
        if (flight.speed.y > 0 && reward.y() >= flight.landingY) {
            // `flight` points into the vector and is dead after this; `reward` refers to the
            // object itself.
            bombedItems_.erase(bombedItems_.begin() + index);
            reward.releaseSelf();
        }
    }
    if (bombedItems_.empty()) Ticker::getInstance().removeListener({*this, &BombLayer::doTick});
}

}  // namespace ticket_hall
