/*
 * Carries one view of an emitter from birth to its end. The constructor draws the random values
 * and works out the change per millisecond; each tick then spends the life first and the fade-out
 * after it. Leaving the bounds in flight ends it early, without a fade.
 */
#include "play/effects/particle.h"

#include "runtime/chance.h"

namespace play {

double scatter(double value, double variance) {
    return value + (0.5 - chance()) * variance;
}

Particle::Particle(Clip& view, const ParticleConfig& config)
    : view_(view),
      config_(config),
      life_(std::max(0.0, std::trunc(scatter(config.lifespan, config.lifespanVariance)))),
      fadeLeft_(config.fadeOut) {
    const double scale = scatter(config.startScale, config.startScaleVars);
    const double endScale = config.endScale == 0 ? scale : scatter(config.endScale, config.endScaleVars);
    // A life of 0 would divide by zero; the steps then stay 0.
    if (life_ > 0) {
        alphaStep_ = (config.endAlpha - config.startAlpha) / life_;
        scaleStep_ = (endScale - scale) / life_;
    }
    const double angle = toRadians(scatter(config.emitAngle, config.emitAngleVariance));
    velocity_ = Point{std::cos(angle), std::sin(angle)} * config.speed;

    view.gotoAndStop(config.randomFrame ? static_cast<int>(std::lround(view.totalFrames() * chance())) : 1);
    view.setPosition(
        {scatter(config.emitter.x, config.emitterVariance.x), scatter(config.emitter.y, config.emitterVariance.y)});
    view.setScale(scale);
    view.setAlpha(config.startAlpha);
    view.setVisible(true);
    view.snap();
}

void Particle::tick(Millis dt) {
    if (isOver_) return;
    if (age_ < life_) {
        fly(dt);
        isOver_ = isOutOfBounds();
    } else if (fadeLeft_ > 0) {
        // fadeLeft_ starts at fadeOut, so the divisor is above 0 here. The fade counts down from 1
        // whatever endAlpha was: 100 ms into a fadeOut of 400 the alpha is 0.75.
        fadeLeft_ -= dt;
        view_.setAlpha(std::max(0.0, fadeLeft_ / config_.fadeOut));
    } else {
        isOver_ = true;
    }
}

void Particle::fly(Millis dt) {
    const double seconds = dt / 1000;
    age_ += dt;
    view_.setScale(view_.scaleX() + scaleStep_ * dt);
    view_.setAlpha(std::clamp(view_.alpha() + alphaStep_ * dt, 0.0, 1.0));
    // Moves at the old velocity, then adds gravity: from 100 upwards with a gravity of 40, half a
    // second moves it 50 and leaves 80.
    view_.setPosition(view_.position() + velocity_ * seconds);
    velocity_ += config_.gravity * seconds;
}

bool Particle::isOutOfBounds() const {
    const auto leaves = [](double place, double speed, std::optional<double> low, std::optional<double> high) {
        // Being outside is not enough: a particle born beyond a limit may still fly in. A limit
        // that is not set leaves its side open.
        return (low && place < *low && speed < 0) || (high && place > *high && speed > 0);
    };
    return leaves(view_.x(), velocity_.x, config_.minX, config_.maxX) ||
           leaves(view_.y(), velocity_.y, config_.minY, config_.maxY);
}

}  // namespace play
