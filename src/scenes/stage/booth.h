#pragma once

#include "core/mouse_click.h"
#include "play/objects/holder.h"
#include "scenes/stage/vocabulary.h"

namespace stage {

/// The curtained booth beside the stage, in which characters wait unseen for their turn.
class LianZi final : public DropContainer {
public:
    explicit LianZi(const Symbol& art);

    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

private:
    bool canAcceptItem(const Landing& at) const override {
        return isOpen() && between(at.point.x, -74, 54) && at.point.y < 328;
    }
    bool isOpen() const { return lian_.currentFrame() == 2; }
    void onClick(Clip& tapped);

    Clip& lian_ = child("lian");  // the curtain
    Clip& lamp_ = child("lamp");
    Container& inside_ = addLayer();
    MouseClick lianClick_{lian_, {*this, [this] { onClick(lian_); }}};
    MouseClick lampClick_{lamp_, {*this, [this] { onClick(lamp_); }}};
};

}  // namespace stage
