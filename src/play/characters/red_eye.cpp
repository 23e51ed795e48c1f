/*
 * Fades either of two sore eyes away over half a second, and brings both back to full strength.
 */
#include "play/characters/red_eye.h"

#include "play/characters/person.h"
#include "runtime/tween.h"

namespace play {

RedEye::RedEye(const Symbol& art) : Clip(art) {
    on(ADDED_TO_STAGE, {*this, [this] {
                            if (auto* person = ancestor<Person>()) person->registerEye(*this);
                        }});
}

void RedEye::treat(bool left) {
    tween(left ? left_ : right_, 500, {.alpha = 0}, {.ease = Ease::Linear});
}

void RedEye::setSick() {
    for (Clip* eye : {&left_, &right_}) {
        // A fade still running would go on lowering the alpha after the reset.
        stopTweens(*eye);
        eye->setAlpha(1);
    }
    setVisible(true);
}

}  // namespace play
