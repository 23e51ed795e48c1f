/*
 * Follows dragged food through the shared food listener and turns its distance into moods, pupil
 * positions and bites. Food dropped on the character takes the shorter way through `swallow`.
 * Moods are set on the `Person`, which calls back into `moveMouth`; the mouth itself ends the
 * chewing by setting the normal mood.
 */
#include "play/characters/person_appetite.h"

#include "core/game_data.h"
#include "core/sound_ctrller.h"
#include "play/characters/eat_mouth.h"
#include "play/characters/eye_table.h"
#include "play/characters/person.h"
#include "runtime/log.h"
#include "runtime/timers.h"

namespace play {
namespace {

constexpr double WATCHING_DISTANCE = 250;
constexpr double BITING_DISTANCE = 50;
constexpr Millis DISAPPOINTMENT_TIME = 500;  // from one character's bite until the others stop hoping

// The mouth for dragged food lies below the art's anchor; that for dropped food is fixed.
constexpr Point ANCHOR_TO_MOUTH{0, 133};
constexpr double GIRAFFE_ANCHOR_Y = -380;
constexpr Point MOUTH{1, -98};
constexpr Point GIRAFFE_MOUTH{0, -251};

/// On a point within its reach; otherwise towards it, the further out the further away it is.
Point pupilFacing(Point target, Point centre, double radius) {
    constexpr double FAR_AWAY = 500;
    const double away = distance(target, centre);
    // With a radius of 10, a target 250 away shifts the pupil by 5, and one 500 or more away by
    // the full 10.
    return away <= radius ? target : centre + (target - centre) * (radius / std::max(away, FAR_AWAY));
}

}  // namespace

PersonAppetite::PersonAppetite(Person& person) : person_(person), eatAniView_(person.child("eatAni")) {
    // Though hidden, its position still serves as the anchor for measuring dragged food.
    eatAniView_.setVisible(false);
}

void PersonAppetite::watchForFood() {
    // Puts the giraffe's mouth for dragged food at -380 + 133 = -247, close to its fixed one at
    // -251.
    if (person_.skin() == A_GIRAFFE) eatAniView_.setY(GIRAFFE_ANCHOR_Y);
    GameData::getInstance().foodListener.addListener({*this, &PersonAppetite::onFoodMove});
}

void PersonAppetite::registerMouth(EatMouth& mouth) {
    mouth_ = mouth;
}

void PersonAppetite::moveMouth(Mood mood) {
    // Until a mouth has registered, the mood changes without it.
    if (mouth_ && mood == Mood::WAIT_EAT) mouth_->wait();
    if (mouth_ && mood == Mood::EAT) mouth_->eat();
}

bool PersonAppetite::swallow(InteractiveObj& item, const Landing& at) {
    const Point mouth = person_.skin() == A_GIRAFFE ? GIRAFFE_MOUTH : MOUTH;
    // A distance of exactly 50 is already too far.
    if (!Constant::isEatable(item.type) || distance(at.centre, mouth) >= BITING_DISTANCE) return false;
    chew();
    item.reborn();
    return true;
}

void PersonAppetite::onFoodMove(const FoodMove& move) {
    const Mood mood = person_.status();
    // A chewing character is left to finish, and one in a sleeping bag has no face to show.
    if (!person_.isShown() || mood == Mood::EAT || mood == Mood::SHUI_DAI || person_.wardrobe().isTree()) return;
    const bool isWaiting = mood == Mood::WAIT_EAT;

    auto* food = move.obj ? move.obj->as<InteractiveObj>() : nullptr;
    // A move without food is what `clearFood` sends; those still waiting give up.
    if (!food) {
        if (isWaiting) eyePointTo({});
        return;
    }

    const Point centre = food->getValidRect(person_).centre();
    const double away = distance(centre, eatAniView_.position() + ANCHOR_TO_MOUTH);
    // Food 30 away is bitten, 50 to 250 away is watched, and beyond that a waiting character shuts
    // its mouth and looks away.
    if (away < BITING_DISTANCE) {
        bite(*food);
    } else if (away <= WATCHING_DISTANCE) {
        if (!isWaiting) person_.setStatus(Mood::WAIT_EAT);
        eyePointTo(person_.localToGlobal(centre));
    } else if (isWaiting) {
        if (mouth_) mouth_->reset();
        eyePointTo({});
    }
}

void PersonAppetite::bite(InteractiveObj& food) {
    // Must come before the mood is set to `EAT`, because without a point it sets `NORMAL` and
    // would end the chewing.
    eyePointTo({});
    // The biter, if still chewing by then, ignores this message.
    after(DISAPPOINTMENT_TIME, {*this, &PersonAppetite::clearFood});
    if (auto* drink = food.as<IDrinkable>()) {
        drink->doDrink();
        person_.setStatus(Mood::EAT);
    } else if (auto* morsel = food.as<IEatable>(); morsel && morsel->canEat()) {
        // Food that cannot be eaten now is left alone, and the face stays normal.
        morsel->doEat();
        chew();
    }
}

void PersonAppetite::chew() {
    showFx("FX_EAT");
    person_.setStatus(Mood::EAT);
}

void PersonAppetite::eyePointTo(std::optional<Point> point) {
    // Animals count from 1 and the table from 0, so the number must be set by now.
    const EyeGeometry& geometry = EYE_TABLE.at(person_.skin() - 1);
    Clip& eyes = person_.child(concat("eat.eye", person_.skin(), "_1"));
    eyes.gotoAndStop(1);

    const auto pupilPlace = [&](const EyeGeometry::Eye& eye) {
        // The point comes in screen coordinates and is brought into those of the eyes, where
        // centre and radius are given.
        return point ? pupilFacing(eyes.globalToLocal(*point), eye.centre, geometry.radius) : eye.rest;
    };
    eyes.child("leftBall").setPosition(pupilPlace(geometry.left));
    eyes.child("rightBall").setPosition(pupilPlace(geometry.right));
    if (point) return;
    // The eye animation, held on frame 1 while the pupils follow something, runs again only when
    // there is no target.
    eyes.play();
    person_.setStatus(Mood::NORMAL);
}

void PersonAppetite::clearFood() {
    GameData::getInstance().foodListener.notify({});
}

}  // namespace play
