#pragma once
// A particle system: emits camera-facing quads from a shape, moves them with their
// start speed and gravity, and draws them with its material (a soft dot, alpha
// blended, unless changed). It advances in the frame's animation step on game time,
// drawing its random numbers from the engine's seeded generator.
//
//   auto* ps = obj->AddComponent<engine::ParticleSystem>();
//   ps->main.startLifetime = {0.5f, 1.0f};
//   ps->emission.rateOverTime = 30;
//   ps->Play();
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A value chosen at random between min and max for each particle (both inclusive).
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Cone, Sphere, Box };

class ParticleSystem final : public Renderer {
public:
    struct MainModule {
        // Seconds of one cycle; bursts are timed within it.
        float duration = 5;
        bool looping = true;
        // Runs one whole cycle at once when it starts playing (looping systems).
        bool prewarm = false;
        float startDelay = 0;
        FloatRange startLifetime = 5;
        FloatRange startSpeed = 5;
        FloatRange startSize = 1;
        // Degrees about the view axis.
        FloatRange startRotation = 0;
        Color startColor = Colors::White;
        // Units per second squared of downward pull, times 9.81.
        float gravityModifier = 0;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        // A system that ends (not looping, all particles dead) destroys its object.
        bool destroyWhenDone = false;
    } main;

    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second while playing.
        float rateOverTime = 10;
        std::vector<Burst> bursts;
    } emission;

    struct ShapeModule {
        bool enabled = true;
        ParticleShape shape = ParticleShape::Cone;
        // Cone: half-angle in degrees and base radius; particles leave along +Z of the
        // object (turn it to aim). Sphere: radius, outwards. Box: size, along +Z.
        float angle = 25;
        float radius = 1;
        Vec3 boxSize{1};
    } shape;

    // Colour and size multiplied in over each particle's life (start to end).
    struct OverLifetime {
        Color endColor = Colors::White;  // white = unchanged
        float endSize = 1;               // 1 = unchanged
    } overLifetime;

    ParticleSystem();

    // Starts (or resumes) emitting; with prewarm, a looping system starts full.
    void Play();
    // Stops emitting; live particles finish their lives. clear also removes them.
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    // Removes every live particle.
    void Clear() { particles_.clear(); }
    // Emits count particles at once, whether playing or not.
    void Emit(int count);
    // Advances the system by seconds at once (playing it first if asked).
    void Simulate(float seconds, bool restart = false);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Playing, or particles still alive (not named IsAlive: that is the handle check).
    bool IsRunning() const { return isPlaying() || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Advances by dt seconds of game time (the render system's Animate hook).
    void Step(float dt);

    // Colorable: the start colour of new particles.
    Color GetColor() const override { return main.startColor; }
    void SetColor(Color c) override { main.startColor = c; }

    Bounds bounds() const override;
    void Collect(detail::DrawList& list, const detail::CameraView& view) const override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec3 position, velocity;  // in the simulation space
        float age, lifetime, size, rotation;
        Color color;
    };
    void EmitOne();
    void Advance(float dt);
    Vec3 ToWorld(Vec3 p) const;

    std::vector<Particle> particles_;
    float time_ = 0, delayLeft_ = 0, emitDebt_ = 0;
    bool playing_ = false, paused_ = false, started_ = false, inRegistry_ = false;
};

}  // namespace engine
