#include "engine/physics3d/Physics3DSystem.h"

#include "engine/core/Runtime.h"
#include "engine/physics3d/detail/World.h"

namespace engine {

Physics3DSystem::Physics3DSystem() : world_(std::make_unique<p3d::World>()) {}
Physics3DSystem::~Physics3DSystem() = default;

void Physics3DSystem::FixedStep(float dt) { world_->Step(dt); }

Physics3DSystem& Physics3DSystem::Get() {
    Runtime& rt = Runtime::Current();
    if (auto* s = rt.GetSystem<Physics3DSystem>()) return *s;
    return static_cast<Physics3DSystem&>(rt.AddSystem(std::make_unique<Physics3DSystem>()));
}

Physics3DSystem* Physics3DSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().GetSystem<Physics3DSystem>() : nullptr;
}

uint64_t Physics3DSystem::WorldHash() const { return world_->Hash(); }
int Physics3DSystem::ObjectCount() const { return world_->ObjectCount(); }
int64_t Physics3DSystem::StepCount() const { return world_->steps(); }

}  // namespace engine
