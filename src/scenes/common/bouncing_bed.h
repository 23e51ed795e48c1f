#pragma once

#include "core/ticker.h"
#include "play/floor/curves.h"
#include "play/objects/holder.h"
#include "scenes/common/vocabulary.h"

namespace common {

/// A trampoline: whatever is dropped on it bounces for as long as it stays, and goes on bouncing at the next visit.
/// A bed says only where it takes things.
class BouncingBed : public DropContainer {
public:
    void handleDrop(InteractiveObj& item) override;
    void save() override;
    void recover() override;

protected:
    /// Each thing gets a rebound speed of its own, from `leastRebound` to 1 more, in units per ms.
    BouncingBed(const Symbol& art, const HolderSetup& setup, const Eclipse& surface, double leastRebound);

    const Eclipse& surface() const { return surface_; }

private:
    /// Speeds are in units per ms, negative upward.
    struct Bouncer {
        Weak<InteractiveObj> view;
        double ty;  ///< its y when it touches the surface
        double speed;
        double maxSpeed;
    };

    void bounce(const Bouncer& bouncer);
    void forgetTheGone();
    void catchTheReborn();
    void doTick(const TickInfo& tick);
    bool isInView() const;

    Clip& sheet_ = child("sheet");  // sags and springs back at every landing
    Container& layer_ = addLayer();
    Eclipse surface_;
    double leastRebound_;
    std::vector<Bouncer> moving_;
};

}  // namespace common
