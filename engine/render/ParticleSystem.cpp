/*
 * Simulates and draws particles held in one vector. Step, or Simulate for a jump in time, calls
 * Advance, which first ages, moves and removes the live particles and then emits new ones from the
 * rate and the bursts. Play, Stop and Pause only set the flags and counters that Advance and Step
 * read, so particles already alive go on after a plain Stop. Collect turns what is left into quads
 * facing the camera.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

ParticleSystem::ParticleSystem() : Renderer(detail::DefaultParticleMaterial()) {}

ParticleSystem::~ParticleSystem() {
    // The registry holds plain pointers, so an object destroyed while still listed has to take
    // itself out.
    if (inRegistry_) detail::Unregister(detail::Registry().particles, this);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!inRegistry_) {
        inRegistry_ = true;
        detail::Registry().particles.push_back(this);
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (inRegistry_) {
        inRegistry_ = false;
        detail::Unregister(detail::Registry().particles, this);
    }
}

void ParticleSystem::Start() {
    // Play and Stop both set started_, so a call to either before Start overrides playOnAwake.
    if (main.playOnAwake && !started_) Play();
}

void ParticleSystem::Play() {
    started_ = true;
    // Resuming keeps the cycle time, the delay and the emission debt as they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    // Room for a typical effect at once, rather than a step at a time as it fills.
    constexpr int kTypicalParticles = 64;
    particles_.reserve(size_t(std::clamp(main.maxParticles, 0, kTypicalParticles)));
    time_ = 0;
    emitDebt_ = 0;
    delayLeft_ = main.startDelay;
    if (main.prewarm && main.looping) {
        delayLeft_ = 0;
        Simulate(main.duration);
    }
}

void ParticleSystem::Stop(bool clear) {
    started_ = true;
    playing_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Stop(true);
        Play();
    }
    // In steps of a frame, so bursts and rates come out as they would live.
    const float step = 1.0f / 60;
    // The small threshold ends the loop when rounding leaves a tiny remainder. Calls Advance
    // directly, so the pause check in Step does not apply here.
    while (seconds > 1e-6f) {
        float dt = std::min(step, seconds);
        Advance(dt);
        seconds -= dt;
    }
}

void ParticleSystem::Step(float dt) {
    if (paused_ || dt <= 0) return;
    Advance(dt);
    // started_ keeps a system that is still waiting for its first Play from destroying its object.
    if (main.destroyWhenDone && started_ && !IsRunning()) Destroy(&sceneObject());
}

void ParticleSystem::EmitOne() {
    if (int(particles_.size()) >= main.maxParticles) return;
    Vec3 pos(0), dir(0, 0, 1);
    if (shape.enabled) {
        switch (shape.shape) {
            case ParticleShape::Cone: {
                Vec2 disc = Random::InsideUnitCircle();
                // One random disc point sets both place and direction: the centre leaves straight
                // along +Z and the rim at the full angle. At 45 degrees spread is 1, so a rim
                // point leaves along (1, 0, 1).
                float spread = std::tan(shape.angle * Mathf::Deg2Rad);
                pos = Vec3(disc * shape.radius, 0);
                dir = Normalized(Vec3(disc * spread, 1));
                break;
            }
            case ParticleShape::Sphere:
                dir = Random::OnUnitSphere();
                pos = dir * (shape.radius * Random::Value());
                break;
            case ParticleShape::Box:
                pos = (Vec3(Random::Value(), Random::Value(), Random::Value()) - 0.5f) * shape.boxSize;
                break;
        }
    }
    Particle p;
    p.velocity = dir * main.startSpeed.Pick();
    p.position = pos;
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.age = 0;
    // Collect divides by the lifetime, so it must stay above zero.
    p.lifetime = std::max(main.startLifetime.Pick(), 1e-3f);
    p.size = main.startSize.Pick();
    p.rotation = main.startRotation.Pick();
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    // Age and move the live ones.
    Vec3 gravity(0, -9.81f * main.gravityModifier, 0);
    // Turned into the object's space, so local particles still fall down the world's Y axis when
    // the object is tilted.
    if (main.simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the step left after the delay ends is used for emission: 0.01 s of delay in
        // a 0.016 s step leaves 0.006 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float before = time_, after = time_ + dt;
    if (emission.enabled) {
        // The start of the interval counts and the end does not, so a burst on the border between
        // two steps fires once.
        for (const Burst& b : emission.bursts)
            if (b.time >= before && b.time < after) Emit(b.count);
        // Carries the fraction over between steps: 10 per second at 60 steps adds about 0.17 a
        // step, so one particle comes out roughly every sixth step.
        emitDebt_ += emission.rateOverTime * dt;
        int n = int(emitDebt_);
        emitDebt_ -= float(n);
        Emit(n);
    }
    time_ = after;
    if (time_ >= main.duration) {
        if (main.looping) {
            // Keeps the overshoot, so cycles do not drift: 1.01 in a cycle of 1 goes on at 0.01.
            // The next step starts from there and does not repeat the bursts fired below.
            time_ -= main.duration;
            // Bursts at the start of the new cycle.
            if (emission.enabled)
                for (const Burst& b : emission.bursts)
                    if (b.time < time_) Emit(b.count);
        } else {
            time_ = main.duration;
            playing_ = false;
        }
    }
}

Vec3 ParticleSystem::ToWorld(Vec3 p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p : transform().TransformPoint(p);
}

Bounds ParticleSystem::bounds() const {
    Bounds b(transform().position(), Vec3(0));
    float biggest = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(ToWorld(p.position));
        biggest = std::max(biggest, p.size);
    }
    // The loop takes in only the centres, so the box grows by the largest start size to allow for
    // the quads.
    b.Expand(biggest);
    return b;
}

void ParticleSystem::Collect(detail::DrawList& list, const detail::CameraView& view) const {
    if (particles_.empty()) return;
    const Material& m = DrawMaterial(0);
    Color tint = m.color() * m.GetColor("_TintColor");
    Vec3 centre = transform().position();
    // The whole system is one draw item, sorted by the depth of the object and not of single
    // particles.
    list.BeginDynamic(m, m.mainTexture(), sortingOrder, glm::dot(centre - view.position, view.forward), serial());
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        Color c = p.color * Lerp(Colors::White, overLifetime.endColor, t) * tint;
        // Half the size, because the quad reaches this far to each side: size 0.3 with endSize 0.5
        // at half life gives 0.5 * 0.3 * 0.75 = 0.1125.
        float half = 0.5f * p.size * Mathf::LerpUnclamped(1, overLifetime.endSize, t);
        float a = p.rotation * Mathf::Deg2Rad;
        Vec3 r = (view.right * std::cos(a) + view.up * std::sin(a)) * half;
        Vec3 u = (view.up * std::cos(a) - view.right * std::sin(a)) * half;
        Vec3 w = ToWorld(p.position);
        list.AddQuad(w - r - u, w + r - u, w + r + u, w - r + u, c, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
}

}  // namespace engine
