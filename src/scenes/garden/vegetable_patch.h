#pragma once

#include "core/mouse_click.h"
#include "play/objects/scene_item.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// The vegetable patch. A tap on its bushes grows the next crop; the rabbit pulls whichever vegetable is pressed, and
/// holds it up until it is taken.
class FrontFlower2 final : public NormalSceneItem {
public:
    explicit FrontFlower2(const Symbol& art);

private:
    void lieFallow();
    void growNextCrop();
    void pull(const TouchEvent& press);
    void handOver(TouchEvent& press);
    void startOverIfBare();

    Clip& grass_ = child("grass");
    Clip& rabbit_ = child("rabbit");
    Clip& foods_ = child("foods");
    MouseClick click_{grass_, {*this, &FrontFlower2::growNextCrop}};
};

}  // namespace garden
