#pragma once

#include "play/characters/animals.h"
#include "play/characters/person_appetite.h"
#include "play/characters/person_hands.h"
#include "play/characters/person_posture.h"
#include "play/characters/person_wardrobe.h"
#include "play/objects/holder.h"

namespace play {

class RedEye;

/// One of the twenty animals. Each exists once for the whole run, and takes what it wears and holds wherever it goes.
class Person final : public InteractiveContainer {
public:
    using enum Animal;
    using enum Mood;

    explicit Person(const Symbol& art);

    /// The one character of that animal.
    static Person& getPerson(int animal);

    /// Makes it the animal that a name such as "person7" gives, as it was last stored. Once, by the tray.
    /// Without a name it is a bare-headed rabbit in stage clothes.
    void init(std::string name);
    /// Stores what it wears and holds. The giraffe is never stored.
    void doSave();
    /// Forgets the record that a floor kept of it, unless that floor still lists it.
    void removeSceneInfo();

    int skin() const override { return skin_; }
    void setSkin(int animal);
    int cloth() const { return wardrobe_.cloth(); }
    void setCloth(int id) { wardrobe_.setCloth(id); }
    Mood status() const { return status_; }
    /// Joy, talk and sadness pass after two seconds.
    void setStatus(Mood mood);

    /// Says hello in its own voice.
    void introSelf();
    /// Stands up straight, with its normal face.
    void setToNormal();
    void hideRipple() { looks_.hideRipple(); }

    PersonWardrobe& wardrobe() { return wardrobe_; }
    PersonHands& hands() { return hands_; }
    void registerMouth(EatMouth& mouth) { appetite_.registerMouth(mouth); }
    void registerEye(RedEye& eye);

    void doAction(ActionInfo action) override;
    void releaseSelf(const IDropHandler* handler = nullptr) override;
    void handleDrop(InteractiveObj& item) override;
    bool takesFloatingThings() const override { return true; }
    // A character outlives every scene.
    void destroy() override {}
    void doGC() override {}

private:
    bool canAcceptItem(const Landing& at) const override;
    /// It takes touches on its drawn shape only.
    Rect touchShape() const override { return {}; }

    void load();
    void onItemMove(const MoveCheck& move);

    int skin_ = 0;
    Mood status_ = NORMAL;
    Scope passingMood_;
    PersonLooks looks_{*this};
    PersonHands hands_{*this, looks_};
    PersonPosture posture_{*this, looks_, hands_};
    PersonWardrobe wardrobe_{*this, looks_};
    PersonAppetite appetite_{*this};
};

}  // namespace play
