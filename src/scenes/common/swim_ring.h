#pragma once

#include "play/holders/seat.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// A swim ring. The garden and the pool place the same three, under the same keys, so a rider floats in both.
class YongQuan final : public Seat {
public:
    YongQuan(const Symbol& art, std::string key, Rect placeArea)
        : Seat(art, {.key = std::move(key), .placeArea = placeArea, .layer = "person", .place = {0, 120}}) {}

private:
    bool accepts(const Landing& at) const override {
        const Point feet = at.in(layer()).point;
        return std::abs(feet.x) < 60 && between(feet.y, 20, 140);
    }
};

}  // namespace common
