#pragma once
// Adding a 2D body or collider from a definition: a small struct whose fields default
// to the common case, so a scene names only the values that matter.
//
//   auto* body = physics2d::AddBody(bird, {.gravityScale = 0, .freezeRotation = true});
//   auto* box = physics2d::AddBox(pipe, {.size = {1.1f, 2.6f}, .isTrigger = true});
//
// Every field mirrors the component's setter of the same name; the component is
// returned so the caller may keep a handle to it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Colliders2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
class SceneObject;
}

namespace engine::physics2d {

struct BodyDef {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;  // times the world's gravity; 0 floats
    float mass = 1;
    float drag = 0;           // linear damping per second
    float angularDrag = 0.05f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    bool freezeRotation = false;  // adds FreezeRotation to constraints
    bool simulated = true;
    bool enabled = true;
};

// The fields every collider definition shares come last, in this order:
// offset, isTrigger, friction, bounciness, enabled.

struct BoxDef {
    Vec2 size{1, 1};
    float edgeRadius = 0;  // rounds the corners, grows every side by this much
    Vec2 offset{0};        // centre in the object's own axes, before scale
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    bool enabled = true;
};

struct CircleDef {
    float radius = 0.5f;
    Vec2 offset{0};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    bool enabled = true;
};

struct CapsuleDef {
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    Vec2 offset{0};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    bool enabled = true;
};

struct PolygonDef {
    std::vector<Vec2> points;  // empty keeps the default 1 x 1 square
    Vec2 offset{0};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    bool enabled = true;
};

struct EdgeDef {
    std::vector<Vec2> points;  // empty keeps the default (-0.5, 0) to (0.5, 0)
    float edgeRadius = 0;
    Vec2 offset{0};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    bool enabled = true;
};

Rigidbody2D* AddBody(SceneObject& object, const BodyDef& def = {});
BoxCollider2D* AddBox(SceneObject& object, const BoxDef& def = {});
CircleCollider2D* AddCircle(SceneObject& object, const CircleDef& def = {});
CapsuleCollider2D* AddCapsule(SceneObject& object, const CapsuleDef& def = {});
PolygonCollider2D* AddPolygon(SceneObject& object, const PolygonDef& def = {});
EdgeCollider2D* AddEdge(SceneObject& object, const EdgeDef& def = {});

}  // namespace engine::physics2d
