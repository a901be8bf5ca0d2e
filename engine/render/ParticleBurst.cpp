/*
 * Turns a burst definition into a ParticleSystem that runs one cycle, copying the fields into the
 * system's modules right after the component is added.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>

namespace engine {

ParticleSystem* AddParticleBurst(SceneObject& object, const ParticleBurst& burst) {
    auto* ps = object.AddComponent<ParticleSystem>();
    ps->main.duration = burst.duration;
    ps->main.looping = false;
    ps->main.playOnAwake = burst.playOnAwake;
    ps->main.startLifetime = burst.lifetime;
    ps->main.startSpeed = burst.speed;
    ps->main.startSize = burst.size;
    ps->main.startColor = burst.color;
    ps->main.gravityModifier = burst.gravity;
    ps->main.simulationSpace = burst.space;
    // Raises the cap but never lowers it: a count of 1500 lifts a cap of 1000, since EmitOne drops
    // particles beyond it.
    ps->main.maxParticles = std::max(ps->main.maxParticles, burst.count);
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{burst.time, burst.count}};
    ps->shape.shape = ParticleShape::Sphere;
    ps->shape.radius = burst.radius;
    ps->overLifetime.endColor = burst.endColor;
    ps->overLifetime.endSize = burst.endSize;
    ps->sortingOrder = burst.sortingOrder;
    return ps;
}

}  // namespace engine
