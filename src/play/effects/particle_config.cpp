/*
 * Lays a record of named values over a copy of a particle configuration. A table pairs each known
 * name with a setter, and the type of the field picks the assign overload that reads the value.
 * Names outside the table are logged, unless they are listed as idle.
 */
#include "play/effects/particle_config.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

/// A finite number, or a text that holds one. Anything else given is refused, with a warning.
std::optional<double> numberIn(std::string_view key, const Value& value) {
    const auto text = value.text();
    // A text is parsed as JSON, so the text 12.5 counts as the number 12.5.
    const auto number = text ? Value::fromJson(*text).value_or(Value()).number() : value.number();
    if (number && std::isfinite(*number)) return number;
    // Null is refused too, but without a warning.
    if (!value.isNull()) warn("ParticleSystem", "the key \"", key, "\" holds no number: ", value.toJson());
    return std::nullopt;
}

void assign(double& field, std::string_view key, const Value& value) {
    // A refused value keeps what the field had: with a speed of 100, the text "fast" is warned
    // about and 100 stays.
    field = value == Value("") ? 0 : numberIn(key, value).value_or(field);
}

void assign(std::optional<double>& field, std::string_view key, const Value& value) {
    // Unlike a plain number, a limit is cleared by a refused value, so null opens that side again.
    field = value == Value("") ? std::nullopt : numberIn(key, value);
}

/// A count drops its fraction. The emitter decides how many it can draw.
void assign(int& field, std::string_view key, const Value& value) {
    using Limits = std::numeric_limits<int>;
    // Goes through a double so that the range can be checked before the cast, which is undefined
    // for a value that int cannot hold. 12.9 becomes 12, and a refused value leaves the old count.
    double count = field;
    assign(count, key, value);
    if (count >= Limits::min() && count <= Limits::max()) {
        field = static_cast<int>(count);
    } else {
        warn("ParticleSystem", "the key \"", key, "\" holds no count: ", value.toJson());
    }
}

void assign(bool& field, std::string_view, const Value& value) {
    // Takes any value without a warning; whatever is not true turns the field off.
    field = value.isTrue();
}

void assign(Point& field, std::string_view key, const Value& value) {
    // Each coordinate is judged alone, so a refused x still lets y change, and a warning names the
    // exact part, such as emitter.x.
    assign(field.x, concat(key, ".x"), value["x"]);
    assign(field.y, concat(key, ".y"), value["y"]);
}

// A plain function pointer lets one table serve fields of different types.
struct Key {
    std::string_view name;
    void (*assignTo)(ParticleConfig& config, std::string_view name, const Value& value);
};

// Each member pointer makes its own function, all with the signature that Key needs.
template <auto FIELD>
void set(ParticleConfig& config, std::string_view name, const Value& value) {
    assign(config.*FIELD, name, value);
}

// A new field of ParticleConfig needs a line here before a record can set it.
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
    // Anything but a record changes nothing, and gives back a plain copy.
    if (!given.record()) return config;
    for (const auto& [name, value] : *given.record()) {
        if (const auto key = std::ranges::find(KEYS, name, &Key::name); key != KEYS.end()) {
            key->assignTo(config, name, value);
        } else if (std::ranges::count(IDLE_KEYS, name) == 0) {
            log("ParticleSystem", concat("WARNING:无法识别的参数 [ ", name, " ]"));
        }
    }
    return config;
}

}  // namespace play
