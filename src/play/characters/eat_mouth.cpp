/*
 * Steps the mouth's inner animations by the shared ticker and reports to the character when
 * chewing ends. On reaching the stage it registers itself with the `Person` above it, whose mood
 * changes then drive it.
 */
#include "play/characters/eat_mouth.h"

#include "core/ticker.h"
#include "play/characters/person.h"

namespace play {
namespace {

constexpr int WAITING = 1;
constexpr int EATING = 2;

}  // namespace

EatMouth::EatMouth(const Symbol& art) : Clip(art) {
    show(WAITING);
    on(ADDED_TO_STAGE, {*this, &EatMouth::findPerson});
}

void EatMouth::wait() {
    show(WAITING);
    // A mouth that is already fully open needs no more steps.
    if (!curView().isOnLastFrame()) startStepping();
}

void EatMouth::eat() {
    show(EATING);
    curView().gotoAndStop(1);
    startStepping();
}

void EatMouth::reset() {
    show(WAITING);
    curView().gotoAndStop(1);
}

void EatMouth::show(int frame) {
    gotoAndStop(frame);
    // The inner clip must not run by itself, since `step` advances it.
    curView().stop();
}

void EatMouth::startStepping() {
    core::Ticker::getInstance().addListener({*this, &EatMouth::step});
}

void EatMouth::step() {
    if (!curView().isOnLastFrame()) return curView().nextFrame();
    // A waiting mouth rests on its last frame; only chewing goes on to finish.
    if (currentFrame() != EATING) return;
    core::Ticker::getInstance().removeListener({*this, &EatMouth::step});
    show(WAITING);
    // `NORMAL` moves no mouth, so this does not lead back here.
    if (person_) person_->setStatus(Mood::NORMAL);
}

void EatMouth::findPerson() {
    person_ = ancestor<Person>();
    if (person_) person_->registerMouth(*this);
}

}  // namespace play
