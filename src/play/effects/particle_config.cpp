#include "play/effects/particle_config.h"

#include <algorithm>
#include <array>

#include "device/value.h"
#include "runtime/log.h"

namespace play {
namespace {

using device::Value;

/// A configuration may hold these, though the emitter has no use for them.
constexpr auto IDLE_KEYS = std::to_array<std::string_view>(
    {"duration", "speedVariance", "startColor", "endColor", "startSize", "endSize", "startRotation", "endRotation",
     "radialAcceleration", "tangentialAcceleration", "blendFactorSource", "blendFactorDestination", "emitterType",
     "minRadius", "maxRadius"});

/// A number, or a text that holds one.
std::optional<double> numberIn(const Value& value) {
    const auto text = value.text();
    return text ? Value::fromJson(*text).value_or(Value()).number() : value.number();
}

void assign(double& field, const Value& value) {
    field = value == Value("") ? 0 : numberIn(value).value_or(field);
}

void assign(std::optional<double>& field, const Value& value) {
    field = numberIn(value);
}

void assign(int& field, const Value& value) {
    field = value.integer().value_or(field);
}

void assign(bool& field, const Value& value) {
    field = value.isTrue();
}

void assign(Point& field, const Value& value) {
    assign(field.x, value["x"]);
    assign(field.y, value["y"]);
}

struct Key {
    std::string_view name;
    void (*assignTo)(ParticleConfig& config, const Value& value);
};

template <auto FIELD>
void set(ParticleConfig& config, const Value& value) {
    assign(config.*FIELD, value);
}

constexpr auto KEYS = std::to_array<Key>({
    {"emitter", set<&ParticleConfig::emitter>},
    {"emitterVariance", set<&ParticleConfig::emitterVariance>},
    {"emitAngle", set<&ParticleConfig::emitAngle>},
    {"emitAngleVariance", set<&ParticleConfig::emitAngleVariance>},
    {"speed", set<&ParticleConfig::speed>},
    {"gravity", set<&ParticleConfig::gravity>},
    {"lifespan", set<&ParticleConfig::lifespan>},
    {"lifespanVariance", set<&ParticleConfig::lifespanVariance>},
    {"fadeOut", set<&ParticleConfig::fadeOut>},
    {"startAlpha", set<&ParticleConfig::startAlpha>},
    {"endAlpha", set<&ParticleConfig::endAlpha>},
    {"startScale", set<&ParticleConfig::startScale>},
    {"startScaleVars", set<&ParticleConfig::startScaleVars>},
    {"endScale", set<&ParticleConfig::endScale>},
    {"endScaleVars", set<&ParticleConfig::endScaleVars>},
    {"minX", set<&ParticleConfig::minX>},
    {"maxX", set<&ParticleConfig::maxX>},
    {"minY", set<&ParticleConfig::minY>},
    {"maxY", set<&ParticleConfig::maxY>},
    {"startParticles", set<&ParticleConfig::startParticles>},
    {"maxParticles", set<&ParticleConfig::maxParticles>},
    {"createInterval", set<&ParticleConfig::createInterval>},
    {"createVars", set<&ParticleConfig::createVars>},
    {"randomFrame", set<&ParticleConfig::randomFrame>},
});

}  // namespace

ParticleConfig ParticleConfig::with(const Value& given) const {
    ParticleConfig config = *this;
    if (!given.record()) return config;
    for (const auto& [name, value] : *given.record()) {
        if (const auto key = std::ranges::find(KEYS, name, &Key::name); key != KEYS.end()) {
            key->assignTo(config, value);
        } else if (std::ranges::count(IDLE_KEYS, name) == 0) {
            log("ParticleSystem", concat("WARNING:无法识别的参数 [ ", name, " ]"));
        }
    }
    return config;
}

}  // namespace play
