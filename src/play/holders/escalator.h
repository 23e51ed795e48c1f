#pragma once

#include "core/ticker.h"
#include "play/floor/curves.h"
#include "play/objects/holder.h"

namespace play {

/// The way of one moving stair, in its own coordinates.
struct StairPath {
    std::vector<LineVo> lines;      ///< for a character that leaves this storey
    std::vector<LineVo> antiLines;  ///< for one that arrives from another
    int dir = 1;                    ///< how the storey's number changes
};

/// One moving stair. Its riders pass between the first part of its art and the rest.
class AutoEscalator : public Clip {
public:
    explicit AutoEscalator(const Symbol& art, StairPath path = {});

    /// Carries the character from where it is along the path, and announces it on the escalator channel.
    void handle(InteractiveObj& person);
    /// Brings the character in along the reverse path, and sets it down beside the escalator.
    void antiHandle(InteractiveObj& person);

private:
    struct Ride {
        Weak<InteractiveObj> person;
        std::vector<LineVo> way;  ///< what is still ahead
        int floor = 0;
        bool automatic = false;
    };

    void start(Ride ride);
    void onTick(const TickInfo& tick);
    void arrive(const Ride& ride);

    StairPath path_;
    Container& riders_ = add<Container>();
    std::vector<Ride> rides_;
};

/// Where an escalator takes characters and things, in its own coordinates.
struct EscalatorZones {
    double personX = 0;  ///< characters are taken left of this and below `personY`
    double personY = 0;
    double personX2 = 0;     ///< and anywhere left of this
    double personLiftY = 0;  ///< below it they ride down, otherwise up
    Point objPt1;            ///< things are taken below and left of either corner
    Point objPt2;
    double objLeft = 0;   ///< and anywhere left of this
    double objBaseX = 0;  ///< where things slide to
    double objBaseY = 0;
};

/// A pair of stairs, "down" and "up", of which one may be missing.
class BaseEscalator : public DropContainer {
public:
    explicit BaseEscalator(const Symbol& art, const EscalatorZones& zones = {});

    void handleDrop(InteractiveObj& item) override;
    /// A character arrives from another storey.
    void handleAutoPerson(InteractiveObj& person, int direction);

private:
    bool canAcceptItem(const Landing& at) const override;
    /// That stair, or the only one.
    AutoEscalator& stair(bool down) const;

    EscalatorZones zones_;
    Container& layer_ = addLayer();
};

}  // namespace play
