/*
 * Turns calls on a body into operations on the Bullet body held in its state, which exists from
 * construction but takes part in the simulation only between OnEnable and OnDisable. Velocity and
 * force calls act on Bullet directly, while plain settings wait in fields until the world applies
 * them. Pose calls go through the transform and then the world, except that kinematic moves are
 * stored as a target which the next step carries out.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/detail/World.h"

namespace engine {

using p3d::ToBt;
using p3d::ToQuat;
using p3d::ToVec;

Rigidbody::Rigidbody() : state_(std::make_unique<p3d::BodyState>()) {
    // The mass of 1 is a placeholder: adding the body to the world applies the real mass and
    // inertia. Bullet keeps the raw pointer to emptyShape, so the shape lives in the same state as
    // the body.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &state_->emptyShape);
    state_->rb = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
    // Find rather than Get, so that destroying a body during shutdown cannot create a new system.
    if (state_->registered)
        if (auto* s = Physics3DSystem::Find()) s->world().RemoveBody(*this);
}

void Rigidbody::OnEnable() { Physics3DSystem::Get().world().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (auto* s = Physics3DSystem::Find()) s->world().RemoveBody(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // With Y position (4) and X rotation (16) frozen, the mask keeps 4; freezing then gives 4 |
    // 112 = 116.
    auto kept = RigidbodyConstraints(uint32_t(constraints_) & uint32_t(RigidbodyConstraints::FreezePosition));
    constraints_ = freeze ? kept | RigidbodyConstraints::FreezeRotation : kept;
}

Vec3 Rigidbody::velocity() const { return ToVec(state_->rb->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 v) {
    if (isKinematic_) return;
    // The linear factor is 0 on frozen axes and 1 elsewhere, so a frozen axis gains no speed.
    state_->rb->setLinearVelocity(ToBt(v) * state_->rb->getLinearFactor());
    // Setting zero leaves a sleeping body asleep; any other velocity has to wake it or it would
    // not move.
    if (v != Vec3(0)) state_->rb->activate(true);
}

Vec3 Rigidbody::angularVelocity() const { return ToVec(state_->rb->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (isKinematic_) return;
    state_->rb->setAngularVelocity(ToBt(w) * state_->rb->getAngularFactor());
    if (w != Vec3(0)) state_->rb->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody& rb = *state_->rb;
    // An unregistered body is not stepped, so a force given to it is dropped rather than saved up.
    if (isKinematic_ || !state_->registered) return;
    // Recovers the mass Bullet currently uses; an inverse mass of 0 means immovable and gives 0
    // instead of a division by zero.
    btScalar m = rb.getInvMass() > 0 ? 1 / rb.getInvMass() : 0;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: rb.applyCentralForce(f); break;
        // Bullet divides by mass when it integrates, so multiplying first cancels it: 10 units/s^2
        // on mass 2 becomes 20 N, which accelerates by 10 again.
        case ForceMode::Acceleration: rb.applyCentralForce(f * m); break;
        case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
        // Takes effect at once, so velocity() shows it before the next step. Bullet's apply calls
        // handle the linear factor themselves; writing the velocity directly needs it here.
        case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor()); break;
    }
    rb.activate(true);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody& rb = *state_->rb;
    if (isKinematic_ || !state_->registered) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: rb.applyTorque(t); break;
        case ForceMode::Impulse: rb.applyTorqueImpulse(t); break;
        // Both ignore inertia: an angular acceleration over the step, or at once.
        case ForceMode::Acceleration:
            // Only one step's share is added per call: 10 rad/s^2 with a step of 0.02 s adds 0.2
            // rad/s.
            rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor() * Time::FixedDeltaTime());
            break;
        case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor()); break;
    }
    rb.activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody& rb = *state_->rb;
    if (isKinematic_ || !state_->registered) return;
    btScalar m = rb.getInvMass() > 0 ? 1 / rb.getInvMass() : 0;
    btVector3 f = ToBt(force);
    // The lever arm from the centre of mass: 10 N along Y applied 1 unit out along X gives a
    // torque of 10 about Z.
    btVector3 rel = ToBt(worldPoint) - rb.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb.applyForce(f, rel); break;
        case ForceMode::Acceleration: rb.applyForce(f * m, rel); break;
        case ForceMode::Impulse: rb.applyImpulse(f, rel); break;
        // The impulse f * m changes the linear velocity by exactly f, but the spin it causes still
        // depends on the inertia.
        case ForceMode::VelocityChange: rb.applyImpulse(f * m, rel); break;
    }
    rb.activate(true);
}

Vec3 Rigidbody::position() const {
    // Bullet's pose is kept up to date only while the body is registered; otherwise the transform
    // holds the pose.
    return state_->registered ? ToVec(state_->rb->getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
    return state_->registered ? ToQuat(state_->rb->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetPosition(Vec3 p) {
    // The transform must be set first, because Teleport copies the pose from it. Teleport also
    // cancels a pending kinematic move and drops old contacts.
    transform().SetPosition(p);
    if (state_->registered) Physics3DSystem::Get().world().Teleport(*this);
}

void Rigidbody::SetRotation(Quat q) {
    transform().SetRotation(q);
    if (state_->registered) Physics3DSystem::Get().world().Teleport(*this);
}

void Rigidbody::MovePosition(Vec3 p) {
    auto& s = *state_;
    if (!isKinematic_ || !s.registered) return SetPosition(p);
    // The first move since the last step starts from the current pose, so MovePosition and
    // MoveRotation combine in either order. Repeated calls overwrite their own part, and the step
    // clears hasMove once it has written the target to the transform.
    if (!s.hasMove) s.moveTarget = s.rb->getWorldTransform();
    s.hasMove = true;
    s.moveTarget.setOrigin(ToBt(p));
}

void Rigidbody::MoveRotation(Quat q) {
    auto& s = *state_;
    if (!isKinematic_ || !s.registered) return SetRotation(q);
    if (!s.hasMove) s.moveTarget = s.rb->getWorldTransform();
    s.hasMove = true;
    s.moveTarget.setRotation(ToBt(q));
}

bool Rigidbody::IsSleeping() const {
    // Kinematic bodies are kept permanently active, so they never count as sleeping.
    return !isKinematic_ && state_->rb->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    // Velocities are cleared so that the body does not resume its old motion when something wakes
    // it.
    state_->rb->setLinearVelocity(btVector3(0, 0, 0));
    state_->rb->setAngularVelocity(btVector3(0, 0, 0));
    state_->rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!isKinematic_) state_->rb->activate(true);
}

}  // namespace engine
