/*
 * Dresses a character by setting frames and visibility on the clips of its art, and turns those
 * pictures back into things when they come off. Putting on a hat, glasses or mask destroys the
 * thing and shows its picture; a press on the picture, or a replacement, creates a new one.
 * Garments differ: the one last put on is kept as an object and handed back itself. What is
 * replaced falls beside the feet, while what is pressed goes straight into a drag.
 */
#include "play/characters/person_wardrobe.h"

#include "core/sound_ctrller.h"
#include "play/characters/person.h"
#include "play/objects/wearables.h"
#include "runtime/library.h"

namespace play {
namespace {

constexpr Point FACE_POINT{-5, -132};
constexpr double MASK_REACH = 80;
constexpr double HEAD_DEPTH = 100;  // hats and glasses let go further below their places are carried, not worn
constexpr Point GARMENT_FALL{-50, 60};
constexpr double IN_FRONT = 10;  // below the feet, so that what falls there lies in front of them

}  // namespace

PersonWardrobe::PersonWardrobe(Person& person, PersonLooks& looks)
    : person_(person),
      looks_(looks),
      hatView_(person.child("hat")),
      glassesView_(person.child("glasses")),
      mianMoView_(person.child("mianMo")),
      treeCloth_(person.child("treeSkin")),
      clothEffectView_(person.child("clothEffect")) {
    // Rests on its last frame until a change of clothes plays it.
    clothEffectView_.gotoAndStop(clothEffectView_.totalFrames());
    showHat(Hat::NONE);
    glassesView_.gotoAndStop(Glass::NONE);
    mianMoView_.setVisible(false);

    // Hooks a press on a worn picture to the method that takes it off. The new thing gets the same
    // press, so a single touch both removes and drags it.
    const auto pullsOff = [this](Clip& part, InteractiveObj* (PersonWardrobe::*takeOff)(), bool clicks) {
        part.setTakesChildrensTouches(true);
        part.on(TOUCH_DOWN, {*this, [=, this](TouchEvent& press) {
                                 InteractiveObj* thing = (this->*takeOff)();
                                 if (!thing) return;
                                 if (clicks) showFx("FX_CLICK");
                                 thing->prepare4Drag(press);
                             }});
    };
    pullsOff(glassesView_, &PersonWardrobe::takeOffGlasses, true);
    pullsOff(hatView_, &PersonWardrobe::takeOffHat, true);
    pullsOff(mianMoView_, &PersonWardrobe::takeOffMask, false);
}

void PersonWardrobe::dressAs(int animal) {
    const AnimalBuild& build = buildOf(animal);
    glassesView_.setPosition(build.glassesPlace);
    hatView_.setPose(build.hatPlace);
    hatPicture_.setPosition(build.hatNudge);
    // Mask and tree are not named here and take the defaults of Outfit. A build whose first hat or
    // glasses is 0 means none.
    wear({.cloth = animal,
          .hat = build.firstHat ? build.firstHat : Hat::NONE,
          .glass = build.firstGlasses ? build.firstGlasses : Glass::NONE});
}

Outfit PersonWardrobe::outfit() const {
    return {clothId_, hatView_.currentFrame(), glassesView_.currentFrame(), mianMoView_.visible(), isTree()};
}

void PersonWardrobe::wear(const Outfit& outfit) {
    setCloth(outfit.cloth);
    showHat(outfit.hat);
    glassesView_.gotoAndStop(outfit.glass);
    mianMoView_.setVisible(outfit.mianmo);
    // Comes after setCloth, which sets the tree's visibility from the garment, so the stored value
    // has the last word.
    treeCloth_.setVisible(outfit.tree);
}

void PersonWardrobe::setCloth(int id) {
    // Ids run from 1 to Cloth::NONE: 0 becomes 1, and anything above becomes NONE.
    clothId_ = std::clamp(id, 1, Cloth::NONE);
    looks_.showClothes(clothId_);
    treeCloth_.setVisible(clothId_ == Cloth::TREE);
}

void PersonWardrobe::showHat(int id) {
    hatView_.gotoAndStop(id);
    // The picture is a separate clip inside the hat and has to follow its frame.
    hatPicture_.gotoAndStop(id);
}

bool PersonWardrobe::putOn(InteractiveObj& item, const Landing& at) {
    // A garment is accepted wherever it was let go. It returns early because the object is kept,
    // while the things below are destroyed once their picture shows.
    if (auto* garment = item.as<Cloth>()) {
        changeInto(*garment);
        return true;
    }

    if (item.type == TYPE_HAT && isTree()) {
        item.moveInto(person_);  // a tree wears no hat: it shakes it off
        giveBack(&item);
        return true;
    }
    if (item.type == TYPE_MIAN_MO && distance(at.point, FACE_POINT) < MASK_REACH) {
        // The old mask comes off before the new one is shown, as taking it off hides the picture.
        giveBack(takeOffMask());
        mianMoView_.setVisible(true);
    } else if (const auto* glasses = item.as<Glass>(); glasses && at.centre.y < glassesView_.y() + HEAD_DEPTH) {
        // The old pair must go first: its id is read from the frame that the next line overwrites.
        releaseGlass();
        glassesView_.gotoAndStop(glasses->glassId());
    } else if (const auto* hat = item.as<Hat>(); hat && at.centre.y < hatView_.y() + HEAD_DEPTH) {
        releaseHat();
        // A worn hat and a thing carried on the head do not go together, so the latter falls.
        person_.hands().clearHead();
        showHat(hat->hatId());
    } else {
        return false;
    }
    item.destroyCompletlly();
    return true;
}

void PersonWardrobe::changeInto(Cloth& garment) {
    const Point chest = person_.child("clothes").position();
    InteractiveObj* old = lastCloth_.get();
    // Clothes worn from the start or from a record have no object yet, so one is made from the id.
    // For the tree and for no clothes nothing is made.
    if (!old && clothId_ != Cloth::TREE && clothId_ != Cloth::NONE) old = &Cloth::create(person_, clothId_);
    if (old) {
        // Joins the display before lastCloth_ is replaced below, as that pointer may be the last
        // owner of the old garment.
        person_.addChild(*old);
        old->setPosition(chest);
        old->moveByAndRelease(GARMENT_FALL, &person_);
    }

    // Taken before the garment leaves its parent, which may otherwise hold the last reference to
    // it.
    lastCloth_ = std::static_pointer_cast<InteractiveObj>(garment.shared_from_this());
    garment.removeFromParent();
    setCloth(garment.clothId());
    showFx("FX_DRESS");
    clothEffectView_.playOnce();
    person_.setStatus(Mood::NORMAL);
}

void PersonWardrobe::releaseGlass() {
    giveBack(takeOffGlasses());
}

void PersonWardrobe::releaseHat() {
    giveBack(takeOffHat());
}

/// It falls out beside the feet, as a garment does, and lies in front of them, where it is seen and can be taken again.
void PersonWardrobe::giveBack(InteractiveObj* thing) {
    if (!thing) return;
    // With the feet at 0 and the thing's lower edge at -100 the fall is 0 + 10 + 100 = 110. Where
    // the thing already lies lower than that, the result is negative and becomes 0 below, so it is
    // not lifted.
    const double fall = person_.getPlaceArea().bottom() + IN_FRONT - thing->getValidRect(person_).bottom();
    thing->moveByAndRelease({GARMENT_FALL.x, std::max(fall, 0.0)}, &person_);
}

InteractiveObj* PersonWardrobe::takeOffGlasses() {
    // The last frame stands for wearing none.
    if (glassesView_.isOnLastFrame()) return nullptr;
    Glass& glasses = Glass::create(person_, glassesView_.currentFrame());
    glasses.setPosition(glassesView_.position());
    glassesView_.gotoAndStop(Glass::NONE);
    return &glasses;
}

InteractiveObj* PersonWardrobe::takeOffHat() {
    if (hatView_.isOnLastFrame()) return nullptr;
    // Made from the frame while it still shows the hat; showHat then clears it.
    Hat& hat = Hat::createHat(person_, hatView_.currentFrame());
    hat.setPosition(hatView_.position());
    showHat(Hat::NONE);
    return &hat;
}

InteractiveObj* PersonWardrobe::takeOffMask() {
    if (!mianMoView_.visible()) return nullptr;
    mianMoView_.setVisible(false);
    const auto mask = library().create<InteractiveObj>("ui.juesebanyan.MianMo");
    if (!mask) return nullptr;
    mask->setPosition(mianMoView_.position());
    // Makes the character an owner of the mask, which would otherwise be destroyed with the local
    // pointer on return.
    person_.addChild(*mask);
    return mask.get();
}

}  // namespace play
