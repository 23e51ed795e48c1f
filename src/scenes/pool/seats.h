#pragma once

#include "play/holders/seat.h"
#include "play/holders/surface.h"
#include "play/objects/utils.h"
#include "scenes/pool/vocabulary.h"

namespace pool {

/// A lily pad. It takes a character whose feet are let go between `minY` and `maxY`.
class HeYe final : public Seat {
public:
    HeYe(const Symbol& art, const std::string& key, double minY, double maxY, const Rect& placeArea)
        : Seat(art, {.key = key, .placeArea = placeArea}), minY_(minY), maxY_(maxY) {}

private:
    bool accepts(const Landing& at) const override {
        return std::abs(at.point.x) < 50 && between(at.point.y, minY_, maxY_);
    }

    double minY_;
    double maxY_;
};

/// A beach chair, for one character or one thing. Its name in the art tells which of the two it is.
class ShaTanYi final : public Seat {
public:
    explicit ShaTanYi(const Symbol& art) : Seat(art, {.takes = {}, .place = SEAT, .keeps = SeatSetup::Keeps::Rows}) {}

    std::string ownKey() const override { return "yongchi_" + name(); }
    void recover() override {
        const ChildRows sunbather{{"ui.base.Person", SEAT.x, SEAT.y, "Person20"}};
        Utils::loadChildren(getAssetId(), layer(), name() == "tangyi2" ? sunbather : ChildRows{});
    }

private:
    static constexpr Point SEAT{0, 70};

    bool accepts(const Landing& at) const override {
        return std::abs(at.point.x) < 150 && (at.isPerson ? between(at.point.y, -80, 80) : at.point.y < 34);
    }
    Point placeFor(const Landing& at) const override { return at.isPerson ? SEAT : Point{}; }
};

/// The lounge corner: the table under the parasol, with a beach chair on each side in its art.
class TangYi final : public Surface {
public:
    explicit TangYi(const Symbol& art)
        : Surface(
              art,
              {.key = "yongchi_tangyi", .refuses = {TYPE_PERSON}, .defaults = {{"ui.glasses.Glass8", 31.85, 45.9}}}) {}

private:
    bool accepts(const Landing& at) const override { return at.left > -110 && at.right < 110 && at.bottom < 80; }
    double settle(const Landing& at) const override { return at.fallTo(37); }
};

}  // namespace pool
