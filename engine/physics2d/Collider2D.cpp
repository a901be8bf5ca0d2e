/*
 * Registers a 2D collider with the physics system while it is enabled, and answers bounds and
 * point queries from its Box2D fixtures. Setters store the new value first, then ask the system
 * for a rebuild, or for a restart when the trigger flag flips. While system_ is null they only
 * store, so values can be set before registration.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

namespace {
uint32_t gNextColliderId = 1;
}

Collider2D::Collider2D() : id_(gNextColliderId++) {}
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { Physics2DSystem::Get().AddCollider(*this); }
void Collider2D::OnDisable() {
    if (system_) system_->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (system_) system_->RestartCollider(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (system_) system_->RebuildCollider(*this);
}

Bounds2D Collider2D::bounds() const {
    // Without fixtures the result is a zero-size box at the transform's position, or at the origin
    // once the component is no longer alive.
    if (!body_ || fixtures_.empty()) {
        Vec3 p = IsAlive() ? transform().position() : Vec3(0);
        return {{p.x, p.y}, {p.x, p.y}};
    }
    b2AABB box;
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, body_->GetTransform(), 0);
        // b2AABB starts uninitialised, so the first box is copied rather than combined.
        if (first) box = a;
        else box.Combine(a);
        first = false;
    }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return system_ && system_->AreTouching(*this, other);
}

}  // namespace engine
