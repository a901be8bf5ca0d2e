/*
 * Keeps a body's settings in its own fields and passes them on to a Box2D body whenever one
 * exists. Setters store the value first and then forward it, so most of them also work while body_
 * is null; forces are dropped in that state, and pose changes go to the transform alone. Getters
 * for motion and pose prefer the live Box2D values, since the solver changes those. Degrees are
 * converted to radians on the way into Box2D and back on the way out. Calls that make Box2D
 * recompute its mass are followed by ApplyMass.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace engine {

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_dynamicBody;
    }
}
// Box2D refuses a zero mass; this is the least the engine keeps.
constexpr float kMinMass = 1e-4f;
}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() { Physics2DSystem::Get().AddBody(*this); }
void Rigidbody2D::OnDisable() {
    if (system_) system_->RemoveBody(*this);
}

// Must run again after anything that makes Box2D derive mass from the fixtures, or mass_ is lost.
// Starting from a fresh reset keeps the ratio below tied to the current colliders instead of an
// earlier override.
void Rigidbody2D::ApplyMass() {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    // The colliders give the shape of the inertia (density 1); the mass is ours.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0) {
        // Inertia grows in proportion to mass: colliders giving mass 4 with mass_ at 1 leave a
        // quarter of the inertia.
        md.I *= mass_ / md.mass;
    } else {
        // With no collider mass there is nothing to scale and the division is skipped: the mass
        // sits at the body's origin, and zero inertia means torque cannot turn it.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (type != RigidbodyType2D::Dynamic) {
        // A body switched to kinematic stops where it is, until moved or given a velocity.
        velocity_ = Vec2(0);
        angularVelocity_ = 0;
    }
    if (!body_) return;
    body_->SetType(ToB2(type));
    if (type != RigidbodyType2D::Dynamic) {
        body_->SetLinearVelocity({0, 0});
        body_->SetAngularVelocity(0);
    }
    // SetType recomputes the mass from the fixtures, so a body turned dynamic needs mass_ put
    // back.
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not integrated, so without this a floating one would stay put after
        // its scale went from 0 to 1.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vec2 Rigidbody2D::position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    Vec3 p = transform().position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    Vec3 r = transform().right();
    // This yields -180 to 180, while a Box2D angle keeps whole turns: 450 reads as 450 with a body
    // and as 90 without.
    return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetPosition(Vec2 p) {
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (!body_) return;
    // The turn comes from the transform, which may have turned since the last step.
    Vec3 r = t.right();
    body_->SetTransform({p.x, p.y}, std::atan2(r.y, r.x));
    body_->SetAwake(true);
    lastX_ = p.x;
    lastY_ = p.y;
    // Read after the transform was written, so the stored version already includes this call's own
    // change.
    seenVersion_ = t.worldVersion();
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    Quat q = t.rotation();
    float current = rotation();
    // Turns by the difference about world Z, which preserves any tilt about the other axes: from
    // 30 to 90 is a turn of 60.
    t.SetRotation(AngleAxis(degrees - current, Vectors::Forward) * q);
    if (!body_) return;
    // The place comes from the transform, which may have moved since the last step.
    Vec3 p = t.position();
    body_->SetTransform({p.x, p.y}, degrees * Mathf::Deg2Rad);
    body_->SetAwake(true);
    lastX_ = p.x;
    lastY_ = p.y;
    lastAngle_ = body_->GetAngle();
    seenVersion_ = t.worldVersion();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return position();
    b2Vec2 c = body_->GetWorldCenter();
    return {c.x, c.y};
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 point, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse({force.x, force.y}, {point.x, point.y}, true);
    else body_->ApplyForce({force.x, force.y}, {point.x, point.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 p) {
    // Only records the target, so position() is unchanged for now and a second call replaces the
    // first.
    hasMoveTarget_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotationTarget_ = true;
    rotationTarget_ = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    // Only the rotation bit reaches Box2D here; the position bits are just stored. Changing the
    // flag recomputes the mass, hence ApplyMass afterwards.
    if (body_) body_->SetFixedRotation(freezeRotation());
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Clears the rotation bit and keeps the position bits: FreezeAll (7) with false becomes 3,
    // FreezePosition.
    uint8_t bits = uint8_t(constraints_) & ~uint8_t(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) bits |= uint8_t(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(RigidbodyConstraints2D(bits));
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
// Having no body counts as asleep, so IsAwake() is false then.
bool Rigidbody2D::IsSleeping() const { return !body_ || !body_->IsAwake(); }

}  // namespace engine
