#pragma once
// A rigid body: the object moves under gravity, forces and contacts, and its pose is
// written to the transform after each physics step. Its colliders are those on its
// object and on descendants without a nearer body. A kinematic body is moved by its
// transform (or MovePosition) and pushes dynamic bodies without being pushed.
// Setting a dynamic body's transform teleports it, keeping its velocity.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/PhysicsTypes.h"

namespace engine {

namespace p3d {
struct BodyState;
class World;
}  // namespace p3d

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;            // kilograms
    float drag = 0;            // linear damping per second (0 = none)
    float angularDrag = 0.05f; // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Units per second, world space.
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 w);

    // Forces on the centre of the body (see ForceMode). Ignored on kinematic bodies.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: also turns the body.
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    // The body's pose; setting it moves body and transform at once (a teleport).
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    // Kinematic: moves there during the next step, pushing what is in the way.
    // Dynamic: a teleport, as SetPosition.
    void MovePosition(Vec3 p);
    void MoveRotation(Quat q);

    // A sleeping body costs nothing until something touches or wakes it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    p3d::BodyState* state() const { return state_.get(); }

private:
    friend class p3d::World;
    std::unique_ptr<p3d::BodyState> state_;
};

}  // namespace engine
