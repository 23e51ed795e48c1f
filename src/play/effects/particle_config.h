#pragma once

#include <optional>

#include "play/vocabulary.h"
#include "runtime/clock.h"
#include "runtime/geometry.h"

namespace device {
class Value;
}

namespace play {

/// How an emitter behaves. A variance is the whole width of the even spread about its value.
struct ParticleConfig {
    /// A copy in which each key of the record `given` has replaced its value. A key that means nothing is traced.
    ParticleConfig with(const device::Value& given) const;

    Point emitter;
    Point emitterVariance{10, 2};
    double emitAngle = -90;  ///< straight up
    double emitAngleVariance = 30;
    double speed = 100;    ///< units a second
    Point gravity{0, 40};  ///< units a second, each second

    Millis lifespan = 5000;
    Millis lifespanVariance = 700;
    Millis fadeOut = 0;  ///< after the life
    double startAlpha = 0.8;
    double endAlpha = 1;
    double startScale = 1;
    double startScaleVars = 0;
    double endScale = 1;  ///< 0 keeps the scale of birth
    double endScaleVars = 0;

    // A particle that flies out past one of these is over at once.
    std::optional<double> minX;
    std::optional<double> maxX;
    std::optional<double> minY;
    std::optional<double> maxY;

    int startParticles = 10;  ///< also the fewest that are alive while it emits
    int maxParticles = 50;
    Millis createInterval = 100;
    Millis createVars = 50;
    bool randomFrame = false;
};

}  // namespace play
