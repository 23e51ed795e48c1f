#pragma once

#include "play/holders/surface.h"
#include "scenes/common/asset_ids.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// A building block. Things stand on its top, other blocks too, and go where it goes.
class JiMu final : public MovableSurface {
public:
    JiMu(const Symbol& art, const std::string& key)
        : MovableSurface(art, {.key = key, .refuses = {TYPE_PERSON}, .placeArea = Rect{-47, -47, 95, 95}}) {}

private:
    static constexpr double TOP = -41;

    bool accepts(const Landing& at) const override { return std::abs(at.centre.x) < 45 && between(at.bottom, TOP, 24); }
    double settle(const Landing& at) const override { return at.fallTo(TOP); }
};

/// The block tub. What is let go in its mouth falls to its bottom.
class JiMuTong final : public Surface {
public:
    explicit JiMuTong(const Symbol& art)
        : Surface(art, {.key = AssetIds::BCGC_JI_MU_TONG,
                        .refuses = {TYPE_PERSON},
                        .placeArea = Rect{-125, -145, 250, 260},
                        .layer = "container"}) {}

private:
    bool accepts(const Landing& at) const override {
        return at.left > -107 && at.right < 120 && at.bottom > -80 && at.top < -45;
    }
    double settle(const Landing& at) const override { return at.in(layer()).fallTo(170); }
};

}  // namespace factory
