#pragma once
// The 3D physics module's hook into the frame: owns the Bullet world, steps it once
// per fixed step (one internal substep of the fixed step's length) and then delivers
// the contact callbacks. The world (with Bullet's pools, some megabytes) is made when
// the first body, collider or query needs it: a scene without 3D physics pays nothing. Components find it by themselves (adding it when missing);
// an app adds it at start-up with rt.AddSystem(std::make_unique<Physics3DSystem>()).
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/System.h"

namespace engine {

namespace p3d {
class World;
}

class Physics3DSystem final : public System {
public:
    Physics3DSystem();
    ~Physics3DSystem() override;

    std::string_view Name() const override { return "physics3d"; }
    void FixedStep(float dt) override;

    // The current runtime's system, added when missing.
    static Physics3DSystem& Get();
    // The current runtime's system, or null.
    static Physics3DSystem* Find();

    // A hash of every body's pose and velocity, bit for bit (for determinism checks).
    uint64_t WorldHash() const;
    // Bullet objects in the world (bodies, static colliders, triggers, controllers).
    int ObjectCount() const;
    // Steps run so far.
    int64_t StepCount() const;

    // The Bullet world, made on first use.
    p3d::World& world();

private:
    std::unique_ptr<p3d::World> world_;
    int64_t steps_ = 0;
};

}  // namespace engine
