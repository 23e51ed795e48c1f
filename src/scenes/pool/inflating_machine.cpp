/*
 * Turns a small ball into a big one on a nozzle and pumps it up stroke by stroke. A dropped ball
 * is swapped at once for its big form at the smallest size, and a tap on the pump plays one
 * stroke, which makes the ball grow at a set frame. Whatever leaves the nozzle goes through
 * takeOff(), which gives back the full ball or swaps a partly filled one for its small form. The
 * machine keeps no pointer to the ball: ball() looks it up in the container, which is meant to
 * hold one at most.
 */
#include "scenes/pool/inflating_machine.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "play/objects/records.h"
#include "runtime/tween.h"

namespace pool {
namespace {

constexpr double NOZZLE_X = -83;

// The frames of the pump.
constexpr int AT_REST = 1;
constexpr int BLOWING = 5;

struct MachineRecord {
    int ball = 0;  ///< its look; 0 for none
    double scale = 0;
};

void to_json(Json& json, const MachineRecord& record) {
    json = {{"ball", record.ball}};
    if (record.ball != 0) json["scale"] = record.scale;
}

void from_json(const Json& json, MachineRecord& record) {
    expectFields(json);
    readByKey(json, "ball", record.ball);
    // A look outside the range is read as 0, so recover() leaves the nozzle empty and makes no
    // ball.
    if (record.ball < 0 || record.ball > BBall::DEFLATABLE_LOOKS) {
        warnDamaged("ChongQiMachine", "names a ball of look ", record.ball, ", which no nozzle fits");
        record.ball = 0;
    }
    readByKey(json, "scale", record.scale);
    // A stored scale of 1.4 becomes 1, and one below SMALLEST is raised to it.
    record.scale = std::clamp(record.scale, BBall::SMALLEST, 1.0);
}

}  // namespace

ChongQiMachine::ChongQiMachine(const Symbol& art)
    : DropContainer(art, {.key = "yongchi_chongqiji", .takes = {TYPE_SBALL}}) {
    setChildIndex(container_, numChildren() - 2);  // behind the front of the nozzle
    container_.setTakesChildrensTouches(true);
    container_.on(TOUCH_DOWN, {*this, [this](TouchEvent& press) {
                                   if (InteractiveObj* item = takeOff()) item->prepare4Drag(press);
                               }});

    clickView_.on(TOUCH_DOWN, {*this, &ChongQiMachine::onPump});
    // Stopping at the resting frame ends the stroke, so one tap gives one stroke.
    clickView_.setHook(AT_REST, {clickView_, &Clip::stop});
    clickView_.setHook(BLOWING, {*this, [this] {
                                     // Looked up afresh, because the ball may have been pulled off
                                     // since the stroke began.
                                     if (ball()) ball()->chongQi();
                                 }});
}

bool ChongQiMachine::canAcceptItem(const Landing& at) const {
    return std::abs(at.point.x + 84) < 60 && at.bottom > -70 && at.point.y < -42;
}

void ChongQiMachine::handleDrop(InteractiveObj& item) {
    // The old ball must go first: ball() finds the first child, so with two on the nozzle the new
    // one would be passed over.
    if (InteractiveObj* old = takeOff()) old->releaseSelf(this);
    item.moveInto(container_);
    BBall& fresh = item.as<SBall>()->createBBall();
    item.destroyCompletlly();
    fresh.setSmall();
    // Half its height above the nozzle, for a height of 60 that is 30. The height is read after
    // setSmall(), which changes it.
    fresh.setPosition({NOZZLE_X, BBall::NOZZLE_Y - fresh.height() / 2});
}

void ChongQiMachine::onPump(TouchEvent& press) {
    // Presses during a stroke are ignored, so strokes can't be cut short. An empty machine still
    // pumps.
    if (clickView_.currentFrame() != AT_REST) return;
    press.consume();
    if (ball()) LogApp::getInstance().logEvent("给大球打气");
    showFx("audio/yongchi/daqi.mp3");
    clickView_.play();
}

/// What comes off the nozzle, still in the holder: the ball if it is full, else its deflated form. Null if empty.
InteractiveObj* ChongQiMachine::takeOff() {
    BBall* big = ball();
    if (!big) return nullptr;
    if (big->isFullState()) {
        completeTweens(*big);  // its last growth would pull it out of the finger
        return big;
    }
    // The small ball is made from the big one, so this has to come before the big one is
    // destroyed.
    SBall& deflated = big->createSBall();
    big->destroyCompletlly();
    return &deflated;
}

void ChongQiMachine::save() {
    DropContainer::save();
    writeRecord(getAssetId(), ball() ? MachineRecord{ball()->idx, ball()->scaleX()} : MachineRecord{});
}

void ChongQiMachine::recover() {
    DropContainer::recover();
    const auto [look, scale] = readRecord<MachineRecord>(getAssetId()).value_or(MachineRecord{});
    if (look == 0) return;
    BBall& restored = BBall::create(container_, look);
    restored.setSmall();
    // Replaces the size that setSmall() gave with the stored one, and the height on the nozzle is
    // then worked out for that same scale.
    restored.setScale(scale);
    restored.setPosition({NOZZLE_X, restored.yOnNozzle(scale)});
}

}  // namespace pool
