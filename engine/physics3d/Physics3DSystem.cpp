/*
 * Owns the physics world on behalf of the runtime and creates it only on demand. Get adds the
 * system when it is missing and world() builds the world, while Find, the stepping and the
 * statistics never create either.
 */
#include "engine/physics3d/Physics3DSystem.h"

#include "engine/core/Runtime.h"
#include "engine/physics3d/detail/World.h"

namespace engine {

Physics3DSystem::Physics3DSystem() = default;
Physics3DSystem::~Physics3DSystem() = default;

void Physics3DSystem::FixedStep(float dt) {
    if (world_) world_->Step(dt);
    // Counts even when there is no world, so StepCount follows fixed steps, not simulated ones.
    ++steps_;
}

p3d::World& Physics3DSystem::world() {
    if (!world_) world_ = std::make_unique<p3d::World>();
    return *world_;
}

Physics3DSystem& Physics3DSystem::Get() {
    Runtime& rt = Runtime::Current();
    if (auto* s = rt.GetSystem<Physics3DSystem>()) return *s;
    return static_cast<Physics3DSystem&>(rt.AddSystem(std::make_unique<Physics3DSystem>()));
}

Physics3DSystem* Physics3DSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().GetSystem<Physics3DSystem>() : nullptr;
}

// A world without bodies hashes to the same kEmptyHash, so creating the world does not by itself
// change the result.
uint64_t Physics3DSystem::WorldHash() const { return world_ ? world_->Hash() : p3d::World::kEmptyHash; }
int Physics3DSystem::ObjectCount() const { return world_ ? world_->ObjectCount() : 0; }
int64_t Physics3DSystem::StepCount() const { return steps_; }

}  // namespace engine
