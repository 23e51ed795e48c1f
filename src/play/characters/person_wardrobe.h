#pragma once

#include "play/characters/outfit.h"
#include "play/characters/person_looks.h"
#include "play/objects/landing.h"

namespace play {

class Cloth;
class Person;

/// What a character wears. A worn hat, pair of glasses or mask is only a picture: taking it off makes a new thing.
class PersonWardrobe final : public Owner {
public:
    PersonWardrobe(Person& person, PersonLooks& looks);

    /// Fits hat and glasses to that animal's head, and puts on what it wears at first.
    void dressAs(int animal);
    Outfit outfit() const;
    void wear(const Outfit& outfit);

    int cloth() const { return clothId_; }
    void setCloth(int id);
    bool isTree() const { return treeCloth_.visible(); }

    /// Puts on a wearable that was let go in the right place, and gives back what it replaces. False otherwise.
    bool putOn(InteractiveObj& item, const Landing& at);
    /// Both give what is worn, if anything, back to the scene.
    void releaseGlass();
    void releaseHat();

private:
    void showHat(int id);
    void changeInto(Cloth& garment);
    void giveBack(InteractiveObj* thing);

    // Each takes the thing off, and gives it as a child of the character in the same place; null if none is worn.
    InteractiveObj* takeOffGlasses();
    InteractiveObj* takeOffHat();
    InteractiveObj* takeOffMask();

    Person& person_;
    PersonLooks& looks_;
    Clip& hatView_;
    Clip& hatPicture_ = hatView_.child("picture");
    Clip& glassesView_;
    Clip& mianMoView_;
    Clip& treeCloth_;
    Clip& clothEffectView_;
    int clothId_ = 0;
    std::shared_ptr<InteractiveObj> lastCloth_;  // the garment last put on, kept off the display
};

}  // namespace play
