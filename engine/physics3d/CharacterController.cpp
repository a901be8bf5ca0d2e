#include "engine/physics3d/CharacterController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/detail/World.h"

namespace engine {

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vec3 scale) const {
    float r = std::max(radius_ * std::max(scale.x, scale.z), 1e-3f);
    float h = height_ * scale.y;
    return std::make_unique<btCapsuleShape>(r, std::max(h - 2 * r, 0.0f));
}

namespace {
enum class Pass { Up, Side, Down };
}

CollisionFlags CharacterController::Move(Vec3 delta) {
    if (!isActiveAndEnabled() || !state()->registered) return CollisionFlags::None;
    p3d::World& world = Physics3DSystem::Get().world();
    world.Sync();

    Transform& t = transform();
    Vec3 startPosition = t.position();
    Vec3 offset = p3d::ToVec(world.ControllerPose(*this).getOrigin()) - startPosition;
    // Start from wherever the transform is now (a teleport is simply a new start), out
    // of anything it was pushed or placed into.
    Vec3 pos = world.Depenetrate(*this, startPosition + offset);

    float walkable = std::cos(slopeLimit_ * Mathf::Deg2Rad);
    float skin = std::max(skinWidth_, 1e-3f);
    float moveLength = glm::length(delta);
    CollisionFlags flags = CollisionFlags::None;
    // This move's contacts go on the kept list after those of any move it runs inside
    // (a handler may move this controller again), and come off it when reported.
    size_t firstHit = hits_.size();

    // One pass: sweep, stop a skin short of what is hit, slide along it, up to four
    // times. Returns how far it got along the pass's own direction.
    auto pass = [&](Vec3 move, Pass kind) {
        Vec3 remaining = move;
        for (int iteration = 0; iteration < 4; ++iteration) {
            float length = glm::length(remaining);
            if (length < 1e-6f) break;
            Vec3 dir = remaining / length;
            p3d::SweepResult hit = world.SweepController(*this, pos, pos + dir * (length + skin));
            if (!hit.hit) {
                pos += remaining;
                break;
            }
            float travelled = std::clamp(hit.fraction * (length + skin) - skin, 0.0f, length);
            pos += dir * travelled;
            remaining -= dir * travelled;
            ControllerColliderHit h;
            h.controller = this;
            h.collider = hit.collider;
            h.point = hit.point;
            h.normal = hit.normal;
            h.moveDirection = dir;
            h.moveLength = moveLength;
            if (hit.collider) hits_.emplace_back(h, Ref<Collider>(hit.collider));
            bool ground = hit.normal.y >= walkable;
            if (kind == Pass::Up) {
                if (hit.normal.y < -0.1f) flags |= CollisionFlags::Above;
                break;
            }
            if (kind == Pass::Down) {
                if (ground) {
                    flags |= CollisionFlags::Below;
                    break;  // landed: no sliding down what we stand on
                }
                flags |= hit.normal.y < -0.1f ? CollisionFlags::Above : CollisionFlags::Sides;
                remaining -= hit.normal * glm::dot(remaining, hit.normal);
                continue;
            }
            // Side pass: walk up walkable slopes; slide horizontally along the rest.
            if (ground) {
                flags |= CollisionFlags::Below;
                remaining -= hit.normal * glm::dot(remaining, hit.normal);
            } else {
                flags |= CollisionFlags::Sides;
                Vec3 n = Normalized(Vec3(hit.normal.x, 0, hit.normal.z));
                if (n == Vec3(0)) n = hit.normal;
                remaining -= n * glm::dot(remaining, n);
                remaining.y = std::min(remaining.y, 0.0f);
            }
        }
    };

    Vec3 horizontal(delta.x, 0, delta.z);
    bool stepping = stepOffset_ > 0 && glm::length(horizontal) > 1e-6f;
    float rise = std::max(delta.y, 0.0f);
    float stepUp = stepping ? stepOffset_ : 0.0f;
    // Up: the upward part of the move plus the step height, so a step is cleared.
    float before = pos.y;
    if (rise + stepUp > 0) pass(Vec3(0, rise + stepUp, 0), Pass::Up);
    float risen = pos.y - before;
    float stepUsed = std::clamp(risen - rise, 0.0f, stepUp);
    // Side.
    if (glm::length(horizontal) > 1e-6f) pass(horizontal, Pass::Side);
    // Down: the downward part of the move plus the step height taken.
    float fall = std::max(-delta.y, 0.0f) + stepUsed;
    if (fall > 0) pass(Vec3(0, -fall, 0), Pass::Down);

    Vec3 endPosition = pos - offset;
    t.SetPosition(endPosition);
    world.PlaceController(*this, pos);

    flags_ = flags;
    float dt = Time::DeltaTime();
    velocity_ = dt > 0 ? (endPosition - startPosition) / dt : Vec3(0);

    // Contacts are reported after the move, so a handler may move or destroy freely.
    Ref<CharacterController> self(this);
    size_t endHit = hits_.size();
    for (size_t k = firstHit; k < endHit; ++k) {
        // A copy: a handler's own move may add to the list and move it in memory.
        auto [h, other] = hits_[k];
        SceneObject& o = sceneObject();
        for (size_t i = 0; i < o.components().size(); ++i) {
            if (!self) return flags;
            if (!isActiveAndEnabled()) {
                hits_.erase(hits_.begin() + long(firstHit), hits_.end());
                return flags;
            }
            if (!other || !other->isActiveAndEnabled()) break;
            h.rigidbody = other->attachedRigidbody();
            Component* c = o.components()[i].get();
            if (c && c->IsAlive()) c->OnControllerColliderHit(h);
        }
    }
    hits_.erase(hits_.begin() + long(firstHit), hits_.end());
    return flags;
}

bool CharacterController::SimpleMove(Vec3 speed) {
    float dt = Time::DeltaTime();
    Vec3 g = Physics::gravity();
    fallSpeed_ = isGrounded() ? 0.0f : fallSpeed_ + g.y * dt;
    Move(Vec3(speed.x * dt, fallSpeed_ * dt + (isGrounded() ? g.y * dt * dt : 0.0f), speed.z * dt));
    return isGrounded();
}

}  // namespace engine
