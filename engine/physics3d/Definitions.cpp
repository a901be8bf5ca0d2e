/*
 * Adds a body, collider or character controller to a scene object and copies a definition's fields
 * into it through the component's own setters. The colliders and the controller start in one
 * shared helper that adds the component, disables it on request and places its centre; each
 * function then sets what is particular to its shape and returns the new component.
 */
#include "engine/physics3d/Definitions.h"

#include "engine/core/SceneObject.h"

namespace engine::physics3d {

namespace {

// Adds the collider, disabled first when the definition says so, at its centre.
// 3D setters only store their value (the world applies it before the next step or
// query), so a definition simply sets every field.
template <class C, class Def>
C* AddCollider(SceneObject& object, const Def& def) {
    C* c = object.AddComponent<C>();
    if (!def.enabled) c->SetEnabled(false);
    c->SetCenter(def.center);
    return c;
}

// Capsule and cylinder definitions are separate structs without a common base, so a template reads
// their like-named fields.
template <class Def>
void ApplyRound(auto& c, const Def& def) {
    c.SetRadius(def.radius);
    c.SetHeight(def.height);
    c.SetDirection(def.direction);
    c.SetIsTrigger(def.isTrigger);
}

}  // namespace

Rigidbody* AddBody(SceneObject& object, const BodyDef& def) {
    auto* b = object.AddComponent<Rigidbody>();
    if (!def.enabled) b->SetEnabled(false);
    b->SetIsKinematic(def.isKinematic);
    b->SetUseGravity(def.useGravity);
    b->SetMass(def.mass);
    b->SetDrag(def.drag);
    b->SetAngularDrag(def.angularDrag);
    b->SetConstraints(def.constraints);
    // Applied only when true, so false leaves alone a rotation freeze that constraints already
    // asks for.
    if (def.freezeRotation) b->SetFreezeRotation(true);
    return b;
}

BoxCollider* AddBox(SceneObject& object, const BoxDef& def) {
    auto* c = AddCollider<BoxCollider>(object, def);
    c->SetSize(def.size);
    c->SetIsTrigger(def.isTrigger);
    return c;
}

SphereCollider* AddSphere(SceneObject& object, const SphereDef& def) {
    auto* c = AddCollider<SphereCollider>(object, def);
    c->SetRadius(def.radius);
    c->SetIsTrigger(def.isTrigger);
    return c;
}

CapsuleCollider* AddCapsule(SceneObject& object, const CapsuleDef& def) {
    auto* c = AddCollider<CapsuleCollider>(object, def);
    ApplyRound(*c, def);
    return c;
}

CylinderCollider* AddCylinder(SceneObject& object, const CylinderDef& def) {
    auto* c = AddCollider<CylinderCollider>(object, def);
    ApplyRound(*c, def);
    return c;
}

MeshCollider* AddMesh(SceneObject& object, const MeshDef& def) {
    auto* c = AddCollider<MeshCollider>(object, def);
    // Without vertices the mesh is left unset and the indices go unused too; the collider then
    // builds an empty shape, or a tiny sphere when convex.
    if (!def.vertices.empty()) c->SetMesh(def.vertices, def.indices);
    c->SetConvex(def.convex);
    c->SetIsTrigger(def.isTrigger);
    return c;
}

CharacterController* AddController(SceneObject& object, const ControllerDef& def) {
    auto* c = AddCollider<CharacterController>(object, def);
    c->SetHeight(def.height);
    c->SetRadius(def.radius);
    c->SetStepOffset(def.stepOffset);
    c->SetSlopeLimit(def.slopeLimit);
    c->SetSkinWidth(def.skinWidth);
    return c;
}

}  // namespace engine::physics3d
