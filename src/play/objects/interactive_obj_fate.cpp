/*
 * Takes a thing out of play for a while or for good. A rebirth runs in two halves:
 * hideAtBirthplace parks the thing unseen at the pose that createBornInfo stored, and after a
 * second of ticks doReborn shows it above that spot and lets it fall. Where no birthplace can be
 * used, the same call ends in destroyCompletlly. doPack puts a gift box where the thing was and
 * hands the thing over to it.
 */
#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "core/ticker.h"
#include "play/effects/one_shot.h"
#include "play/objects/interactive_obj.h"
#include "play/objects/sort_children.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "runtime/log.h"

// What becomes of a thing: it is reborn, removed for good, or wrapped as a gift.

namespace play {
namespace {

constexpr Millis REBIRTH_TIME = 1000;
constexpr Point REBIRTH_FALL{0, 100};
constexpr int KINDS_OF_BOX = 5;

}  // namespace

void InteractiveObj::createBornInfo() {
    if (canReborn && !bornInfo_) bornInfo_ = BornInfo{parent(), position(), rotation()};
}

bool InteractiveObj::hideAtBirthplace() {
    // Only told of here; the test below is what removes the thing.
    if (canReborn && !bornInfo_) log("InteractiveObj", "Error 没有初始信息");
    // Its place of birth is gone if it was carried here from another scene.
    if (!canReborn || !bornInfo_ || !bornInfo_->parent || bornInfo_->parent->isWithin(*this)) {
        // A parent that lies within the thing itself counts as no birthplace too, since adding the
        // thing there would close a loop in the tree.
        destroyCompletlly();
        return false;
    }

    reset();
    // The finger and the motion go first, or they could move the thing off the pose set below.
    // comeToRest also turns it upright, so the stored rotation must come after it.
    grip_.letGo();
    comeToRest();
    setVisible(false);
    wasInWater_.reset();  // it splashes when it falls back, not while it waits unseen
    setPose({.position = bornInfo_->position, .rotation = bornInfo_->rotation});
    leaveFloor();
    bornInfo_->parent->addChild(*this);
    if (IFloor* ground = floor()) ground->putItem(*this, position());  // so that it is saved while it waits
    awaitingRebirth_.cancel();
    return true;
}

void InteractiveObj::reborn() {
    if (!hideAtBirthplace()) return;
    // hideAtBirthplace has cancelled any earlier wait, so a second call starts the second anew and
    // one listener at most is counting.
    Ticker::getInstance().addListener({awaitingRebirth_, [this, waited = Millis{0}](const TickInfo& tick) mutable {
                                           waited += tick.dt;
                                           if (waited >= REBIRTH_TIME) doReborn();
                                       }});
}

void InteractiveObj::doReborn() {
    awaitingRebirth_.cancel();
    const Point place = position();
    // With a birthplace at (40, 300) it appears at (40, 200) and travels down to 300. The floor is
    // given `place`, not the current position, which is still 100 higher.
    setPosition(place - REBIRTH_FALL);
    setVisible(true);
    moveTo(place);
    if (IFloor* ground = floor()) {
        ground->putItem(*this, place);
    } else if (parent()) {
        SortChildren::sort(*parent(), *this, REBIRTH_FALL);
    }
}

void InteractiveObj::destroyCompletlly() {
    bornInfo_.reset();
    awaitingRebirth_.cancel();
    destroy();
    leaveFloor();
    removeFromParent();
}

void InteractiveObj::destroy() {
    touchable_.cancel();
    grip_.letGo();
}

void InteractiveObj::doGC() {
    stepping_.cancel();
    destroy();
}

void InteractiveObj::doPack(int packerType) {
    if (packerType == TYPE_GIFT_BOX || !parent()) return;
    const auto box = library().create<InteractiveObj>(concat("ui.common::GBox", randomInt(1, KINDS_OF_BOX)));
    auto* wrapper = dynamic_cast<IGiftBox*>(box.get());
    if (!wrapper) return;

    showFx("FX_DO_PACK");
    // Must run while the thing is still in its parent, because parent and position are what it
    // stores.
    createBornInfo();
    auto* oldBox = dynamic_cast<IGiftBox*>(this);
    // A box that is wrapped again passes on its gift instead of itself, so boxes do not nest.
    wrapper->setGift(oldBox ? oldBox->takeGift() : std::static_pointer_cast<InteractiveObj>(shared_from_this()));

    box->setPosition(getValidRect(*parent()).centre());
    parent()->addChild(*box);
    if (IFloor* ground = floor()) ground->putItem(*box, box->position());
    grip_.letGo();
    comeToRest();
    leaveFloor();
    removeFromParent();
    LogApp::getInstance().logEvent("包装礼物");
    wrapper->showTransformAni();
}

void InteractiveObj::giftIn() {
    playOneShot(*this, "PACK_ANI");
}

}  // namespace play
