/*
 * Feeding the crab a coin plays its eating animation, and the last frame of that gives the coin
 * back and turns the sign to the promotion. From then on a tap on the crab opens the store page.
 */
#include "scenes/slides/coin_crab.h"

#include "scenes/common/download_app.h"

namespace slides {
namespace {

constexpr int NO_BUBBLES = 65;
constexpr int PROMOTION = 2;  // the sign's frame
constexpr int AQUARIUM = 11;  // the advertised app's slot on the hub map

}  // namespace

SuoDaoKouCrab::SuoDaoKouCrab(const Symbol& art) : DropContainer(art, {.takes = {TYPE_COIN}}) {
    sign_.stop();
    ani_.setIgnoresTouches(true);
    bubbles_.setIgnoresTouches(true);
    ani_.setHook(ani_.totalFrames(), {*this, &SuoDaoKouCrab::finishEating});
}

bool SuoDaoKouCrab::canAcceptItem(const Landing& at) const {
    const Point fromMouth = at.point - ani_.position();
    // Refusing drops while the animation plays keeps a second coin from replacing coin_ before
    // finishEating() has used it.
    return !ani_.isPlaying() && std::abs(fromMouth.x) < 50 && between(fromMouth.y, -60, 30);
}

void SuoDaoKouCrab::handleDrop(InteractiveObj& coin) {
    bubbles_.gotoAndStop(NO_BUBBLES);
    // Stays null if the coin could not be hidden at its birthplace, and then finishEating() has
    // nothing to bring back.
    coin_ = coin.hideAtBirthplace() ? &coin : nullptr;
    ani_.play();
}

void SuoDaoKouCrab::finishEating() {
    if (coin_) coin_->reborn();
    sign_.gotoAndStop(PROMOTION);
}

void SuoDaoKouCrab::openStore() {
    if (sign_.currentFrame() == PROMOTION) StoreLinks::ofFamilyApp(AQUARIUM).open();
}

}  // namespace slides
