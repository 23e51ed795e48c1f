#pragma once

#include "play/characters/animals.h"
#include "play/holders/seat.h"
#include "play/holders/surface.h"
#include "scenes/garden/vocabulary.h"

namespace garden {

/// The deck chair, in which the deer rests at first.
class TangYi final : public Seat {
public:
    explicit TangYi(const Symbol& art) : Seat(art, {.key = "huwai_tangyi", .place = {0, 50}, .defaultRider = A_DEER}) {}

private:
    bool accepts(const Landing& at) const override {
        return std::abs(at.point.x) < 50 && between(at.point.y, -90, 100);
    }
};

/// A stone for any number of characters and things. Characters slide to its middle; things stay where they are put.
class StoneSeat final : public Surface {
public:
    /// `centre` is the middle of the stone's top.
    StoneSeat(const Symbol& art, std::string key, Point centre)
        : Surface(art, {.key = std::move(key)}), centre_(centre) {}

    void handleDrop(InteractiveObj& item) override {
        setDown(item, layer(), item.isPerson() ? centre_ - item.getPointIn(*this) : Point{});
    }

private:
    bool accepts(const Landing& at) const override {
        if (at.isPerson) return std::abs(at.point.x - centre_.x) < 50 && between(at.point.y - centre_.y, -30, 50);
        return std::abs(at.centre.x - centre_.x) < 50 && between(centre_.y, at.top, at.bottom);
    }

    Point centre_;
};

}  // namespace garden
