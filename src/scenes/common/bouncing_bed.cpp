#include "scenes/common/bouncing_bed.h"

#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "play/objects/records.h"
#include "play/objects/sort_children.h"
#include "play/objects/utils.h"
#include "runtime/chance.h"

namespace common {
namespace {

constexpr double GRAVITY = 0.005;  // units per ms²
constexpr double FIRST_JUMP = -1;  // of a thing that was let go on the surface, not above it
constexpr int SAGGING = 2;

/// Its fields go together, so one that is damaged takes the whole list of motions with it, but no thing.
struct StoredBouncer {
    int view = -1;  // the thing's place among the items
    double speed = 0;
    double maxSpeed = 0;
    double ty = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredBouncer, view, speed, maxSpeed, ty)

struct StoredBed {
    ChildRows items;
    std::vector<StoredBouncer> objs;
};
STORED_RECORD(StoredBed, items, objs)

}  // namespace

BouncingBed::BouncingBed(const Symbol& art, const HolderSetup& setup, const Eclipse& surface, double leastRebound)
    : DropContainer(art, setup), surface_(surface), leastRebound_(leastRebound) {
    Ticker::getInstance().addListener({*this, &BouncingBed::doTick});
}

void BouncingBed::handleDrop(InteractiveObj& item) {
    item.moveInto(layer_);
    const Landing at(item, layer_);
    const auto band = surface_.getY(at.centre.x);
    const double dy = band ? std::clamp(at.bottom, band->top, band->bottom) - at.bottom : 0;
    SortChildren::sort(layer_, item, {0, dy});
    bounce({item, item.y() + dy, dy > 0 ? 0 : FIRST_JUMP, -leastRebound_ - chance()});
}

void BouncingBed::bounce(const Bouncer& bouncer) {
    std::erase_if(moving_, [&](const Bouncer& other) { return other.view == bouncer.view.get(); });
    moving_.push_back(bouncer);
}

void BouncingBed::forgetTheGone() {
    std::erase_if(moving_, [this](const Bouncer& each) { return !each.view || each.view->parent() != &layer_; });
}

/// A thing that was first picked up in the middle of a jump is reborn up there, and must not stay hanging in the air.
void BouncingBed::catchTheReborn() {
    for (InteractiveObj* item : layer_.children<InteractiveObj>()) {
        const bool bounces = std::ranges::any_of(moving_, [&](const Bouncer& each) { return each.view == item; });
        if (!bounces && item->visible() && !item->isMoving()) handleDrop(*item);
    }
}

void BouncingBed::doTick(const TickInfo& tick) {
    if (!isOnStage()) return;
    forgetTheGone();
    catchTheReborn();
    for (Bouncer& each : moving_) {
        const double y = each.view->y() + tick.dt * each.speed;
        each.view->setY(std::min(y, each.ty));
        each.speed += GRAVITY * tick.dt;
        if (each.speed > 0 && y >= each.ty) {
            if (isInView()) showFx("audio/dating/bengchuang.mp3");
            sheet_.gotoAndPlay(SAGGING);
            each.speed = each.maxSpeed;
        }
    }
}

bool BouncingBed::isInView() const {
    return ScreenSolution::getInstance().getViewport(*this).intersects(bounds());
}

void BouncingBed::save() {
    DropContainer::save();
    forgetTheGone();
    StoredBed stored{.items = Utils::getChildren(layer_)};
    for (const Bouncer& each : moving_) {
        stored.objs.push_back({layer_.childIndex(*each.view), each.speed, each.maxSpeed, each.ty});
    }
    writeRecord(getAssetId(), stored);
}

void BouncingBed::recover() {
    DropContainer::recover();
    const auto stored = readRecord<StoredBed>(getAssetId()).value_or(StoredBed{});
    // Row by row, so that one which cannot be made does not pass its motion on to the next.
    for (int index = 0; index < std::ssize(stored.items); ++index) {
        const int before = layer_.numChildren();
        Utils::autoLoad(layer_, {stored.items[index]});
        auto* item = layer_.numChildren() > before ? layer_.childAt(before).as<InteractiveObj>() : nullptr;
        const auto motion = std::ranges::find(stored.objs, index, &StoredBouncer::view);
        if (item && motion != stored.objs.end()) bounce({item, motion->ty, motion->speed, motion->maxSpeed});
    }
}

}  // namespace common
