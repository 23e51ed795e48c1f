#pragma once

#include "core/sound_ctrller.h"
#include "play/objects/holder.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// A basketball hoop. What is let go above its ring falls through the net, and is the scene's again.
class LanQiuJia final : public DropContainer {
public:
    explicit LanQiuJia(const Symbol& art) : DropContainer(art, {.refuses = {TYPE_PERSON}}) {
        setChildIndex(falling_, numChildren() - 2);  // behind the front of the ring
    }

    void handleDrop(InteractiveObj& item) override {
        item.moveInto(falling_);
        item.setX(0);
        item.moveByAndRelease({0, BELOW_THE_NET - Landing(item, *this).foot}, this);
        showFx("audio/bengchuang/basketball.mp3");
    }

private:
    static constexpr double BELOW_THE_NET = 167;

    bool canAcceptItem(const Landing& at) const override { return at.left > -96 && at.right < 96 && at.bottom < -19; }

    Container& falling_ = add();
};

}  // namespace factory
