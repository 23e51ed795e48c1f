/*
 * Carries characters along the stairs tick by tick, then either announces the storey they leave
 * for or sets them down in the scene around the escalator. A drop on the pair picks a stair and
 * calls handle, while an arrival from another storey goes through antiHandle. Both end in start,
 * which queues a ride that onTick advances and arrive finishes. A ride lasts as long as its
 * character stays in riders_.
 */
#include "play/holders/escalator.h"

#include "core/game_data.h"
#include "core/sound_ctrller.h"
#include "play/holders/surface.h"
#include "play/objects/sort_children.h"
#include "promo/rewards_collection.h"

namespace play {
namespace {

constexpr int ESCALATOR_REWARD = 15;
constexpr Point STEP_OFF{200, -100};

/// Moves the rider along the first segment of its way, which it leaves behind at its end.
void carry(InteractiveObj& rider, std::vector<LineVo>& way, Millis dt) {
    const LineVo line = way.front();
    const Point heading{std::cos(line.getAngle()), std::sin(line.getAngle())};
    rider.setPosition(rider.position() + heading * (Constant::ESCALATOR_SPEED * dt));
    // Progress is measured from the segment's start, so a step past the end snaps back to pt2 and
    // the excess is lost. On a segment of length 100, a step from 95 to 103 ends at 100, and the
    // next segment begins on the next tick.
    if (distance(line.pt1, rider.position()) <= line.getLength()) return;
    rider.setPosition(line.pt2);
    way.erase(way.begin());
}

}  // namespace

AutoEscalator::AutoEscalator(const Symbol& art, StairPath path) : Clip(art), path_(std::move(path)) {
    setChildIndex(riders_, 1);
}

void AutoEscalator::handle(InteractiveObj& person) {
    person.moveInto(riders_);
    std::vector<LineVo> way = path_.lines;
    // The position is read after moveInto, so this leading segment from the drop point to the
    // path's start is in the riders' coordinates.
    if (!way.empty()) way.insert(way.begin(), {person.position(), way.front().pt1});
    start({person, std::move(way), GameData::getInstance().floor + path_.dir});
}

void AutoEscalator::antiHandle(InteractiveObj& person) {
    person.moveInto(riders_);
    if (!path_.antiLines.empty()) person.setPosition(path_.antiLines.front().pt1);
    start({.person = person, .way = path_.antiLines, .automatic = true});
}

void AutoEscalator::start(Ride ride) {
    // One character has one ride at most; with two it would be moved twice in a tick.
    std::erase_if(rides_, [&](const Ride& earlier) { return earlier.person == ride.person.get(); });
    rides_.push_back(std::move(ride));
    Ticker::getInstance().addListener({*this, &AutoEscalator::onTick});
}

void AutoEscalator::onTick(const TickInfo& tick) {
    // The list is taken out first, so a ride that starts during an arrival goes into the emptied
    // rides_ and cannot disturb this loop.
    for (Ride& ride : std::exchange(rides_, {})) {
        if (!ride.person || ride.person->parent() != &riders_) continue;
        if (!ride.way.empty()) carry(*ride.person, ride.way, tick.dt);
        // Tested again because carry may just have removed the last segment. A ride without a path
        // arrives on its first tick.
        if (ride.way.empty()) {
            arrive(ride);
        } else {
            rides_.push_back(std::move(ride));
        }
    }
    if (rides_.empty()) Ticker::getInstance().removeListener({*this, &AutoEscalator::onTick});
}

void AutoEscalator::arrive(const Ride& ride) {
    InteractiveObj& person = *ride.person;
    if (!ride.automatic)
        return GameData::getInstance().escalatorPersonListener.broadcast({person, ride.floor, path_.dir});

    Container* outside = parent() ? parent()->parent() : nullptr;
    if (!outside) return;
    // Added in the riders' coordinates, before the move: a ride that ends at (40, 300) steps off
    // to (240, 200), right and up.
    person.setPosition(person.position() + STEP_OFF);
    person.moveInto(*outside);
    if (IFloor* floor = person.floor()) {
        floor->putItem(person, person.position());
    } else {
        SortChildren::sort(*outside, person);
    }
}

BaseEscalator::BaseEscalator(const Symbol& art, const EscalatorZones& zones) : DropContainer(art), zones_(zones) {
    disacceptableList.clear();
}

bool BaseEscalator::canAcceptItem(const Landing& at) const {
    if (at.isPerson)
        return (at.point.x < zones_.personX && at.point.y > zones_.personY) || at.point.x <= zones_.personX2;
    const auto isWithinCorner = [&](Point corner) { return at.bottom > corner.y && at.right < corner.x; };
    return isWithinCorner(zones_.objPt1) || isWithinCorner(zones_.objPt2) || at.right < zones_.objLeft;
}

void BaseEscalator::handleDrop(InteractiveObj& item) {
    const Landing at(item, *this);
    if (!at.isPerson) {
        // Things slide right or down, never back: with objBaseX 120, a thing at x 90 moves by 30
        // and one at x 150 stays.
        return setDown(item, layer_,
                       {std::max(0.0, zones_.objBaseX - at.point.x), std::max(0.0, zones_.objBaseY - at.point.y)});
    }
    showFx("FX_ESLATOR");
    const auto rewards = promo::RewardsCollection::getInstance();
    if (!rewards->hasGot(ESCALATOR_REWARD)) rewards->show(ESCALATOR_REWARD);
    stair(at.point.y > zones_.personLiftY).handle(item);
}

void BaseEscalator::handleAutoPerson(InteractiveObj& person, int direction) {
    stair(direction == 1).antiHandle(person);
}

AutoEscalator& BaseEscalator::stair(bool down) const {
    auto* wanted = findChild<AutoEscalator>(down ? "down" : "up");
    // The fallback yields a reference, so at least one of the two stairs must exist.
    return wanted ? *wanted : child<AutoEscalator>(down ? "up" : "down");
}

}  // namespace play
