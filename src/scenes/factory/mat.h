#pragma once

#include "scenes/common/bouncing_bed.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// An oval trampoline mat, which bounces what is let go with its foot on it.
class BengChuangDian final : public BouncingBed {
public:
    explicit BengChuangDian(const Symbol& art, const Eclipse& surface = {})
        : BouncingBed(art, {}, surface, LEAST_REBOUND) {}

    void save() override {
        takeKey();
        BouncingBed::save();
    }
    void recover() override {
        takeKey();
        BouncingBed::recover();
    }

private:
    static constexpr double LEAST_REBOUND = 0.5;

    bool canAcceptItem(const Landing& at) const override {
        return surface().contains(at.isPerson ? at.point : Point{at.centre.x, at.foot});
    }
    /// Mats of one size are told apart by the names that their rows give them.
    void takeKey() {
        if (getAssetId().empty()) setAssetId("bcgc_" + name());
    }
};

}  // namespace factory
