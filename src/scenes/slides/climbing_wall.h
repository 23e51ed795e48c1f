#pragma once

#include "play/characters/animals.h"
#include "scenes/slides/rider_places.h"

namespace slides {

/// The climbing wall, with five holds to stand on.
class PanYan final : public RiderPlaces {
public:
    explicit PanYan(const Symbol& art)
        : RiderPlaces(art, "huatipanpa_panyan", {-350, -340, 700, 730}, {0, 0, 0, 0, A_MONEKY}, {}) {
        mountPlacesIn(*this);
    }

private:
    bool reaches(Point point) const override { return std::abs(point.x) < 50 && between(point.y, -50, 40); }
};

}  // namespace slides
