/*
 * Looks a recipe up by name and builds a new emitter from it. The overrides go into a copy, so the
 * stored recipe stays unchanged for the next caller.
 */
#include "play/effects/named_particles.h"

#include "runtime/log.h"

namespace play {

std::shared_ptr<ParticleSystem> createParticle(std::string_view name, const device::Value& overrides) {
    const auto& recipes = NamedParticles::getInstance().recipes;
    const auto found = recipes.find(name);
    if (found != recipes.end())
        return make<ParticleSystem>(found->second.symbolPath, found->second.config.with(overrides));
    warn("ParticleSystem", "there is no emitter named \"", name, "\"");
    return nullptr;
}

}  // namespace play
