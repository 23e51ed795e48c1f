/*
 * Ties together a character's looks, hands, posture, clothes and appetite, and decides which of
 * them gets a dropped thing. Each mood change goes through `setStatus`, which updates the face,
 * the mouth and the timer that ends passing moods. `init` must give the character its number
 * before it can be stored, because the number selects the record that `load` and `doSave` use.
 */
#include "play/characters/person.h"

#include "core/log_app.h"
#include "core/sound_ctrller.h"
#include "core/ticker.h"
#include "play/characters/person_panel.h"
#include "play/characters/person_record.h"
#include "play/characters/red_eye.h"
#include "play/objects/utils.h"
#include "runtime/log.h"

namespace play {
namespace {

constexpr Millis PASSING_MOOD_TIME = 2000;
constexpr int NAMELESS_CLOTHES = 25;
constexpr double HAND_LINE = -60;  // what ends below it goes into a hand, the rest onto the head

HolderSetup holderSetup() {
    return {.refuses = {TYPE_LUN_YI, TYPE_PERSON, TYPE_NAN_GUA_CHE, TYPE_PING_FENG, TYPE_YI_DONG_LA_JI_TONG,
                        TYPE_DAN_JIA, TYPE_BABY, TYPE_PACKAGE_CAR}};
}

}  // namespace

Person::Person(const Symbol& art)
    : InteractiveContainer(art, holderSetup(), {.type = TYPE_PERSON, .destroyable = false}) {
    // Only the picture is a rabbit here. `skin_` stays 0 until `init`, and `doSave` writes nothing
    // for 0.
    looks_.showAnimal(A_RABBIT);
    setCloth(NAMELESS_CLOTHES);
    setStatus(NORMAL);
}

Person& Person::getPerson(int animal) {
    return PersonPanel::getInstance().getPerson(animal);
}

void Person::init(std::string name) {
    // "person7" loses its first six letters and gives 7. A name without digits after them makes
    // `stoi` throw.
    const int animal = name.empty() ? A_RABBIT : std::stoi(name.substr(std::string_view("person").size()));
    // Comes before the appetite and `load`, which both read the number.
    setSkin(animal);
    if (!name.empty()) wardrobe_.dressAs(animal);
    setName(std::move(name));
    // The head's height differs by animal: y is -222 for the rabbit but -349 for the giraffe.
    hands_.topContainer().setPosition(buildOf(animal).headPoint);
    appetite_.watchForFood();
    Constant::moveListener().addListener({*this, &Person::onItemMove});
    load();
}

void Person::load() {
    if (skin_ == A_GIRAFFE) return;
    // What the record lacks, or holds damaged, stays as the character starts.
    const auto record = PersonRecord::read(skin_, {.status = status_, .outfit = wardrobe_.outfit()});
    if (!record) return;
    // Going through `setStatus` restarts the timer, so a stored `HAPPY` fades as a fresh one
    // would.
    setStatus(record->status);
    wardrobe_.wear(record->outfit);
    Utils::autoLoad(hands_.topContainer(), record->top);
    hands_.restore(Side::Left, record->left);
    hands_.restore(Side::Right, record->right);
}

void Person::doSave() {
    if (skin_ == 0 || skin_ == A_GIRAFFE) return;
    const PersonRecord record{.status = status_,
                              .outfit = wardrobe_.outfit(),
                              .top = Utils::getChildren(hands_.topContainer()),
                              .left = Utils::getChildren(hands_.hand(Side::Left)),
                              .right = Utils::getChildren(hands_.hand(Side::Right))};
    removeSceneInfo();
    record.write(skin_);
}

void Person::removeSceneInfo() {
    if (!floor()) sceneInfo.reset();
}

void Person::setSkin(int animal) {
    skin_ = animal;
    looks_.showAnimal(animal);
}

void Person::setStatus(Mood mood) {
    status_ = mood;
    looks_.showMood(mood);
    appetite_.moveMouth(mood);

    // Drops the countdown of the mood before, which would otherwise cut the new one short.
    passingMood_.cancel();
    if (mood != HAPPY && mood != TALK && mood != SAD) return;
    // `felt` starts at 0 for each mood and adds up the ticks: at 16 ms each, the 125th reaches
    // 2000 and restores `NORMAL`, which also cancels this listener.
    Ticker::getInstance().addListener({passingMood_, [this, felt = Millis{0}](const TickInfo& tick) mutable {
                                           felt += tick.dt;
                                           if (felt >= PASSING_MOOD_TIME) setStatus(NORMAL);
                                       }});
}

void Person::introSelf() {
    setStatus(TALK);
    // The sound goes by number: animal 7 plays "FX_ANIMAL_7".
    showFx(concat("FX_ANIMAL_", skin_));
}

void Person::setToNormal() {
    setRotation(0);
    posture_.relax();
    setStatus(NORMAL);
}

void Person::registerEye(RedEye& eye) {
    eye.setVisible(false);
}

void Person::doAction(ActionInfo action) {
    InteractiveContainer::doAction(action);
    switch (action) {
    case ActionInfo::AddMud:
        looks_.showMud(true);
        LogApp::getInstance().logEvent("拖拽到泥坑");
        break;
    case ActionInfo::RemoveMud: looks_.showMud(false); break;
    case ActionInfo::LangHua: looks_.splash(); break;
    case ActionInfo::InPanel:
        hideRipple();
        setToNormal();
        break;
    // A drag does all that a selection does, and swings as well.
    case ActionInfo::DragStart: posture_.startSwinging(); [[fallthrough]];
    case ActionInfo::Selected:
        setToNormal();
        // Must follow `setToNormal`, which sets the mood to `NORMAL`.
        setStatus(HAPPY);
        break;
    case ActionInfo::DragStop: posture_.stopSwinging(); [[fallthrough]];
    case ActionInfo::Released: setStatus(NORMAL); break;
    default: break;
    }
}

void Person::releaseSelf(const IDropHandler* handler) {
    InteractiveContainer::releaseSelf(handler);
    setToNormal();
}

void Person::onItemMove(const MoveCheck& move) {
    // The moved thing's bounds are taken in this character's own coordinates. Characters off the
    // stage or inside the panel do not reach.
    if (isOnStage() && !ancestor<PersonPanel>()) posture_.reachFor(move.view.boundsIn(*this));
}

// Three tests, the first that applies deciding. A hat need only touch the body box, which spans x
// from -87 to 89. A thing with a grip is judged by the grip in a wider area, so one at (120, 0) is
// accepted although it is outside the box. All else, `TYPE_SHU_CHA` included, needs its centre in
// the box.
bool Person::canAcceptItem(const Landing& at) const {
    const Rect whole = bounds();
    const Rect bodyBox{-87, whole.y, 176, whole.height};
    if (at.item.type == TYPE_HAT) return at.rect.intersects(bodyBox);
    if (const auto grip = gripPointIn(at.item, *this); grip && at.item.type != TYPE_SHU_CHA) {
        return between(grip->x, -150, 150) && between(grip->y, -250, 30);
    }
    return bodyBox.contains(at.centre);
}

void Person::handleDrop(InteractiveObj& item) {
    const Landing at(item, *this);
    // The order is the priority: each call returns true once it has taken the item, and the later
    // ones are then not tried.
    if (wardrobe_.putOn(item, at) || hands_.takeByGrip(item) || appetite_.swallow(item, at)) return;
    // y grows downwards: a bottom edge at -20 goes to the nearer hand, one at -100 onto the head.
    if (at.bottom > HAND_LINE) return hands_.takeInNearerHand(item, at.centre);
    wardrobe_.releaseHat();
    hands_.putOnHead(item);
}

}  // namespace play
