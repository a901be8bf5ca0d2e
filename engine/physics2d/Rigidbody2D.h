#pragma once
// A 2D physics body. Dynamic bodies fall, collide and write their pose back to the
// transform after each physics step; kinematic and static bodies are driven from
// their transform (and kinematic ones by their velocity or MovePosition). Colliders
// on this object and its children (down to the next Rigidbody2D) make its shape.
// Angles are degrees, angular velocities degrees per second, distances units.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class Physics2DSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // a force over the next step (units: mass x units / s^2)
    Impulse,  // an instant change of momentum (mass x units / s)
};

enum class RigidbodyConstraints2D : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(uint8_t(a) | uint8_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (uint8_t(set) & uint8_t(flag)) != 0;
}

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    // Dynamic by default; may change at any time.
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // True makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    // Multiplies the world's gravity for this body (default 1; 0 floats).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Mass (default 1), whatever the colliders' sizes; inertia follows their shape.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second (defaults 0 and 0.05).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    // Units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose in the world (x, y; rotation about Z in degrees). Setting it
    // teleports the body and its transform at once.
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // The centre of mass in world space.
    Vec2 worldCenterOfMass() const;

    // Forces and impulses wake the body; ignored unless it is dynamic.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // At a world point: pushes and turns.
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves (turns) the body to this pose during the next physics step, pushing what
    // is in the way; meant for kinematic bodies.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    // A body that is not simulated has no contacts and does not move (default true).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // Sleeping bodies cost nothing until something wakes them.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    // The colliders that make up this body.
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DSystem;
    friend class Collider2D;
    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vec2 velocity_{0};          // kept while there is no body
    float angularVelocity_ = 0;  // degrees per second, likewise
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;

    Physics2DSystem* system_ = nullptr;
    size_t systemIndex_ = 0;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    uint64_t seenVersion_ = 0;
    // The pose last exchanged with the transform (radians for the angle).
    float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;
    // The last turn read from the transform and the angle it gave near lastAngle_: the
    // same two (bit for bit) give the same angle again, without the trigonometry.
    struct TurnRead {
        uint32_t rotation[4] = {};
        uint32_t reference = 0;
        float angle = 0;
        bool valid = false;
    } turnRead_;
    bool hasMoveTarget_ = false, hasRotationTarget_ = false;
    Vec2 moveTarget_{0};
    float rotationTarget_ = 0;  // radians
    float savedAngularVelocity_ = 0;
    float savedVelocity_[2] = {0, 0};
    float frozen_[2] = {0, 0};
};

}  // namespace engine
