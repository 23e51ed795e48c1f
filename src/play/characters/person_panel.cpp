/*
 * Runs a tray that slides between two heights, with its characters in a row that is laid out again
 * whenever its members or the screen change. A tap on the button starts a slide, and the button's
 * frame, which changes when the slide ends, is the one record of whether the tray is open.
 * Characters stand while it is open and duck by their own height while it is closed. One let go
 * over the open tray joins the row, and one that is pulled out leaves it and starts a drag.
 */
#include "play/characters/person_panel.h"

#include "core/log_app.h"
#include "core/screen_solution.h"
#include "core/sound_ctrller.h"
#include "play/characters/person.h"
#include "runtime/chance.h"
#include "runtime/library.h"
#include "runtime/log.h"
#include "runtime/tween.h"
#include "services/admob_controller.h"

namespace play {
namespace {

constexpr int CLOSED = 1;  // the button's frames
constexpr int OPEN = 2;
constexpr double HIDE_Y = 1220;
constexpr double SHOW_Y = 1087;
constexpr double STANDING_Y = 352;  // in the row
constexpr double HIGHEST_DROP = -80;
constexpr Millis IDLE_TIME = 10'000;
constexpr int AFTER_THE_LAYERS = 6;  // a priority: the layer that it lies in must have been fitted first
constexpr int TAPS_PER_INTERSTITIAL = 4;

// A character 200 units high ducks to 352 + 200 = 552.
double duckedY(const Person& person) {
    return STANDING_Y + person.height();
}

}  // namespace

PersonPanel& PersonPanel::getInstance() {
    // The flag is set before the characters are initialised, so a nested call from one of them
    // gets the tray at once instead of starting the loop again.
    auto& tray = Launch::current().instance<PersonPanel>();
    // Not in the constructor: what a character holds may ask for another character, its rider, as it is restored.
    if (!std::exchange(tray.isCast_, true)) {
        for (int animal = 1; animal <= ANIMAL_COUNT; ++animal) tray.getPerson(animal).init(concat("person", animal));
    }
    return tray;
}

PersonPanel::PersonPanel() : Clip(symbol("PersonPanel")) {
    std::generate_n(std::back_inserter(personRefs_), ANIMAL_COUNT,
                    [] { return make<Person>(symbol("ui.base.SmallPerson")); });
    setY(HIDE_Y);
    btn_.gotoAndStop(CLOSED);
    btn_.setTakesChildrensTouches(true);
    btn_.on(TOUCH_TAP, {*this, &PersonPanel::onButton});
    personList_.setVisible(false);
    personList_.setTakesChildrensTouches(true);
    on(ADDED_TO_STAGE, {*this, &PersonPanel::fitToScreen});
    ScreenSolution::getInstance().addListener({*this, &PersonPanel::fitToScreen}, AFTER_THE_LAYERS);
}

// Animals count from 1 and the vector from 0, so animal 20 is at index 19. A number outside 1 to
// 20 makes `at` throw.
Person& PersonPanel::getPerson(int animal) {
    Person& person = *personRefs_.at(animal - 1);
    person.hideRipple();
    return person;
}

void PersonPanel::savePerson() {
    for (const auto& person : personRefs_) person->doSave();
}

void PersonPanel::fitToScreen() {
    if (!isOnStage()) return;
    const Rect screen = ScreenSolution::getInstance().getViewport(*this);
    personList_.setX(screen.left());
    row_.setScreenWidth(screen.width);
    // The row is laid out in the order of its children, which those dropped into it have upset.
    auto inRow = personList_.children();
    // Moving the children to the end one after another, in order of x, leaves them in that order.
    // The sort is stable, so those that share an x keep their places.
    std::ranges::stable_sort(inRow, {}, &DisplayObject::x);
    for (DisplayObject* person : inRow) personList_.setChildIndex(*person, personList_.numChildren() - 1);
    layOutSoon();
}

// Puts the tray back to closed and empty before it admits anyone, so that nothing of the former
// scene carries over.
void PersonPanel::initWithInfo(const std::optional<PersonPanelInfo>& info, const std::vector<Person*>& leftOut) {
    touches_.cancel();
    // A slide still under way would otherwise go on moving the tray and change the button's frame
    // after the reset.
    stopTweens(*this);
    btn_.gotoAndStop(CLOSED);
    setY(HIDE_Y);
    row_.layOut({});
    // A bob still running would overwrite the height that is set below.
    for (const Person* person : personList_.children<Person>()) stopTweens(*person, Tweened::Y);
    personList_.removeChildren();

    const auto admit = [&](int animal, double x) {
        Person& person = getPerson(animal);
        // Applies to stored entries as well, so a layout that names the giraffe or someone in
        // `leftOut` does not bring them in.
        if (animal == A_GIRAFFE || std::ranges::find(leftOut, &person) != leftOut.end()) return;
        person.comeToRest();
        person.setVisible(true);
        person.doAction(ActionInfo::InPanel);
        person.moveInto(personList_);
        // The stored x decides the order, but the stored y is not used: everyone starts ducked, as
        // the tray is closed.
        person.setPosition({x, duckedY(person)});
    };
    if (info) {
        for (const auto& entry : info->cur) admit(entry.view, entry.x);
    } else {
        for (int animal = 1; animal <= ANIMAL_COUNT; ++animal) admit(animal, 0);
        Person& rabbit = getPerson(A_RABBIT);
        // With nobody left out there are 19 children, and 19 / 2 = 9 is the middle index. The
        // check is needed because the rabbit may be in `leftOut`.
        if (rabbit.parent() == &personList_) personList_.setChildIndex(rabbit, personList_.numChildren() / 2);
    }
    layOutSoon();
}

void PersonPanel::layOutSoon() {
    awaitingLayout_.cancel();
    // Cancelling first merges several requests into one, and layOut cancels the scope again, so
    // the callback runs for a single frame.
    everyFrame({awaitingLayout_, [this] { layOut(); }});
}

void PersonPanel::layOut() {
    awaitingLayout_.cancel();
    for (Person* person : personList_.children<Person>()) person->setY(isOpen() ? STANDING_Y : duckedY(*person));
    row_.layOut(personList_.children());
    personList_.setVisible(true);
}

PersonPanelInfo PersonPanel::saveInfo() {
    closePanel();
    PersonPanelInfo info;
    for (const Person* person : personList_.children<Person>()) {
        info.cur.push_back({person->skin(), person->x(), person->y()});
    }
    // Children are not kept in order of x, since one dropped into the row becomes the last child
    // wherever it lands.
    std::ranges::stable_sort(info.cur, {}, &PersonPanelInfo::Entry::x);
    return info;
}

Rect PersonPanel::closedButtonArea() const {
    // Uses the closed height instead of the present y, so the answer is the same while the tray is
    // open or sliding.
    return btn_.boundsIn(*this).moved({x(), HIDE_Y});  // it is never scaled
}

bool PersonPanel::handlePerson(Person& person, bool forced) {
    if (person.skin() == A_GIRAFFE) return false;  // it is never stored, and would be lost with the tray's layout
    // Heights are in the tray's units, where smaller is higher: a character let go at -80 is
    // taken, one at -81 is not.
    if (!forced && (!isOpen() || person.getPointIn(*this).y < HIGHEST_DROP)) return false;
    // Leaves the row before it is inserted, so a character that is already in it is not entered
    // twice.
    row_.remove(person);
    person.doAction(ActionInfo::InPanel);
    person.moveInto(personList_);
    person.setY(STANDING_Y);
    row_.insert(person);
    return true;
}

void PersonPanel::pullOut(const TouchedPointItem& touch) {
    Person& person = *touch.view->as<Person>();
    // A bob under way would pull against the drag.
    stopTweens(person, Tweened::Y);
    row_.remove(person);
    person.startDrag(touch.touchedId, touch.curPoint);
    person.introSelf();
}

bool PersonPanel::isOpen() const {
    return btn_.currentFrame() == OPEN;
}

bool PersonPanel::isIdle() const {
    return now() - touches_.lastActive() > IDLE_TIME;
}

void PersonPanel::onButton() {
    // Finishing a running slide first settles the button's frame, so the test at the end sees
    // where the tray was heading and turns it back.
    completeTweens(*this);
    touches_.noteActivity();
    LogApp::getInstance().logEvent("人物版式按钮");
    // Comes on the fourth tap, the eighth and so on, counting both opening and closing.
    if (++clickCount_ % TAPS_PER_INTERSTITIAL == 0) services::AdmobController::getInstance().showInter();
    isOpen() ? closePanel() : openPanel();
}

void PersonPanel::openPanel() {
    showFx("FX_OPEN_PANEL");
    bobCharacters(true);
    dispatch(PERSON_PANEL_MOVE, -1);
    tween(*this, 100, {.y = SHOW_Y}, {.then = {*this, [this] { btn_.gotoAndStop(OPEN); }}});
}

void PersonPanel::closePanel() {
    if (!isOpen()) return;
    showFx("FX_CLOSE_PANEL");
    bobCharacters(false);
    tween(*this, 300, {.y = HIDE_Y}, {.then = {*this, [this] { btn_.gotoAndStop(CLOSED); }}});
    dispatch(PERSON_PANEL_MOVE, 1);
}

void PersonPanel::bobCharacters(bool up) {
    for (Person* person : personList_.children<Person>()) {
        // Jumps to the end of an earlier bob, so that two of them never pull at the same y.
        completeTweens(*person, Tweened::Y);
        tween(*person, 200, {.y = up ? STANDING_Y : duckedY(*person)}, {.delay = randomBetween(0, 200)});
    }
}

}  // namespace play
