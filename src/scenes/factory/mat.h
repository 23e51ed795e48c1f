#pragma once

#include "scenes/common/bouncing_bed.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// An oval trampoline mat, which bounces what is let go with its foot on it.
class BengChuangDian final : public BouncingBed {
public:
    explicit BengChuangDian(const Symbol& art, const Eclipse& surface = {})
        : BouncingBed(art, {}, surface, LEAST_REBOUND) {}

    /// Mats of one size are told apart by the names that their rows give them.
    std::string ownKey() const override { return "bcgc_" + name(); }

private:
    static constexpr double LEAST_REBOUND = 0.5;

    bool canAcceptItem(const Landing& at) const override {
        return surface().contains(at.isPerson ? at.point : Point{at.centre.x, at.foot});
    }
};

}  // namespace factory
