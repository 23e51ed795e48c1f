#pragma once

#include <optional>

#include "play/objects/drag.h"
#include "runtime/callback.h"

namespace play {

/// Follows the one finger that is on a thing, and tells a tap from a drag.
class Grip {
public:
    /// From the press until that finger lifts.
    bool isHeld() const { return finger_.has_value(); }

    /// Calls `drag` once the finger has stayed or moved long enough, or `tap` if it lifts before.
    void decide(const TouchEvent& press, Callback<> tap, Callback<> drag);
    /// For a drag that needs no deciding.
    void hold(int finger);
    /// The thing has gone from under the finger.
    void letGo();

private:
    std::optional<int> finger_;
    Scope holding_;
    Scope deciding_;
};

}  // namespace play
