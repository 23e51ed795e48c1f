#pragma once

#include "play/floor/base_floor.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// The fishing garden by the river. Its puddles make a character muddy, and the river washes it again.
class HuWai final : public Store {
public:
    explicit HuWai(const Symbol& art);

    void putItem(SceneItem& item, Point point) override;
    bool isWater(Point point) const override;
};

}  // namespace garden
