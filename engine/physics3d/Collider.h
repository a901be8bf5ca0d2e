#pragma once
// Colliders: the shapes of 3D physics. A collider joins the nearest Rigidbody on its
// object or an ancestor (several colliders make one compound body); with none it is a
// static collider that follows its transform. Shapes follow the transform's lossyScale.
// Fields may be changed at any time; the change counts from the next step or query.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/PhysicsTypes.h"
#include "engine/core/Bounds.h"

class btCollisionShape;

namespace engine {

namespace p3d {
struct ColliderState;
class World;
}  // namespace p3d

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger reports overlaps (OnTrigger*) and pushes nothing.
    bool isTrigger = false;
    // Offset of the shape's centre from the object's origin, in the object's own axes
    // (scaled with the object).
    Vec3 center{0};

    // The body this collider is part of, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape (empty at the object's position when not active).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // The shape at this world scale (internal; each kind builds its own).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    // A digest of the shape's fields, to notice changes (internal).
    virtual uint64_t ShapeDigest() const = 0;
    p3d::ColliderState* state() const { return state_.get(); }

protected:
    static uint64_t Digest(std::initializer_list<float> values, uint64_t seed = 0);

private:
    friend class p3d::World;
    std::unique_ptr<p3d::ColliderState> state_;
};

// A box of size (full edge lengths, units) around center.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    uint64_t ShapeDigest() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  // units; scaled by the largest axis of the object's scale
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    uint64_t ShapeDigest() const override;
};

// A capsule: height is the whole length including both caps, along `direction`
// (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    uint64_t ShapeDigest() const override;
};

// A cylinder of full height along `direction` (0 = X, 1 = Y, 2 = Z).
class CylinderCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    uint64_t ShapeDigest() const override;
};

// A triangle mesh in the object's own coordinates. Non-convex meshes are for static
// and kinematic colliders; on a dynamic body the convex hull is used instead.
class MeshCollider final : public Collider {
public:
    // Use the convex hull of the vertices (needed on dynamic bodies and for triggers
    // that must see what is inside them).
    bool convex = false;
    // Replaces the mesh: vertices and three indices per triangle.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    uint64_t ShapeDigest() const override;
    // A hull is used whatever `convex` says (set for dynamic bodies; internal).
    bool forceConvex = false;

private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    uint64_t meshVersion_ = 0;
};

}  // namespace engine
