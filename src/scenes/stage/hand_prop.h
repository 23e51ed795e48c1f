#pragma once

#include "play/objects/interactive_obj.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The wand or the sword. A paw holds it by its "holder" point, upright in either hand.
class HandProp final : public InteractiveObj {
public:
    explicit HandProp(const Symbol& art) : InteractiveObj(art, {.type = TYPE_OBJ_IN_HAND}) {}
};

}  // namespace stage
