#pragma once
// A one-shot burst of particles from a small definition: every field defaults to the
// common case (a puff of fading, shrinking dots thrown out of a small sphere, in world
// space, once), so a scene names only what differs. AddParticleBurst adds the
// configured ParticleSystem to an object.
//
//   engine::AddParticleBurst(root, {.count = 26, .lifetime = {0.35f, 0.7f}, .color = blood});
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

struct ParticleBurst {
    // Particles thrown at once.
    int count = 20;
    // Seconds into the cycle at which they are thrown.
    float time = 0;
    // Seconds each particle lives.
    FloatRange lifetime{0.4f, 0.7f};
    // Start speed, units per second, outwards from the centre.
    FloatRange speed{2, 5};
    // Start size, world units across.
    FloatRange size{0.12f, 0.3f};
    Color color = Colors::White;
    // Multiplied into colour and size by the end of each life (the default fades out).
    Color endColor{1, 1, 1, 0};
    float endSize = 0.5f;
    // Downward pull, as a multiple of 9.81 units per second squared.
    float gravity = 0;
    // Radius in units of the sphere the particles start in.
    float radius = 0.15f;
    // Seconds of the single cycle (the burst time falls within it).
    float duration = 1;
    // World: particles stay where they were thrown when the object moves.
    ParticleSimulationSpace space = ParticleSimulationSpace::World;
    // Among transparent things, higher draws on top.
    int sortingOrder = 0;
    // Starts when the object wakes; false waits for Play().
    bool playOnAwake = true;
};

// Adds a ParticleSystem set up from the burst to the object and returns it.
ParticleSystem* AddParticleBurst(SceneObject& object, const ParticleBurst& burst);

}  // namespace engine
