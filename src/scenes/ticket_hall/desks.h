#pragma once

#include "play/holders/surface.h"
#include "runtime/chance.h"
#include "scenes/common/asset_ids.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The tree stump among the toadstools: things stay where they are let go.
class Desk1 final : public Surface {
public:
    explicit Desk1(const Symbol& art)
        : Surface(art,
                  {.key = AssetIds::DATING_DESK, .refuses = {TYPE_PERSON}, .placeArea = Rect{-208, -126, 417, 254}}) {}

private:
    bool accepts(const Landing& at) const override {
        return at.left > -200 && at.right < 200 && between(at.bottom, -118, 7);
    }
};

/// The long left table. What is set down on the gift paper at its left end gets wrapped.
class Desk2 final : public Surface {
public:
    explicit Desk2(const Symbol& art)
        : Surface(art, {.key = AssetIds::DATING_LEFT_DESK,
                        .refuses = {TYPE_PERSON},
                        .defaults = {{"ui.common.GBox1", -301, -16.85},
                                     {"ui.dating.Toy1", 51.8, -77.8},
                                     {"ui.dating.Toy2", 223.75, -54.65},
                                     {"ui.dating.Toy3", 386.8, -74.5},
                                     {"ui.dating.Toy4", 144.8, 24},
                                     {"ui.dating.Toy5", 326.65, 22.85}}}) {}

    void handleDrop(InteractiveObj& item) override {
        if (item.parent() != &layer()) return Surface::handleDrop(item);
        // It has just come out of a box that lay here, and must not be wrapped again before the child has seen it.
        setDown(item, layer(), {0, settle({item, *this})});
    }

private:
    static constexpr double PAPER_EDGE = -27;

    bool accepts(const Landing& at) const override { return at.left > -454 && at.right < 475 && at.bottom > 10; }
    double settle(const Landing& at) const override { return at.liftTo(90); }
    void onRest(InteractiveObj& item) override {
        if (item.x() < PAPER_EDGE) item.doPack(randomInt(1, 3));
    }
};

/// The right front table: things fall onto its top and are pushed back from its edge.
class Desk3 final : public Surface {
public:
    explicit Desk3(const Symbol& art)
        : Surface(art, {.key = AssetIds::DATING_RIGHT_BOTTOM_DESK,
                        .refuses = {TYPE_PERSON},
                        .placeArea = Rect{-248, -66, 498, 131},
                        .defaults = {{"ui.common.GBox4", -89, -94}, {"ui.common.GBox5", 79, -98}}}) {}

private:
    bool accepts(const Landing& at) const override { return at.left > -235 && at.right < 232 && at.bottom > -58; }
    double settle(const Landing& at) const override { return at.foot < -58 ? at.fallTo(-58) : at.liftTo(16); }
};

}  // namespace ticket_hall
