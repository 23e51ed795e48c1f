/*
 * Flies a pad up when somebody boards, holds it there, and brings it down once it is empty.
 * onOccupied starts the ticker, and doTick then works through PATHS one leg at a time until land
 * stops it. Each drop also checks whether the pads all carry their own riders, which earns a book.
 */
#include "scenes/factory/flying_pad.h"

#include "books/collection_page.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "play/floor/base_floor.h"
#include "runtime/stage.h"

namespace factory {
namespace {

constexpr int BOOK = 2;
constexpr int HOVER = -1;  // for as long as it is ridden

struct Leg {
    int ticks;
    double y = 0;  // where it ends
};

/// Up and down, each time a little too far.
constexpr Leg PATHS[] = {{15, -13}, {5, -8}, {HOVER}, {15, 122.5}, {5, 118.9}};

}  // namespace

SmallFlyDian::SmallFlyDian(const Symbol& art, const std::string& key, int personId)
    : Seat(art, {.key = key,
                 .placeArea = Rect{0, 0, 242, 108},
                 .layer = "person.riders",
                 .place = {0, -51},
                 .arrival = SeatSetup::Arrival::AtOnce}),
      personId_(personId) {
    jet_.setVisible(false);
}

bool SmallFlyDian::accepts(const Landing& at) const {
    const Point point = at.in(curView_).point;
    return std::abs(point.x) < 50 && between(point.y, -111, -14);
}

void SmallFlyDian::handleDrop(InteractiveObj& rider) {
    Seat::handleDrop(rider);
    showFx("audio/bengchuang/fly.mp3");
    // Comes after Seat::handleDrop, because isRight looks at who is on the pad.
    checkBook();
}

void SmallFlyDian::checkBook() {
    books::CollectionPage& collection = books::CollectionPage::getInstance();
    const BaseFloor* scene = ancestor<BaseFloor>();
    if (!scene || collection.isBookGot(BOOK)) return;
    for (const SceneItem* item : scene->sceneItems()) {
        // One pad without its own rider is enough to withhold the book.
        if (const auto* pad = item->as<SmallFlyDian>(); pad && !pad->isRight()) return;
    }
    collection.onBookGot(BOOK, ScreenSolution::getInstance().getViewport(stage()).centre());
}

void SmallFlyDian::onOccupied() {
    jet_.setVisible(true);
    Ticker::getInstance().addListener({*this, &SmallFlyDian::doTick});
}

void SmallFlyDian::doTick(const TickInfo&) {
    if (!leg_) startLeg(0);
    curView_.setY(curView_.y() + speed_);

    const int ticks = PATHS[*leg_].ticks;
    // The hovering leg ends when the rider has gone, and the others after their number of ticks;
    // count_ is not advanced while hovering.
    if (ticks == HOVER ? occupant() != nullptr : ++count_ < ticks) return;
    const size_t next = (*leg_ + 1) % std::size(PATHS);
    // Somebody may have boarded during the descent, and then the pad goes straight up again
    // instead of landing.
    next == 0 && !occupant() ? land() : startLeg(next);
}

void SmallFlyDian::startLeg(size_t leg) {
    const auto [ticks, y] = PATHS[leg];
    leg_ = leg;
    count_ = 0;
    // Measured from where the pad is now, so that the leg ends on its target: from -13 to -8 in 5
    // ticks is 1 unit per tick.
    speed_ = ticks == HOVER ? 0 : (y - curView_.y()) / ticks;
}

void SmallFlyDian::land() {
    leg_.reset();
    jet_.setVisible(false);
    Ticker::getInstance().removeListener({*this, &SmallFlyDian::doTick});
}

}  // namespace factory
