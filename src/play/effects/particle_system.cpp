/*
 * Runs an emitter on a fixed set of views, all made in the constructor. A view goes from the pool
 * to a particle at birth and back when the particle is over. start makes the first batch and hooks
 * step to the frames; step emits, moves what is alive and, once the emitter is stopped and empty,
 * takes everything apart.
 */
#include "play/effects/particle_system.h"

#include "runtime/library.h"
#include "runtime/log.h"

namespace play {
namespace {

/// Holds a count within what the emitter can draw, and says so when it had to.
void bound(int& count, std::string_view key, int most) {
    const int held = std::clamp(count, 0, most);
    if (held != count) warn("ParticleSystem", "\"", key, "\" is held at ", held, " in place of ", count);
    count = held;
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view symbolPath, const ParticleConfig& config) : config_(config) {
    // Must come first, as this count is the upper limit for startParticles below.
    bound(config_.maxParticles, "maxParticles", MOST_PARTICLES);
    if (config_.startParticles >= config_.maxParticles) {
        // Leaves some views for the extras: with 10 for both counts, 6 are born at the start.
        config_.startParticles = static_cast<int>(config_.maxParticles * 0.6);
    }
    bound(config_.startParticles, "startParticles", config_.maxParticles);
    for (int count = 0; count < config_.maxParticles; ++count) {
        pool_.push_back(&addSymbol(*this, symbolPath));
        pool_.back()->setVisible(false);
    }
    setIgnoresTouches(true);
}

void ParticleSystem::start(Millis duration) {
    isStopped_ = false;
    // A second call just lifts the stop: the duration given with it is ignored, and step is not
    // hooked twice.
    if (std::exchange(isStarting_, true)) return;
    duration_ = duration;
    topUp();
    lastStamp_ = now();
    everyFrame({stepping_, [this] { step(); }});
}

void ParticleSystem::stop(bool atOnce) {
    isStopped_ = true;
    if (atOnce) end();
}

void ParticleSystem::step() {
    const Millis dt = now() - std::exchange(lastStamp_, now());
    // Time runs on during a pause, so a limited duration can expire in it.
    runningTime_ += dt;
    untilExtra_ -= dt;
    if (duration_ > 0 && runningTime_ > duration_) isStopped_ = true;
    if (!isStopped_ && !isPaused_) emit();

    for (auto particle = particles_.rbegin(); particle != particles_.rend(); ++particle) {
        particle->tick(dt);
        if (!particle->isOver()) continue;
        particle->view().setVisible(false);
        // The view is handed back before remove_if destroys the particle that refers to it.
        pool_.push_back(&particle->view());
    }
    particles_.remove_if([](const Particle& particle) { return particle.isOver(); });
    if (isStopped_ && !isPaused_ && particles_.empty()) end();
}

void ParticleSystem::emit() {
    if (std::ssize(particles_) < config_.startParticles) return topUp();
    // A duration of 0 allows no extras, yet step does not stop it for time, so it keeps topping up
    // to startParticles until stop is called.
    if (untilExtra_ > 0 || pool_.empty() || (duration_ >= 0 && runningTime_ >= duration_)) return;
    createParticle();
    untilExtra_ = scatter(config_.createInterval, config_.createVars);
}

void ParticleSystem::topUp() {
    while (std::ssize(particles_) < config_.startParticles && !pool_.empty()) createParticle();
}

void ParticleSystem::createParticle() {
    Clip& view = *pool_.front();
    pool_.pop_front();
    // Comes before the particle is built, whose constructor sets the frame, place, scale and
    // alpha.
    if (auto* resettable = view.as<IResettable>()) resettable->reset();
    particles_.emplace_back(view, config_);
}

void ParticleSystem::end() {
    stepping_.cancel();
    // The particles refer to the children, so they go first.
    particles_.clear();
    pool_.clear();
    removeChildren();
    removeFromParent();
}

}  // namespace play
