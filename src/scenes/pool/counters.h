#pragma once

#include "play/holders/surface.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// The ball desk. The inflating machine stands at the back of its left end, so things land further forward there.
class ChongQiDesk final : public Surface {
public:
    explicit ChongQiDesk(const Symbol& art)
        : Surface(art, {.key = "yongchi_chongqidesk",
                        .refuses = {TYPE_PERSON},
                        .defaults = {{"ui.yongchi.SBall1", 8.1, -37.25}, {"ui.yongchi.SBall2", 160.85, -17.55}}}) {}

private:
    bool accepts(const Landing& at) const override { return at.left > -222 && at.right < 270 && at.bottom > -32; }
    double settle(const Landing& at) const override {
        const double line = at.right < -80 ? 28 : -23;
        return at.foot < line ? at.fallTo(line) : at.liftTo(50);
    }
};

/// The floating buffet. Things land beside the cake stand, or else in front of it.
class FoodDesk final : public Surface {
public:
    explicit FoodDesk(const Symbol& art)
        : Surface(art, {.key = "yongchi_fooddesk",
                        .placeArea = Rect{-325, 30, 640, 208},
                        .defaults = {{"ui.yongchi.Drink5", -149.6, 0.8},
                                     {"ui.yongchi.Drink6", -213.95, 49.2},
                                     {"ui.yongchi.Drink4", -90.4, 8.3},
                                     {"ui.yongchi.Cupcake1", -125.3, 78.85},
                                     {"ui.yongchi.CupCake2", -192.1, 118.75},
                                     {"ui.yongchi.Cupcake3", -73.6, 136.95},
                                     {"ui.yongchi.LHamburger", 165.9, 22.75},
                                     {"ui.yongchi.LHamburger", 208.95, 54.2},
                                     {"ui.yongchi.LHamburger", 205.95, 106.25},
                                     {"ui.yongchi.LHamburger", 147.7, 129.85}}}) {}

private:
    bool accepts(const Landing& at) const override {
        return at.left > -270 && at.right < 270 && between(at.bottom, -66, 194);
    }
    double settle(const Landing& at) const override { return at.fallTo(at.right < -55 || at.left > 126 ? 28 : 144); }
};

/// The food raft. Things land in front of its two buckets, which stand further forward towards the right.
class FoodFuBan final : public Surface {
public:
    explicit FoodFuBan(const Symbol& art)
        : Surface(art, {.key = "yongchi_foodfuban",
                        .placeArea = Rect{-214, -36, 414, 143},
                        .defaults = {{"ui.yongchi.DaMuZhi", -119.2, -16.15},
                                     {"ui.yongchi.PaoPao1", -31.1, 77.95},
                                     {"ui.yongchi.PaoPao2", -34.4, 108.95},
                                     {"ui.yongchi.PaoPao3", 9.3, 136.05}}}) {}

private:
    bool accepts(const Landing& at) const override {
        return at.left > -197 && at.right < 161 && between(at.bottom, -16, 182);
    }
    double settle(const Landing& at) const override {
        return at.fallTo(at.right < -80 ? -5 : at.right < 36 ? 50 : 110);
    }
};

/// The diving board. Its place area lies far below it, which puts it in front of the stage.
class TiaoBan final : public Surface {
public:
    explicit TiaoBan(const Symbol& art)
        : Surface(art, {.key = "yongchi_tiaoban", .placeArea = Rect{-265, 355, 457, 701}}) {}

private:
    bool accepts(const Landing& at) const override { return between(at.point.x, -250, -80) && at.bottom < 0; }
    double settle(const Landing& at) const override { return at.fallTo(-44); }
};

/// The fruit plate, which can be carried about with all that is on it.
class GuoPan final : public MovableSurface {
public:
    explicit GuoPan(const Symbol& art)
        : MovableSurface(art,
                         {.key = "yongchi_guopan",
                          .refuses = {TYPE_PERSON},
                          .defaults = {{"ui.yongchi.XiGua", -20.8, -10.7},
                                       {"ui.yongchi.XiGua", 18.25, -10.7},
                                       {"ui.yongchi.XiGua", 2.9, -0.95}}},
                         {.bottomOffset = -25, .areaRect = Rect{-60, 0, 121, 45}}) {}

private:
    bool accepts(const Landing& at) const override {
        return at.left > -60 && at.right < 60 && between(at.bottom, 3, 50);
    }
    double settle(const Landing& at) const override { return at.foot < 3 ? at.fallTo(3) : at.liftTo(40); }
};

}  // namespace pool
