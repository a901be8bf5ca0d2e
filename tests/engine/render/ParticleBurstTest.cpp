// Particle bursts: the definition lands on the system, and a burst throws its count at
// its time, once.
#include "engine/render/ParticleBurst.h"

#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Checks that a burst definition is turned into a particle system's settings and that the runtime
// then plays it as one timed throw. The first test reads the fields straight after creation, with
// self-start switched off, and compares given values as well as defaults. The second lets each
// system start by itself and samples its live count before the burst, just after it and after the
// particles have died.
TEST(ParticleBurst, TheDefinitionSetsUpAOneShotSystem) {
    rendertest::Headless h;
    const Color gold{1, 0.9f, 0.5f, 1};
    ParticleSystem* ps = AddParticleBurst(*CreateObject("Coins"),
                                          {.count = 24, .time = 0.45f, .lifetime = {0.35f, 0.5f}, .speed = {2.5f, 4.5f},
                                           .color = gold, .endColor = {1, 0.8f, 0.3f, 0}, .endSize = 0.3f,
                                           .gravity = 0.4f, .sortingOrder = 40, .playOnAwake = false});
    EXPECT_FALSE(ps->main.looping);
    EXPECT_EQ(ps->main.duration, 1);
    EXPECT_EQ(ps->main.startLifetime.min, 0.35f);
    EXPECT_EQ(ps->main.startLifetime.max, 0.5f);
    EXPECT_EQ(ps->main.startSpeed.max, 4.5f);
    EXPECT_EQ(ps->main.startSize.min, 0.12f) << "unset: the default";
    EXPECT_EQ(ps->main.startColor, gold);
    EXPECT_EQ(ps->main.gravityModifier, 0.4f);
    EXPECT_EQ(ps->main.simulationSpace, ParticleSimulationSpace::World);
    EXPECT_EQ(ps->emission.rateOverTime, 0);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->shape.shape, ParticleShape::Sphere);
    EXPECT_EQ(ps->shape.radius, 0.15f);
    EXPECT_EQ(ps->overLifetime.endColor, Color(1, 0.8f, 0.3f, 0));
    EXPECT_EQ(ps->overLifetime.endSize, 0.3f);
    EXPECT_EQ(ps->sortingOrder, 40);

    h.rt.RunSeconds(1);
    EXPECT_EQ(ps->particleCount(), 0) << "waits for Play";
}

TEST(ParticleBurst, ThrowsItsCountAtItsTimeOnce) {
    rendertest::Headless h;
    struct Case {
        int count;
        float time;
    } cases[] = {{26, 0}, {24, 0.45f}, {1500, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // No Play call follows, so the case depends on the system starting itself when playOnAwake
        // is left unset.
        ParticleSystem* ps = AddParticleBurst(*CreateObject("Burst"), {.count = c.count, .time = c.time, .lifetime = 0.5f});
        if (c.time > 0) {
            h.rt.RunSeconds(c.time - 0.05);
            EXPECT_EQ(ps->particleCount(), 0) << "before its time";
        }
        // With time 0.45 the clock goes from 0.40 to 0.50 s, so the two counts bracket the burst.
        h.rt.RunSeconds(0.1);
        EXPECT_EQ(ps->particleCount(), c.count) << "all at once, more than the default limit too";
        // Two more seconds outlast the 0.5 s lifetime and also the one-second cycle, where a
        // looping system would throw again.
        h.rt.RunSeconds(2);
        EXPECT_EQ(ps->particleCount(), 0) << "lived half a second";
        EXPECT_FALSE(ps->IsRunning()) << "one cycle, no second burst";
        DestroyNow(&ps->sceneObject());
    }
}
