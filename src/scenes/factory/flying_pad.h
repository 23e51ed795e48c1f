#pragma once

#include "core/ticker.h"
#include "play/holders/seat.h"
#include "scenes/factory/vocabulary.h"

namespace factory {

/// A flying pad, which hovers while somebody stands on it. Each shows the face of one animal, and the child who sets
/// all four on their own pads finds a book.
class SmallFlyDian final : public Seat {
public:
    SmallFlyDian(const Symbol& art, const std::string& key, int personId);

    void handleDrop(InteractiveObj& rider) override;
    bool isRight() const { return riderOf(layer()) == personId_; }

private:
    bool accepts(const Landing& at) const override;
    void onOccupied() override;
    void checkBook();
    void doTick(const TickInfo&);
    void startLeg(size_t leg);
    void land();

    Clip& curView_ = child("person");
    Clip& jet_ = curView_.child("jet");
    int personId_;

    std::optional<size_t> leg_;  // of the flight; none while it rests
    int count_ = 0;              // the ticks flown on this leg
    double speed_ = 0;           // in units per tick
};

}  // namespace factory
