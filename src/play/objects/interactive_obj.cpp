#include "play/objects/interactive_obj.h"

#include "core/sound_ctrller.h"
#include "runtime/chance.h"
#include "runtime/log.h"
#include "runtime/tween.h"

// How a thing is held and how it travels. How it is used up and wrapped is in interactive_obj_fate.cpp.

namespace play {
namespace {

constexpr Millis GROWING_TIME = 200;

}  // namespace

InteractiveObj::InteractiveObj(const Symbol& art, const Traits& traits)
    : SceneItem(art),
      Traits(traits),
      clickSound_(concat("FX_CLICK", randomInt(1, 4))),
      waterWaveView_(findChild<DisplayObject>("waterWave")) {
    if (waterWaveView_) waterWaveView_->setVisible(false);
    on(TOUCH_DOWN, {touchable_, [this](TouchEvent& press) { isHeld() ? press.consume() : onDown(press); }});
    once(ADDED_TO_STAGE, {*this, &InteractiveObj::drawShape});
    everyFrame({stepping_, [this] { handleEnterFrame(); }});
}

Rect InteractiveObj::getValidRect(const DisplayObject& container) const {
    if (&container == this) return validRect();
    const Rect inParent = validRect().moved(position());
    const Container* space = parent() ? parent() : culledFrom(*this);
    if (!space) return inParent;
    const Matrix matrix = matrixBetween(*space, container);
    return Rect::spanning(matrix.apply(inParent.topLeft()), matrix.apply(inParent.bottomRight()));
}

Point InteractiveObj::getPointIn(const DisplayObject& container) const {
    return parent() == &container ? position() : matrixBetween(*this, container).apply(Point{});
}

void InteractiveObj::moveInto(Container& container) {
    setPosition(getPointIn(container));
    leaveFloor();
    container.addChild(*this);
}

void InteractiveObj::leaveFloor() {
    if (IFloor* ground = floor()) ground->removeItem(*this);
}

DisplayObject::Pick InteractiveObj::pickContent(Point point) {
    // What it holds comes first, so the top of a tower can be taken off.
    const Pick drawn = SceneItem::pickContent(point);
    return drawn.taker || !touchShape_.contains(point) ? drawn : Pick{true, this};
}

void InteractiveObj::onDown(TouchEvent& press) {
    press.consume();
    showFx(clickSound_);
    createBornInfo();
    holdUp();
    unhandledTouch_ = {this, press.id, press.point, parent()->globalToLocal(press.point)};
    doAction(ActionInfo::Selected);
    grip_.decide(press, {*this, &InteractiveObj::onTap}, {*this, &InteractiveObj::handleAsDrag});
}

/// Whoever sent it on its way must not take it from under the finger when it would have arrived.
void InteractiveObj::holdUp() {
    if (isMoving() || moveCompleteCallback_) heldUp_ = Journey{motion_, std::exchange(moveCompleteCallback_, {})};
    motion_.halt();
}

void InteractiveObj::onTap() {
    handleAsClick();
    // Unless the tap itself has sent it somewhere, it goes on from where it was stopped.
    auto journey = std::exchange(heldUp_, {});
    if (!journey || !parent()) return;
    motion_ = journey->motion;
    motion_.standStill();
    moveCompleteCallback_ = std::move(journey->then);
}

void InteractiveObj::handleAsClick() {
    doAction(ActionInfo::Released);
}

void InteractiveObj::handleAsDrag() {
    startDrag(unhandledTouch_.touchedId, unhandledTouch_.curPoint);
}

void InteractiveObj::prepare4Drag(TouchEvent& press, std::optional<Point> screenPoint) {
    press.consume();
    startDrag(press.id, screenPoint.value_or(press.point));
    showFx(clickSound_);
}

void InteractiveObj::startDrag(int finger, Point screenPoint) {
    if (!isOnStage()) return doAction(ActionInfo::Released);  // it was taken away while the finger rested on it
    forgetJourney();
    setOut();
    grip_.hold(finger);
    bubble(DRAG_START, TouchedPointItem{this, finger, screenPoint, parent()->globalToLocal(screenPoint)});
}

void InteractiveObj::doAction(ActionInfo action) {
    switch (action) {
    case ActionInfo::Selected:
        motion_.clear();
        tween(*this, GROWING_TIME, {.scale = selectedScale, .rotation = 0});
        break;
    case ActionInfo::Released:
    case ActionInfo::DragStop:
        motion_.halt();
        if (isTweening(*this, Tweened::Rotation)) {  // straight at once: whoever takes it next may turn it
            stopTweens(*this, Tweened::Rotation);
            setRotation(0);
        }
        tween(*this, GROWING_TIME, {.scale = 1});
        break;
    case ActionInfo::InHand:
        stopTweens(*this, Tweened::Scale);
        setScale(std::min(1.0, inHandLimit / validRect().width));
        break;
    default: break;
    }
}

void InteractiveObj::moveTo(Point target, Callback<> then) {
    setOut();
    heldUp_.reset();
    thrownOffAt_.reset();
    moveCompleteCallback_ = std::move(then);
    motion_.add(position(), target);
}

void InteractiveObj::forgetJourney() {
    motion_.halt();
    moveCompleteCallback_ = {};
    heldUp_.reset();
    thrownOffAt_.reset();
}

void InteractiveObj::comeToRest() {
    forgetJourney();
    stopTweens(*this);
    setPose({position()});
}

void InteractiveObj::releaseSelf(const IDropHandler* handler) {
    setOut();
    Container* layer = culledFrom(*this);
    DisplayObject& sender = layer ? static_cast<DisplayObject&>(*layer) : *this;
    if (sender.isOnStage()) {
        // A thing thrown off is let go as it sets out, however long its way takes.
        sender.bubble(DRAG_DROP, TouchedPointItem{this}, handler, std::exchange(thrownOffAt_, {}).value_or(now()));
    } else if (parent()) {
        // A game or a book hides the scene: try again until it is back.
        moveCompleteCallback_ = {*this, [this, handler] { InteractiveObj::releaseSelf(handler); }};
    }
}

void InteractiveObj::moveToAndRelease(Point target, const IDropHandler* handler) {
    stopMove();
    moveTo(target, {*this, [this, handler] { releaseSelf(handler); }});
    thrownOffAt_ = now();
}

void InteractiveObj::moveByAndRelease(Point offset, const IDropHandler* handler) {
    moveToAndRelease(position() + offset, handler);
}

void InteractiveObj::handleEnterFrame() {
    const Millis dt = now() - std::exchange(lastStamp_, now());
    if (waterWaveView_ && parent()) followWater();
    if (dt <= 0) return;
    if (isMoving()) setPosition(motion_.step(position(), dt, gravity));
    if (!isMoving() && moveCompleteCallback_) std::exchange(moveCompleteCallback_, {})();
}

void InteractiveObj::followWater() {
    const IFloor* ground = floor();
    const bool inWater = ground && ground->isWater(position());
    if (inWater && isPerson()) doAction(ActionInfo::RemoveMud);
    // Only what comes into the water splashes: a thing found lying in it, when it is made or comes into view, does not.
    if (inWater && wasInWater_ == false) showFx("audio/yongchi/inwater.mp3");
    wasInWater_ = inWater;
    waterWaveView_->setVisible(inWater);
}

}  // namespace play
