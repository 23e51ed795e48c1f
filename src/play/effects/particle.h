#pragma once

#include "play/effects/particle_config.h"
#include "runtime/clip.h"

namespace play {

/// `value`, give or take half of `variance`.
double scatter(double value, double variance);

/// One flight of one of an emitter's views.
class Particle {
public:
    /// Draws its lot within the configuration, which must outlive it, and shows the view at its place of birth.
    Particle(Clip& view, const ParticleConfig& config);

    void tick(Millis dt);
    bool isOver() const { return isOver_; }
    Clip& view() const { return view_; }

private:
    void fly(Millis dt);
    bool isOutOfBounds() const;

    Clip& view_;
    const ParticleConfig& config_;
    Point velocity_;
    Millis life_;
    Millis age_ = 0;
    Millis fadeLeft_;
    double alphaStep_ = 0;  // a millisecond
    double scaleStep_ = 0;
    bool isOver_ = false;
};

}  // namespace play
