#pragma once

#include "play/vocabulary.h"
#include "runtime/clip.h"

namespace play {

class Person;

/// The mouth of the eating face. Each of its two frames holds an animation, which it steps on the frame clock.
class EatMouth final : public Clip {
public:
    explicit EatMouth(const Symbol& art);

    /// Opens, and stays open.
    void wait();
    /// Chews, and then gives the character its normal face back.
    void eat();
    /// Shuts.
    void reset();

private:
    Clip& curView() const { return *firstChild<Clip>(); }
    void show(int frame);
    void startStepping();
    void step();
    void findPerson();

    Weak<Person> person_;
};

}  // namespace play
