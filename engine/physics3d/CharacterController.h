#pragma once
// A character controller: an upright capsule moved by Move(delta), which slides along
// what it meets, climbs steps up to stepOffset and walks slopes up to slopeLimit. It
// is not pushed by physics; other bodies and triggers see it as a collider. Setting
// the transform between moves teleports it.
#include "engine/physics3d/Collider.h"

namespace engine {

class CharacterController final : public Collider {
public:
    float height = 2;         // whole capsule height, units
    float radius = 0.5f;      // units
    float stepOffset = 0.3f;  // tallest step climbed, units
    float slopeLimit = 45;    // steepest walkable slope, degrees
    float skinWidth = 0.08f;  // gap kept between the capsule and what it touches, units
    float minMoveDistance = 0;

    // Moves by delta (world units), sliding along surfaces; returns the sides that
    // touched something. OnControllerColliderHit runs on this object's components
    // for each contact, after the move.
    CollisionFlags Move(Vec3 delta);
    // Moves horizontally at speed (units/s) for this frame's time, with gravity.
    bool SimpleMove(Vec3 speed);

    // Touched the ground during the last move.
    bool isGrounded() const { return Any(flags_ & CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // Distance moved by the last move over that frame's time, units/s.
    Vec3 velocity() const { return velocity_; }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    uint64_t ShapeDigest() const override;

private:
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0};
    float fallSpeed_ = 0;  // SimpleMove's gravity
};

}  // namespace engine
