#pragma once
// A character controller: an upright capsule moved by Move(delta), which slides along
// what it meets, climbs steps up to stepOffset and walks slopes up to slopeLimit. It
// is not pushed by physics; other bodies and triggers see it as a collider. Setting
// the transform between moves teleports it.
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"

namespace engine {

class CharacterController final : public Collider {
public:
    // Whole capsule height and its radius, units (defaults 2 and 0.5).
    float height() const { return height_; }
    void SetHeight(float height) { SetShapeValue(height_, height); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }
    // Tallest step climbed, units (default 0.3).
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset) { stepOffset_ = offset; }
    // Steepest walkable slope, degrees (default 45).
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    // Gap kept between the capsule and what it touches, units (default 0.08).
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width) { skinWidth_ = width; }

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

private:
    float height_ = 2;
    float radius_ = 0.5f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45;
    float skinWidth_ = 0.08f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0};
    float fallSpeed_ = 0;  // SimpleMove's gravity
    // Contacts found by Move, reported when it ends; kept between moves.
    std::vector<std::pair<ControllerColliderHit, Ref<Collider>>> hits_;
};

}  // namespace engine
