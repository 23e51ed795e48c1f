#pragma once

#include "play/objects/interactive_obj.h"

namespace play {

/// A thing that rises to the ceiling when let go. A character holds it by its child "holder".
class FloatingProp : public InteractiveObj {
public:
    /// The name of its slot in the holder that hands it out.
    const std::string& targetName() const { return targetName_; }

    void doAction(ActionInfo action) override {
        if (action == ActionInfo::Selected) setRotation(0);
        InteractiveObj::doAction(action);
    }

protected:
    FloatingProp(const Symbol& art, const Traits& traits, std::string targetName)
        : InteractiveObj(art, traits), targetName_(std::move(targetName)) {
        gravity = -1;
    }

private:
    std::string targetName_;
};

class Bubble : public FloatingProp {
public:
    explicit Bubble(const Symbol& art, std::string targetName = {})
        : FloatingProp(art, {.type = TYPE_BUBBLE, .inHandRotation = -30}, std::move(targetName)) {}
};

/// A balloon on a string.
class BingFangBalloon : public FloatingProp {
public:
    explicit BingFangBalloon(const Symbol& art, std::string targetName = {})
        : FloatingProp(art, {.type = TYPE_BING_FANG_BALLOON}, std::move(targetName)) {}
};

}  // namespace play
