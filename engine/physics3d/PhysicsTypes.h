#pragma once
// The small types of 3D physics: force modes, freeze flags, contacts and query hits.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // newtons, spread over the step (mass counts)
    Acceleration,    // units/s^2, spread over the step (mass ignored)
    Impulse,         // newton-seconds, at once (mass counts)
    VelocityChange,  // units/s, at once (mass ignored)
};

// Freeze flags of a rigid body; combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (uint32_t(set) & uint32_t(flag)) == uint32_t(flag);
}

// Which sides of a character controller touched something during its last move.
enum class CollisionFlags : uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) { return CollisionFlags(uint32_t(a) | uint32_t(b)); }
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) { return CollisionFlags(uint32_t(a) & uint32_t(b)); }
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Any(CollisionFlags f) { return f != CollisionFlags::None; }

// Whether a query sees trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One point of a solid contact.
struct ContactPoint {
    Vec3 point{0};
    // Unit normal pointing from the other collider towards the receiver.
    Vec3 normal{0};
    // Negative when the two overlap, in units.
    float separation = 0;
};

// A solid contact, as the receiver sees it: everything names the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or null when static
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus the receiver's at the contact, units/s.
    Vec3 relativeVelocity{0};
    // Total impulse the solver applied at the contact this step, newton-seconds.
    Vec3 impulse{0};

    SceneObject& sceneObject() const;
    Transform& transform() const;
    int contactCount() const { return int(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts[size_t(i)]; }
};

// The result of a ray or shape cast. Pointers are valid within the call that got them.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null
    Vec3 point{0};                   // world point of impact
    Vec3 normal{0};                  // surface normal there, facing the cast
    float distance = 0;              // from the origin along the direction, units
    int triangleIndex = -1;          // for a mesh collider, else -1

    Transform* transform() const;
};

// A contact made by CharacterController::Move, handed to OnControllerColliderHit.
struct ControllerColliderHit {
    class CharacterController* controller = nullptr;
    Collider* collider = nullptr;  // what was hit
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 moveDirection{0};  // unit direction of the pass that hit
    float moveLength = 0;   // length of the whole move, units

    SceneObject& sceneObject() const;
    Transform& transform() const;
};

}  // namespace engine
