/*
 * Builds emitters from JSON settings, lets simulated time pass and counts or measures the
 * particles that are visible. An emitter keeps its particle views as children and shows or hides
 * them, so the number of children is the size of the pool and the visible ones are those alive.
 * Further cases follow an emitter through stop, pause and restart until it leaves the stage, and
 * check how settings are merged and how bad ones are reported.
 */
#include <gmock/gmock.h>

#include "play/effects/named_particles.h"
#include "runtime/library.h"
#include "sim/simulator.h"

namespace play {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Particles : public testing::Test {
protected:
    // The result is weak because an emitter that has finished leaves the stage by itself; the
    // pointer then tests false.
    static Weak<ParticleSystem> emitter(std::string_view json) {
        return stage().add<ParticleSystem>("BombSmoke", ParticleConfig{}.with(device::Value::fromJson(json).value()));
    }

    static std::vector<Clip*> alive(const ParticleSystem& system) {
        auto views = system.children<Clip>();
        std::erase_if(views, [](const Clip* view) { return !view->visible(); });
        return views;
    }

    // Declared before the simulator, whose log callback writes to it, so that it is built first
    // and destroyed last.
    std::string traces;
    sim::Simulator game{{.start = sim::bareStage({}), .onLog = [this](std::string_view line) { traces += line; }}};
};

TEST_F(Particles, ByDefaultTenRiseAtOnceAndMoreFollowFromAFixedPool) {
    const auto system = emitter("{}");
    const auto pool = system->children();
    system->start();
    const auto first = alive(*system);
    ASSERT_EQ(first.size(), 10u);

    game.wait(1000);
    for (const Clip* view : first) {
        EXPECT_THAT(view->y(), AllOf(Ge(-83), Le(-74)));  // 100 up within 15 degrees, less 20 of falling
        // 100 * sin 15 is about 26, so the limit leaves some room.
        EXPECT_LE(std::abs(view->x()), 31);
    }
    EXPECT_THAT(alive(*system).size(), AllOf(Ge(17u), Le(23u)));
    game.wait(20'000);
    // The same views in the same order after 21 seconds: particles are reused and none is added.
    EXPECT_EQ(system->children(), pool);
}

TEST_F(Particles, TheConfigurationDecidesHowManyAreAlive) {
    // The pool caps the second case at 4, however long it emits. In the third the particles rise
    // to about -80 within the second, past the limit of -20, so none is left. A lifespan below
    // zero leaves none either.
    const struct {
        const char* json;
        Millis duration;
        size_t aliveAfterASecond;
    } cases[] = {
        {R"({"startParticles": 50})", 0, 30},
        {R"({"startParticles": 2, "maxParticles": 4})", ParticleSystem::ENDLESS, 4},
        {R"({"minY": "-20"})", 1, 0},
        {R"({"minY": "", "maxY": "-500"})", 1, 10},  // they are beyond it, but flying the other way
        {R"({"lifespan": -50, "lifespanVariance": 20})", 1, 0},
    };
    for (const auto& row : cases) {
        const auto system = emitter(row.json);
        system->start(row.duration);
        game.wait(1000);
        // An emitter that has already left counts as having no particles.
        EXPECT_EQ(system ? alive(*system).size() : 0, row.aliveAfterASecond) << row.json;
    }
}

TEST_F(Particles, EveryNumberIsReadAlikeAndTheCountsAreHeldToWhatCanBeDrawn) {
    // A count out of range is held at the nearest bound, 2000 at 500 and -5 at 0, and a fraction
    // is cut off, 12.7 to 12. What cannot be a count at all, such as 1e12 or a word, falls back on
    // the default of 50 views or 10 at the start.
    const struct {
        const char* json;
        int views;
        size_t aliveAtStart;
        const char* warning;
    } cases[] = {
        {R"({"maxParticles": "8", "startParticles": "3"})", 8, 3, ""},
        {R"({"maxParticles": 20, "startParticles": 12.7, "speed": "40"})", 20, 12, ""},
        {R"({"maxParticles": 2000})", ParticleSystem::MOST_PARTICLES, 10, "\"maxParticles\" is held at 500"},
        {R"({"maxParticles": 1e12})", 50, 10, "\"maxParticles\" holds no count"},
        {R"({"maxParticles": -5})", 0, 0, "\"maxParticles\" is held at 0"},
        {R"({"startParticles": -2})", 50, 0, "\"startParticles\" is held at 0"},
        {R"({"startParticles": "many"})", 50, 10, "\"startParticles\" holds no number: \"many\""},
        {R"({"speed": "fast", "gravity": {"y": [1]}})", 50, 10, "\"speed\" holds no number"},
    };
    for (const auto& [json, views, aliveAtStart, warning] : cases) {
        SCOPED_TRACE(json);
        const auto system = emitter(json);
        system->start();
        EXPECT_EQ(system->numChildren(), views);
        EXPECT_EQ(alive(*system).size(), aliveAtStart);
        const auto warnings = game.events().take(sim::Kind::Warning);
        if (*warning) {
            EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(warning)));
        } else {
            EXPECT_THAT(warnings, testing::IsEmpty());
        }
        system->stop(true);
    }
}

TEST_F(Particles, AStoppedEmitterLetsItsParticlesFadeAndThenLeaves) {
    const auto system = emitter(R"({"lifespan": 500, "lifespanVariance": 0, "fadeOut": 1000, "endScale": 3})");
    system->start();
    system->stop();
    game.wait(1000);
    EXPECT_NEAR(alive(*system).at(0)->scaleX(), 3, 0.2);
    // The fade begins when the lifespan of 500 is over and takes 1000, so at 1000 it is half done.
    EXPECT_NEAR(alive(*system).at(0)->alpha(), 0.5, 0.1);

    system->start();
    game.wait(3000);
    ASSERT_TRUE(system) << "it took up emitting again";
    system->stop();
    system->pause(true);
    game.wait(3000);
    ASSERT_TRUE(system) << "it does not end while paused";
    // The pause holds back the emitter's leaving but not its particles, which have all gone by
    // now.
    EXPECT_TRUE(alive(*system).empty());
    system->pause(false);
    game.wait(100);
    EXPECT_FALSE(system);
}

TEST_F(Particles, RandomFramesStayAndPointsAreMergedAndStrangeKeysTraced) {
    const auto system = emitter(R"({"randomFrame": true, "emitterVariance": {"x": 0}, "duration": 1, "spin": 2})");
    system->setEmitter({40, 70});
    system->start();
    std::set<int> frames;
    for (const Clip* view : alive(*system)) {
        frames.insert(view->currentFrame());
        EXPECT_FALSE(view->isPlaying());
        // Only x of the variance is overridden, so x is exact while y keeps its default spread of
        // up to 1 around 70.
        EXPECT_EQ(view->x(), 40);
        EXPECT_THAT(view->y(), AllOf(Ge(69), Le(71), testing::Ne(70)));
    }
    EXPECT_GT(frames.size(), 1u);
    EXPECT_THAT(traces, AllOf(testing::HasSubstr("[ spin ]"), testing::Not(testing::HasSubstr("duration"))));

    // With true the emitter leaves at once, without waiting for its particles to fade.
    system->stop(true);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Particles, ANamedEmitterKeepsItsRecipeWhereNothingOverridesIt) {
    // A name without a recipe gives no emitter.
    EXPECT_FALSE(createParticle("puffs"));
    NamedParticles::getInstance().recipes["puffs"] = {"BombSmoke", {.startParticles = 3, .maxParticles = 5}};
    const auto system = createParticle("puffs", device::Value::fromJson(R"({"maxParticles":8})").value());
    system->start();
    // The 8 given here replaces the recipe's 5, while its 3 particles at the start still hold.
    EXPECT_EQ(system->numChildren(), 8);
    EXPECT_EQ(alive(*system).size(), 3u);
}

}  // namespace
}  // namespace play
