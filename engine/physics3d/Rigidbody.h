#pragma once
// A rigid body: the object moves under gravity, forces and contacts, and its pose is
// written to the transform after each physics step. Its colliders are those on its
// object and on descendants without a nearer body. A kinematic body is moved by its
// transform (or MovePosition) and pushes dynamic bodies without being pushed.
// Setting a dynamic body's transform teleports it, keeping its velocity. Changes to
// mass, drag, gravity, kind and constraints count from the next step or query.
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

    // Kilograms (default 1).
    float mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    // Linear and angular damping per second (defaults 0 and 0.05; 0 = none).
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    // Whether the world's gravity pulls the body (default true).
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // A kinematic body is moved by its transform, never by forces (default false).
    // Making a body kinematic zeroes its velocity.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    // Axes along and about which the body does not move (default none).
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    // Adds or removes all three rotation flags, keeping the position ones.
    void SetFreezeRotation(bool freeze);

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
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine
