#pragma once

#include "scenes/slides/rider_places.h"

namespace slides {

/// The carousel, which turns for as long as it is in view.
///
/// To pass in front of the others and behind them, riders 1 to 3 change between the seats "p1" to "p3" and their
/// doubles "p5" to "p7", which lie higher in the art. Four seats are there at every frame, one for each rider.
class ZhuanZhuanZhuan final : public RiderPlaces {
public:
    explicit ZhuanZhuanZhuan(const Symbol& art);

private:
    bool reaches(Point point) const override { return std::abs(point.x) < 50 && between(point.y, -20, 150); }
    std::vector<Container*> placesInOrder() const override;

    Container& placeOf(const Clip& seat) const;
    std::vector<Clip*> seats() const;
    void refillSeats();

    void startTurning();
    void turn();
    void stopTurning();

    Scope turning_;
};

}  // namespace slides
