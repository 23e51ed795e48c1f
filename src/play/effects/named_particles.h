#pragma once

#include <map>

#include "device/value.h"
#include "play/effects/particle_system.h"

namespace play {

/// The emitters that can be asked for by name. It starts empty: whoever needs one enters it.
class NamedParticles : public Service<NamedParticles> {
public:
    struct Recipe {
        std::string symbolPath;
        ParticleConfig config;
    };

    std::map<std::string, Recipe, std::less<>> recipes;
};

/// A new emitter, not yet started, with `overrides` applied key by key. An unknown name is logged, and gives null.
std::shared_ptr<ParticleSystem> createParticle(std::string_view name, const device::Value& overrides = {});

}  // namespace play
