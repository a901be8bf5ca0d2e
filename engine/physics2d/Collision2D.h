#pragma once
// What a solid contact reports to OnCollisionEnter2D/Stay2D/Exit2D. Seen from the
// receiving side: `collider` is the other object's collider, `otherCollider` this
// side's (the names the games expect).
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

struct ContactPoint2D {
    Vec2 point{0};   // world position
    Vec2 normal{0};  // unit; points from the other collider towards this side
    float separation = 0;  // negative when the shapes overlap (units)
};

struct Collision2D {
    static constexpr int kMaxContacts = 8;

    Ref<Collider2D> collider;        // the other side's collider
    Ref<Collider2D> otherCollider;   // this side's collider
    Ref<Rigidbody2D> rigidbody;      // the other side's body (null for a static collider)
    Ref<Rigidbody2D> otherRigidbody; // this side's body
    // The other side's velocity minus this side's, when the contact was found
    // (for an enter: just before the step resolved it).
    Vec2 relativeVelocity{0};
    int contactCount = 0;  // 0 for an exit
    std::array<ContactPoint2D, kMaxContacts> contacts{};

    // The other side's object and transform (null once it is destroyed).
    SceneObject* sceneObject() const;
    Transform* transform() const;
    ContactPoint2D GetContact(int index) const { return contacts[size_t(index)]; }
};

inline SceneObject* Collision2D::sceneObject() const {
    Collider2D* c = collider.Get();
    return c ? &c->sceneObject() : nullptr;
}
inline Transform* Collision2D::transform() const {
    Collider2D* c = collider.Get();
    return c ? &c->transform() : nullptr;
}

}  // namespace engine
