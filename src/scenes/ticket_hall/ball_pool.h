#pragma once

#include "core/mouse_click.h"
#include "play/holders/seat.h"
#include "scenes/ticket_hall/vocabulary.h"

namespace ticket_hall {

/// The water ball, for one rider. It has two pictures, standing and rolling, and its seat moves from one to the other.
class SwimPoolBall final : public Seat {
public:
    explicit SwimPoolBall(const Symbol& art);

    void doStart();
    /// It rolls on to the end of its loop.
    void doStop() { isRunning_ = false; }

private:
    bool accepts(const Landing& at) const override;
    Clip& curView() const { return *firstChild<Clip>(); }
    void showPicture(int frame);

    bool isRunning_ = false;
};

/// The bubbling pool, whose lever starts and stops the ball.
class SwimPool final : public DropContainer {
public:
    explicit SwimPool(const Symbol& art);

    void doGC() override;

private:
    void onLever();

    SwimPoolBall& ball_ = child<SwimPoolBall>("ball");
    Clip& lever_ = child("switcher");
    MouseClick click_{lever_, {*this, &SwimPool::onLever}};
};

}  // namespace ticket_hall
