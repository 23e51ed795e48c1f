#pragma once

#include <deque>
#include <list>

#include "play/effects/particle.h"

namespace play {

/// A particle's view that wants to know when it is used again.
class IResettable {
public:
    virtual void reset() = 0;

protected:
    ~IResettable() = default;
};

/// Emits sparks, bubbles or stars from a point. All its views are made at the start and used again and again.
/// It takes itself off the display when it ends, and is not used again.
class ParticleSystem final : public Container {
public:
    static constexpr Millis ENDLESS = -1;
    /// The most views that it makes, ten times as many as it makes unless told. A configuration that asks for more, or
    /// for fewer than none, is held within this.
    static constexpr int MOST_PARTICLES = 500;

    ParticleSystem(std::string_view symbolPath, const ParticleConfig& config);

    /// Moves the place of birth of the particles to come.
    void setEmitter(Point point) { config_.emitter = point; }

    /// After `stop` it takes up emitting again, with its first duration.
    void start(Millis duration = ENDLESS);
    /// Nothing is born while it is paused, and it does not end; what is alive flies on.
    void pause(bool paused) { isPaused_ = paused; }
    /// Ends when the last particle is over, or at once.
    void stop(bool atOnce = false);
    bool isStarting() const { return isStarting_; }

private:
    void step();
    void emit();
    void topUp();
    void createParticle();
    void end();

    ParticleConfig config_;
    std::deque<Clip*> pool_;         // the hidden children
    std::list<Particle> particles_;  // oldest first
    Millis duration_ = ENDLESS;
    Millis runningTime_ = 0;
    Millis untilExtra_ = 0;
    Millis lastStamp_ = 0;
    bool isStarting_ = false;
    bool isStopped_ = false;
    bool isPaused_ = false;
    Scope stepping_;
};

}  // namespace play
