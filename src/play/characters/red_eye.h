#pragma once

#include "play/vocabulary.h"
#include "runtime/clip.h"

namespace play {

/// Sore eyes on a face. Its character hides it as soon as it is on the display.
class RedEye final : public Clip {
public:
    explicit RedEye(const Symbol& art);

    /// Lets one eye heal.
    void treat(bool left);
    void setSick();

private:
    Clip& left_ = child("left");
    Clip& right_ = child("right");
};

}  // namespace play
