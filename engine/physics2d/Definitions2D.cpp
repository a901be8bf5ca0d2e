/*
 * Turns a definition struct into a live component on an object. Each Add function creates the
 * component, switches it off at once if the definition is disabled, and then passes on only the
 * values that differ from what the component already reports. Two helpers carry the shared work:
 * one adds the component, the other applies the fields that the collider definitions have in
 * common.
 */
#include "engine/physics2d/Definitions2D.h"

#include "engine/core/SceneObject.h"

namespace engine::physics2d {

namespace {

// Calls the setter only for a value that differs: 2D setters act at once, and a
// definition that keeps a default should cost nothing.
template <class C, class V, class Getter, class Setter>
void Apply(C& c, Getter get, Setter set, const V& value) {
    // The comparison is with the component's present value, not the definition's default, so the
    // definition wins even where the two defaults differ. A NaN compares unequal and so reaches
    // the setter.
    if (!((c.*get)() == value)) (c.*set)(value);
}

// Adds the component and disables it first when the definition says so, so the
// setters that follow rebuild no registered shape.
template <class C, class Def>
C* AddEnabledAsDefined(SceneObject& object, const Def& def) {
    C* c = object.AddComponent<C>();
    if (!def.enabled) c->SetEnabled(false);
    return c;
}

template <class Def>
void ApplyCommon(Collider2D& c, const Def& def) {
    Apply(c, &Collider2D::offset, &Collider2D::SetOffset, def.offset);
    Apply(c, &Collider2D::isTrigger, &Collider2D::SetIsTrigger, def.isTrigger);
    Apply(c, &Collider2D::friction, &Collider2D::SetFriction, def.friction);
    Apply(c, &Collider2D::bounciness, &Collider2D::SetBounciness, def.bounciness);
}

}  // namespace

Rigidbody2D* AddBody(SceneObject& object, const BodyDef& def) {
    auto* b = AddEnabledAsDefined<Rigidbody2D>(object, def);
    Apply(*b, &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType, def.bodyType);
    Apply(*b, &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale, def.gravityScale);
    Apply(*b, &Rigidbody2D::mass, &Rigidbody2D::SetMass, def.mass);
    Apply(*b, &Rigidbody2D::drag, &Rigidbody2D::SetDrag, def.drag);
    Apply(*b, &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag, def.angularDrag);
    Apply(*b, &Rigidbody2D::constraints, &Rigidbody2D::SetConstraints, def.constraints);
    // Comes after the constraints so that the flag is added to the value just set. False does not
    // clear a FreezeRotation already named in def.constraints.
    if (def.freezeRotation) b->SetFreezeRotation(true);
    Apply(*b, &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated, def.simulated);
    return b;
}

BoxCollider2D* AddBox(SceneObject& object, const BoxDef& def) {
    auto* c = AddEnabledAsDefined<BoxCollider2D>(object, def);
    Apply(*c, &BoxCollider2D::size, &BoxCollider2D::SetSize, def.size);
    Apply(*c, &BoxCollider2D::edgeRadius, &BoxCollider2D::SetEdgeRadius, def.edgeRadius);
    ApplyCommon(*c, def);
    return c;
}

CircleCollider2D* AddCircle(SceneObject& object, const CircleDef& def) {
    auto* c = AddEnabledAsDefined<CircleCollider2D>(object, def);
    Apply(*c, &CircleCollider2D::radius, &CircleCollider2D::SetRadius, def.radius);
    ApplyCommon(*c, def);
    return c;
}

CapsuleCollider2D* AddCapsule(SceneObject& object, const CapsuleDef& def) {
    auto* c = AddEnabledAsDefined<CapsuleCollider2D>(object, def);
    Apply(*c, &CapsuleCollider2D::size, &CapsuleCollider2D::SetSize, def.size);
    Apply(*c, &CapsuleCollider2D::direction, &CapsuleCollider2D::SetDirection, def.direction);
    ApplyCommon(*c, def);
    return c;
}

PolygonCollider2D* AddPolygon(SceneObject& object, const PolygonDef& def) {
    auto* c = AddEnabledAsDefined<PolygonCollider2D>(object, def);
    // An empty list leaves the component's own starting outline in place, so SetPoints is never
    // called without points.
    if (!def.points.empty()) c->SetPoints(def.points);
    ApplyCommon(*c, def);
    return c;
}

EdgeCollider2D* AddEdge(SceneObject& object, const EdgeDef& def) {
    auto* c = AddEnabledAsDefined<EdgeCollider2D>(object, def);
    // As for the polygon, no points means the starting line stays.
    if (!def.points.empty()) c->SetPoints(def.points);
    Apply(*c, &EdgeCollider2D::edgeRadius, &EdgeCollider2D::SetEdgeRadius, def.edgeRadius);
    ApplyCommon(*c, def);
    return c;
}

}  // namespace engine::physics2d
