#pragma once
// Adding a 3D body or collider from a definition: a small struct whose fields default
// to the common case, so a scene names only the values that matter.
//
//   auto* coin = physics3d::AddSphere(root, {.radius = 0.8f, .isTrigger = true});
//   auto* rb = physics3d::AddBody(player, {.isKinematic = true, .useGravity = false});
//
// Every field mirrors the component's setter of the same name; the component is
// returned so the caller may keep a handle to it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {
class SceneObject;
}

namespace engine::physics3d {

struct BodyDef {
    bool isKinematic = false;  // moved by its transform, never by forces
    bool useGravity = true;
    float mass = 1;  // kilograms
    float drag = 0;  // linear damping per second
    float angularDrag = 0.05f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool freezeRotation = false;  // adds FreezeRotation to constraints
    bool enabled = true;
};

// The fields every collider definition shares come last, in this order:
// center, isTrigger, enabled.

struct BoxDef {
    Vec3 size{1};     // full edge lengths
    Vec3 center{0};   // in the object's own axes, scaled with it
    bool isTrigger = false;
    bool enabled = true;
};

struct SphereDef {
    float radius = 0.5f;
    Vec3 center{0};
    bool isTrigger = false;
    bool enabled = true;
};

struct CapsuleDef {
    float radius = 0.5f;
    float height = 2;   // whole length, caps included
    int direction = 1;  // 0 = X, 1 = Y, 2 = Z
    Vec3 center{0};
    bool isTrigger = false;
    bool enabled = true;
};

struct CylinderDef {
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    Vec3 center{0};
    bool isTrigger = false;
    bool enabled = true;
};

struct MeshDef {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    bool convex = false;
    Vec3 center{0};
    bool isTrigger = false;
    bool enabled = true;
};

struct ControllerDef {
    float height = 2;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    float skinWidth = 0.08f;
    Vec3 center{0};
    bool enabled = true;
};

Rigidbody* AddBody(SceneObject& object, const BodyDef& def = {});
BoxCollider* AddBox(SceneObject& object, const BoxDef& def = {});
SphereCollider* AddSphere(SceneObject& object, const SphereDef& def = {});
CapsuleCollider* AddCapsule(SceneObject& object, const CapsuleDef& def = {});
CylinderCollider* AddCylinder(SceneObject& object, const CylinderDef& def = {});
MeshCollider* AddMesh(SceneObject& object, const MeshDef& def = {});
CharacterController* AddController(SceneObject& object, const ControllerDef& def = {});

}  // namespace engine::physics3d
