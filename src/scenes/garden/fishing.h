#pragma once

#include "core/mouse_click.h"
#include "play/objects/interactive_obj.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// A fishing rod. A tap casts it, and the catch hangs on the line until it is pulled off.
/// While the garden's picture book is still to be found, that is the first thing to bite.
class DiaoYuGan final : public NormalSceneItem {
public:
    DiaoYuGan(const Symbol& art, Rect placeArea);

    void doGC() override;

private:
    void cast();
    void unhook(TouchEvent& press);

    MouseClick click_{*this, {*this, &DiaoYuGan::cast}};
    bool isThisBook_ = false;  // the book hangs on this line
};

/// The oyster among the catches. Its art stops shut and open, so a tap has only to play it on.
class Obj1 final : public InteractiveObj {
public:
    using InteractiveObj::InteractiveObj;

private:
    void handleAsClick() override {
        InteractiveObj::handleAsClick();
        play();
    }
};

}  // namespace garden
