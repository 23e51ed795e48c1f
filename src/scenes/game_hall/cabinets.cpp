/*
 * Turns a coin into a request for a mini-game. handleDrop hides the coin and plays the slot; the
 * hook on the slot's last frame calls startGame, which brings the coin back and bubbles the game's
 * name. The robot adds eyes that react to its levers.
 */
#include "scenes/game_hall/cabinets.h"

#include "core/game_data.h"
#include "core/sound_ctrller.h"
#include "play/scene_events.h"
#include "scenes/common/latest.h"

namespace game_hall {
namespace {

constexpr int BUBBLE_BURST = 56;
constexpr Millis QUICK_SUCCESSION = 500;

/// The frames of the robot's eyes.
enum Look { AHEAD = 1, TO_THE_RIGHT, TO_THE_LEFT, DIZZY };

}  // namespace

Cabinet::Cabinet(const Symbol& art, std::string game)
    : DropContainer(art, {.takes = {TYPE_COIN}}), game_(std::move(game)) {
    slot_.setHook(slot_.totalFrames(), {*this, &Cabinet::startGame});
}

bool Cabinet::canAcceptItem(const Landing& at) const {
    const Point fromSlot = at.point - slot_.position();
    // Refusing coins while the slot plays keeps it to one coin for each run of the animation.
    return !slot_.isPlaying() && between(fromSlot.x, -60, 60) && between(fromSlot.y, -60, 30);
}

void Cabinet::handleDrop(InteractiveObj& coin) {
    if (coin.hideAtBirthplace()) lastCoin_ = &coin;  // where it is saved, should the hall be left meanwhile
    showFx("audio/youxiting/eatcoin.mp3");
    slot_.play();
    bubbles_.gotoAndPlay(BUBBLE_BURST);
    GameData::getInstance().doTouBi();
}

void Cabinet::startGame() {
    if (const auto coin = std::exchange(lastCoin_, {})) coin->reborn();
    // The child may have slid the cabinet out of view by now.
    Container* layer = culledFrom(*this);
    (layer ? *layer : *this).bubble(START_MINI_GAME, game_);
}

MiniGameJumpStore::MiniGameJumpStore(const Symbol& art) : Cabinet(art, "GameFlying") {
    latest<MiniGameJumpStore>() = this;
    eyes_.gotoAndStop(AHEAD);
}

MiniGameJumpStore* MiniGameJumpStore::getInstance() {
    return latest<MiniGameJumpStore>().get();
}

void MiniGameJumpStore::doAction(Direction dir) {
    // LEFT at 1000 and RIGHT at 1300 are 300 apart, so the robot gets dizzy. That pull is not
    // recorded: another RIGHT at 1600 is compared with 1000 and turns the eyes normally.
    if (lastPull_ && lastPull_->dir != dir && now() - lastPull_->time < QUICK_SUCCESSION) {
        return eyes_.gotoAndStop(DIZZY);
    }
    lastPull_ = Pull{dir, now()};
    eyes_.gotoAndStop(dir == LEFT ? TO_THE_LEFT : TO_THE_RIGHT);
}

}  // namespace game_hall
