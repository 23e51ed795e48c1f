#pragma once

#include "play/holders/seat.h"
#include "scenes/common/asset_ids.h"
#include "scenes/common/bouncing_bed.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// A toadstool for one character or one thing.
class MushroomChair final : public Seat {
public:
    MushroomChair(const Symbol& art, const std::string& key)
        : Seat(art, {.key = key,
                     .takes = {},
                     .placeArea = Rect{-100, -82, 201, 164},
                     .place = {0, 50},
                     .keeps = SeatSetup::Keeps::Rows}) {}

private:
    bool accepts(const Landing& at) const override {
        if (at.isPerson) return std::abs(at.point.x) < 80 && between(at.point.y, -77, 73);
        return std::abs(at.centre.x) < 80 && between(at.bottom, -77, 10);
    }
};

/// The trampoline on the octopus's head. It catches whatever is let go above it.
class BengChuang final : public BouncingBed {
public:
    explicit BengChuang(const Symbol& art)
        : BouncingBed(art, {.key = AssetIds::DATING_BENG_CHUANG, .placeArea = Rect{-264, -142, 520, 88}},
                      Eclipse{{-3, -86}, 174, 36}, 1) {}

private:
    bool canAcceptItem(const Landing& at) const override { return at.left > -180 && at.right < 180 && at.bottom < -51; }
};

}  // namespace ticket_hall
