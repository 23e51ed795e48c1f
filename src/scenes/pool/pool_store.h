#pragma once

#include "play/floor/base_floor.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The swimming pool: a tropical water park.
class YongChiStore final : public Store {
public:
    explicit YongChiStore(const Symbol& art);

    bool isWater(Point point) const override;
};

}  // namespace pool
