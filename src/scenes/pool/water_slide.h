#pragma once

#include "play/objects/holder.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The double water slide. A character let go at the top of a lane rides down it and is left in the water.
class HuaTi final : public DropContainer {
public:
    explicit HuaTi(const Symbol& art);

    void handleDrop(InteractiveObj& character) override;
    void save() override;
    void recover() override;

private:
    /// The frames of `view` are the ride. Its art stops on the first, and the last is the splash.
    struct Lane {
        Clip& view;
        Point top;
        Container& person = view.child("person");

        bool isResting() const { return view.currentFrame() == 1; }
    };

    bool canAcceptItem(const Landing& at) const override;
    const Lane& laneNearest(Point point) const;
    void splashDown(const Lane& lane);

    const Lane lanes_[2]{{child("leftView"), {-204, -78}}, {child("rightView"), {210, -85}}};
};

}  // namespace pool
