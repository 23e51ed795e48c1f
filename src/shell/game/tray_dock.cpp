/*
 * Docks the character tray over a scene, settles who sits in it, and slides the scene along with
 * it. open() reads the saved layout and completes it from what the scene holds. Panel events then
 * set a target height, and lift() runs on each tick until the scene layer reaches it; at the open
 * height, closeIfIdle() takes over the ticks. open() must precede saveAndClose(), which writes
 * under the key it set.
 */
#include "shell/game/tray_dock.h"

#include "play/characters/person.h"
#include "runtime/log.h"

namespace shell {
namespace {

using play::Person;
using play::PersonPanelInfo;

constexpr double TRAY_X = 1175;
constexpr double OPEN_LIFT = -113;
constexpr double LIFT_SPEED = 1.32;

}  // namespace

TrayDock::TrayDock(Container& storeLayer) : storeLayer_(storeLayer) {
    personPanel_.setX(TRAY_X);
    personPanel_.on(play::PERSON_PANEL_MOVE, {*this, &TrayDock::onPanelMove});
}

void TrayDock::open(std::string_view sceneKey, const play::BaseFloor& scene) {
    Container& gameLayer = *storeLayer_.parent();
    gameLayer.addChildAt(personPanel_, gameLayer.childIndex(storeLayer_) + 1);

    // The scene has the last word on who is in it, so that no record, however old or damaged, loses anybody.
    layoutKey_ = concat("personinfo_", sceneKey);
    auto layout = PersonPanelInfo::read(layoutKey_);
    std::vector<Person*> inScene;
    for (int animal = 1; animal <= play::ANIMAL_COUNT; ++animal) {
        Person& person = personPanel_.getPerson(animal);
        if (scene.holdsCharacter(person)) {
            // If the layout lists animals 1 and 3 and the scene holds only 3, then 2 is in neither
            // and is appended. Without a saved layout nothing is added here.
            inScene.push_back(&person);
        } else if (layout && std::ranges::count(layout->cur, animal, &PersonPanelInfo::Entry::view) == 0) {
            layout->cur.push_back({.view = animal});
        }
    }
    personPanel_.initWithInfo(layout, inScene);
}

void TrayDock::saveAndClose() {
    personPanel_.saveInfo().write(layoutKey_);
    personPanel_.savePerson();
    personPanel_.removeFromParent();
}

void TrayDock::onPanelMove(const ExEvent<int>& move) {
    targetLift_ = move.data < 0 ? OPEN_LIFT : 0;
    Ticker::getInstance().removeListener({*this, &TrayDock::closeIfIdle});
    Ticker::getInstance().addListener({*this, &TrayDock::lift});
}

void TrayDock::lift(const TickInfo& info) {
    const double step = LIFT_SPEED * info.dt;
    // The clamp moves by one step at most and cannot overshoot. From 0 with a dt of 16 the step is
    // 21.12, so a target of -113 gives -21.12. Within one step the result is the target itself,
    // which lets the exact comparison below succeed.
    storeLayer_.setY(std::clamp(targetLift_, storeLayer_.y() - step, storeLayer_.y() + step));
    if (storeLayer_.y() != targetLift_) return;
    Ticker::getInstance().removeListener({*this, &TrayDock::lift});
    if (targetLift_ == OPEN_LIFT) Ticker::getInstance().addListener({*this, &TrayDock::closeIfIdle});
}

void TrayDock::closeIfIdle() {
    if (personPanel_.isIdle()) personPanel_.closePanel();
}

}  // namespace shell
