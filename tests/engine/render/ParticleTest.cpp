// Particle systems, headless: emission, bursts, lifetimes, play and stop, gravity.
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {
// Drives particle systems through the headless runtime and checks their live counts, play state,
// bounds and draw statistics. Each test starts from a system on a new object with zero start speed
// and a chosen lifetime and rate, then changes what it needs. Particles come from direct emission,
// from playing over the runtime's clock or from simulating ahead. Lifetimes are often longer than
// the time run, so that the live count equals the number emitted.
ParticleSystem* MakeSystem(float lifetime, float rate) {
    auto* ps = CreateObject("Particles")->AddComponent<ParticleSystem>();
    ps->main.startLifetime = lifetime;
    ps->main.startSpeed = 0;
    ps->emission.rateOverTime = rate;
    return ps;
}
}  // namespace

TEST(Particles, EmitBurstsAndLifetimes) {
    rendertest::Headless h;
    ParticleSystem* ps = MakeSystem(1.0f, 0);
    ps->main.playOnAwake = false;
    ps->emission.bursts = {{0.5f, 7}};
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_FALSE(ps->isPlaying());
    h.rt.RunSeconds(0.4);
    EXPECT_EQ(ps->particleCount(), 3) << "not playing: no bursts";
    // At 1.1 s the three emitted particles have outlived their second. A burst at 0.5 s would
    // still show its seven here, so zero also proves that none fired.
    h.rt.RunSeconds(0.7);
    EXPECT_EQ(ps->particleCount(), 0) << "lifetime 1 s";

    ps->Play();
    // Burst time counts from Play, not from creation, since 1.1 s have already passed. Checks at
    // 0.45 and 0.55 s bracket the burst.
    h.rt.RunSeconds(0.45);
    EXPECT_EQ(ps->particleCount(), 0);
    h.rt.RunSeconds(0.1);
    EXPECT_EQ(ps->particleCount(), 7) << "the burst at 0.5 s";
    ps->Stop();
    EXPECT_EQ(ps->particleCount(), 7) << "stop keeps the live ones";
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, RateLoopingAndOneShot) {
    rendertest::Headless h;
    ParticleSystem* loop = MakeSystem(10, 20);
    loop->main.duration = 1;
    ParticleSystem* once = MakeSystem(10, 20);
    once->main.duration = 1;
    once->main.looping = false;
    // No particle dies within 2 s, so the counts are rate times emitting time: 20 x 2 = 40 for the
    // loop, 20 x 1 = 20 for the one-shot.
    h.rt.RunSeconds(2.0);
    EXPECT_NEAR(loop->particleCount(), 40, 2);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_NEAR(once->particleCount(), 20, 2);
    EXPECT_FALSE(once->isPlaying()) << "a one-shot ends after its duration";
    EXPECT_TRUE(once->IsRunning()) << "its particles live on";
    // The limit drops below the number alive. Emit must not add to them, but the roughly 20
    // already there may stay.
    once->main.maxParticles = 5;
    once->Emit(100);
    EXPECT_LE(once->particleCount(), std::max(5, 20));
}

TEST(Particles, SimulateAheadPrewarmAndGravity) {
    rendertest::Headless h;
    ParticleSystem* ps = MakeSystem(2, 10);
    ps->main.playOnAwake = false;
    ps->Simulate(0.5f, true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NEAR(ps->particleCount(), 5, 1);

    ParticleSystem* warm = MakeSystem(5, 10);
    warm->main.prewarm = true;
    warm->main.duration = 2;
    warm->main.playOnAwake = false;
    // The count is read before any frame runs, so Play itself must produce the cycle: 10 per
    // second x 2 s = 20, none older than the 5 s lifetime.
    warm->Play();
    EXPECT_NEAR(warm->particleCount(), 20, 1) << "a whole cycle at once";

    ParticleSystem* fall = MakeSystem(5, 0);
    fall->main.gravityModifier = 1;
    fall->main.simulationSpace = ParticleSimulationSpace::World;
    fall->Emit(1);
    h.rt.RunSeconds(1.0);
    EXPECT_LT(fall->bounds().min().y, -4.0f) << "about 4.9 units down after one second";
}

TEST(Particles, SeededRunsRepeat) {
    auto run = [] {
        rendertest::Headless h;
        // Seed before the system exists, so that both runs draw the same random numbers from the
        // start. Each run also has its own runtime.
        Random::Seed(42);
        ParticleSystem* ps = MakeSystem(1, 0);
        ps->main.startSpeed = {1, 5};
        ps->shape.shape = ParticleShape::Sphere;
        ps->Emit(10);
        h.rt.RunFrames(10);
        return ps->bounds().size();
    };
    EXPECT_EQ(run(), run());
}

TEST(Particles, DrawnAsOneBatchPerSystem) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -10}, true);
    ParticleSystem* ps = MakeSystem(5, 0);
    // Each particle is a quad of two triangles, so 50 make 100 in a single draw call.
    ps->Emit(50);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 1);
    EXPECT_EQ(h.render->stats().triangles, 100);
}
