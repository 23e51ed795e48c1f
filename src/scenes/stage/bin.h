#pragma once

#include "play/objects/holder.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The waste bin. What it swallows goes back to where it was first picked up, if it can.
class LaJiTong final : public DropContainer {
public:
    explicit LaJiTong(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;

private:
    bool canAcceptItem(const Landing& at) const override {
        return at.item.destroyable && std::abs(at.point.x) < 50 && between(at.point.y, -135, -43);
    }
    static void dropItem(InteractiveObj& item);
};

}  // namespace stage
