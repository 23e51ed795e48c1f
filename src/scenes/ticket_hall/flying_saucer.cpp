/*
 * Flies the saucer in legs between two turning points. Dropping a rider or recovering saved ones
 * leads to `takeOff`, which hooks `doTick` to the ticker. Each leg speeds up, holds its limit and
 * brakes; at a standstill the next leg starts the other way, or `land` unhooks the ticker and
 * eases the saucer back to `restY_`.
 */
#include "scenes/ticket_hall/flying_saucer.h"

#include "core/sound_ctrller.h"
#include "play/holders/surface.h"
#include "play/objects/utils.h"
#include "runtime/chance.h"
#include "runtime/tween.h"
#include "scenes/common/asset_ids.h"

namespace ticket_hall {
namespace {

constexpr int UP = -1;
constexpr int DOWN = 1;

constexpr double CABIN_FLOOR = 64;  // in the riders' layer
constexpr double TOP_TURN = -64;    // it brakes once it is past these
constexpr double BOTTOM_TURN = 70;

constexpr double MAX_SPEED = 10;
constexpr double ACCELERATION = 0.005;  // for each ms
// Braking from 10 takes 24 ticks to get below 0.05 and carries the saucer nearly 40 units further.
constexpr double BRAKING = 0.8;         // what is left of the speed after a tick
constexpr double STANDSTILL = 0.05;
constexpr Millis PARKING_TIME = 600;  // braking leaves it below its perch, from which it rises back

}  // namespace

FeiDie::FeiDie(const Symbol& art)
    : DropContainer(
          art, {.key = AssetIds::DATING_FEI_DIE, .takes = {TYPE_PERSON}, .placeArea = Rect{-151, -357, 300, 700}}) {}

bool FeiDie::canAcceptItem(const Landing& at) const {
    const Point point = at.in(content_).point;
    return std::abs(point.x) < 110 && point.y < 118;
}

void FeiDie::handleDrop(InteractiveObj& rider) {
    // A rider let go at y 20 falls 44; one at 80 falls 0 and is not lifted.
    const double fall = std::max(0.0, CABIN_FLOOR - rider.getPointIn(riders_).y);
    setDown(rider, riders_, {0, fall}, {*this, &FeiDie::takeOff});
}

void FeiDie::takeOff() {
    // Somebody who boards in mid-flight must not restart the leg or hook the ticker again.
    if (step_ != Step::Stand || riders_.numChildren() == 0) return;
    // The parking tween may still run, and would fight `doTick` over y.
    stopTweens(content_, Tweened::Y);
    speed_ = 0;
    startLeg(UP);
    lights_.stop();
    Ticker::getInstance().addListener({*this, &FeiDie::doTick});
}

void FeiDie::startLeg(int direction) {
    step_ = Step::SpeedUp;
    direction_ = direction;
    curMax_ = MAX_SPEED * randomBetween(0.3, 1);
}

void FeiDie::doTick(const TickInfo& tick) {
    if (!isOnStage()) return;
    const bool pastTheTurn = direction_ == UP ? content_.y() < TOP_TURN : content_.y() > BOTTOM_TURN;
    // The speed left over from the last leg points the other way, so a new leg cannot brake before
    // it moves its own way.
    if (step_ != Step::SpeedDown && pastTheTurn && speed_ * direction_ > 0) {
        step_ = Step::SpeedDown;
        showFx("audio/dating/fupan.mp3");
    }

    if (step_ == Step::SpeedUp) {
        speed_ += direction_ * ACCELERATION * tick.dt;
        if (speed_ * direction_ > curMax_) step_ = Step::Move;
    } else if (step_ == Step::SpeedDown) {
        speed_ *= BRAKING;
        if (std::abs(speed_) < STANDSTILL) {
            if (direction_ == DOWN && riders_.numChildren() == 0) return land();
            startLeg(-direction_);
        }
    }
    content_.setY(content_.y() + speed_);
}

void FeiDie::land() {
    step_ = Step::Stand;
    lights_.play();
    Ticker::getInstance().removeListener({*this, &FeiDie::doTick});
    tween(content_, PARKING_TIME, {.y = restY_}, {.ease = Ease::InOut});
}

void FeiDie::save() {
    DropContainer::save();
    Utils::saveChildren(getAssetId(), riders_);
}

void FeiDie::recover() {
    DropContainer::recover();
    Utils::loadChildren(getAssetId(), riders_);
    // The riders must be loaded first, for `takeOff` does nothing with an empty cabin.
    takeOff();
}

}  // namespace ticket_hall
