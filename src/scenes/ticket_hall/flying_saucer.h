#pragma once

#include "core/ticker.h"
#include "play/objects/holder.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The flying saucer. It flies up and down its tower for as long as anybody rides it, and stops only at the bottom.
class FeiDie final : public DropContainer {
public:
    explicit FeiDie(const Symbol& art);

    void handleDrop(InteractiveObj& rider) override;
    void save() override;
    void recover() override;

private:
    enum class Step { Stand, SpeedUp, Move, SpeedDown };

    bool canAcceptItem(const Landing& at) const override;
    void takeOff();
    void startLeg(int direction);
    void doTick(const TickInfo& tick);
    void land();

    Clip& content_ = child("tower.content");
    Clip& riders_ = content_.child("person");
    Clip& lights_ = content_.child("die");
    const double restY_ = content_.y();  // where the art parks it, and where each flight ends

    Step step_ = Step::Stand;
    int direction_ = 0;  // of this leg, along y
    double speed_ = 0;   // in units per tick, negative upward
    double curMax_ = 0;  // the top speed of this leg
};

}  // namespace ticket_hall
