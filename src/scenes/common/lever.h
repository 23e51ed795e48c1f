#pragma once

#include "play/objects/tap_items.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// Scenery that a tap swings once. Its art stops when it is back at rest.
class Lever : public Click2Play {
public:
    using Click2Play::Click2Play;

protected:
    void handleClick() override { play(); }
};

}  // namespace common
