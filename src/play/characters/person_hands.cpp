/*
 * Makes things children of containers at a character's shoulders and on its head, and lets them go
 * again. A thing that comes by its grip is placed by that point, one that comes to the nearer hand
 * by the centre of its picture, and either way the hand first lets go of what it held. Turning an
 * arm turns its container, so the angle and grip of what is held are then set afresh.
 */
#include "play/characters/person_hands.h"

#include "play/characters/book_in_hand.h"
#include "play/characters/person.h"
#include "play/objects/utils.h"

namespace play {
namespace {

constexpr ThingType HAND_PROPS[] = {TYPE_BUBBLE,     TYPE_OBJ_IN_HAND,    TYPE_BING_FANG_BALLOON,
                                    TYPE_SHI_LI_GUN, TYPE_SHI_LI_ZHE_YAN, TYPE_SHU_CHA};
constexpr double GRIP_REACH = 100;

/// The paw, from the shoulder.
constexpr Point gripOf(Side side) {
    return {side == Side::Left ? -24.0 : 24.0, 37};
}

constexpr ActionInfo takenInto(Side side) {
    return side == Side::Left ? ActionInfo::InLeftHand : ActionInfo::InRightHand;
}

}  // namespace

std::optional<Point> gripPointIn(const InteractiveObj& item, const DisplayObject& space) {
    if (std::ranges::find(HAND_PROPS, item.type) == std::end(HAND_PROPS)) return std::nullopt;
    return item.child<DisplayObject>("holder").localTo(space);
}

PersonHands::PersonHands(Person& person, const PersonLooks& looks)
    : person_(person),
      leftHandContainer_(person.add()),
      rightHandContainer_(person.add()),
      topContainer_(person.add()) {
    for (const Side side : {Side::Left, Side::Right}) hand(side).setPosition(looks.shoulder(side));
}

void PersonHands::turn(Side side, double angle) {
    hand(side).setRotation(angle);
    reorient(side);
}

void PersonHands::reorient(Side side) {
    const Container& holder = hand(side);
    for (InteractiveObj* item : holder.children<InteractiveObj>()) {
        // Taking off the container's angle keeps the tilt steady: with an inHandRotation of 10 and
        // the arm at 30, the left hand sets -20 and the right one -40, which come to 10 and -10
        // beside the character.
        item->setRotation((side == Side::Left ? item->inHandRotation : -item->inHandRotation) - holder.rotation());
        // The grip is read after the rotation, which has just moved it.
        if (const auto grip = gripPointIn(*item, holder)) item->setPosition(item->position() + gripOf(side) - *grip);
    }
}

bool PersonHands::takeByGrip(InteractiveObj& item) {
    const auto grip = gripPointIn(item, person_);
    for (const Side side : {Side::Left, Side::Right}) {
        // The left hand is tried first and wins when both are in reach, even if the right one is
        // nearer. A distance of exactly 100 is already too far.
        if (!grip || distance(*grip, hand(side).localTo(person_, gripOf(side))) >= GRIP_REACH) continue;
        for (InteractiveObj* held : hand(side).children<InteractiveObj>()) {
            held->setRotation(0);
            held->releaseSelf(&person_);
        }
        item.moveInto(hand(side));
        item.comeToRest();  // its grip would slip out of the paw while it shrank
        item.doAction(takenInto(side));
        reorient(side);
        return true;
    }
    return false;
}

void PersonHands::takeInNearerHand(InteractiveObj& item, Point centre) {
    // At equal distances the right hand takes it.
    const bool isLeft =
        distance(centre, leftHandContainer_.position()) < distance(centre, rightHandContainer_.position());
    const Side side = isLeft ? Side::Left : Side::Right;
    pushOut(hand(side));

    InteractiveObj& held = item.as<IBook>() ? BookInHand::standIn(item) : item;
    held.moveInto(hand(side));
    held.doAction(ActionInfo::InHand);
    // Centred once it has shrunk, or a hat, which is drawn above its origin, would slip down to the feet.
    held.setPosition(gripOf(side) - held.getValidRect(held).centre() * held.scaleX());
}

void PersonHands::putOnHead(InteractiveObj& item) {
    pushOut(topContainer_);
    item.moveInto(topContainer_);
    // Measured after the move, in the container's units, so that the thing's bottom centre lands
    // on the container's origin.
    item.setPosition(item.position() - item.getValidRect(topContainer_).bottomCentre());
}

void PersonHands::clearHead() {
    for (InteractiveObj* item : topContainer_.children<InteractiveObj>()) item->releaseSelf(&person_);
}

void PersonHands::pushOut(const Container& place) {
    for (InteractiveObj* item : place.children<InteractiveObj>()) item->moveByAndRelease({}, &person_);
}

void PersonHands::restore(Side side, const ChildRows& rows) {
    Utils::autoLoad(hand(side), rows);
    // A row has neither the size nor the angle at which its thing was held.
    for (InteractiveObj* item : hand(side).children<InteractiveObj>()) {
        // The same choice of action as when a thing is taken, and made before the grips are
        // aligned below.
        item->doAction(gripPointIn(*item, person_) ? takenInto(side) : ActionInfo::InHand);
    }
    reorient(side);
}

}  // namespace play
