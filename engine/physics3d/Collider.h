#pragma once
// Colliders: the shapes of 3D physics. A collider joins the nearest Rigidbody on its
// object or an ancestor (several colliders make one compound body); with none it is a
// static collider that follows its transform. Shapes follow the transform's lossyScale.
// Setters may be called at any time; the change counts from the next step or query.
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

    // A trigger reports overlaps (OnTrigger*) and pushes nothing (default false).
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // Offset of the shape's centre from the object's origin, in the object's own axes
    // (scaled with the object; default 0).
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { SetShapeValue(center_, center); }

    // The body this collider is part of, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape (empty at the object's position when not active).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // The shape at this world scale (internal; each kind builds its own).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    // Moves on whenever the shape or its centre changes, so the world rebuilds it
    // (internal).
    uint64_t shapeVersion() const { return shapeVersion_; }
    p3d::ColliderState* state() const { return state_.get(); }

protected:
    // For setters of a derived collider: the shape is rebuilt before the next step or
    // query.
    void ShapeChanged() { ++shapeVersion_; }
    // Stores a shape value, marking the shape changed when it differs.
    template <class T>
    void SetShapeValue(T& field, T value) {
        if (field == value) return;
        field = value;
        ShapeChanged();
    }

private:
    friend class p3d::World;
    std::unique_ptr<p3d::ColliderState> state_;
    bool isTrigger_ = false;
    Vec3 center_{0};
    uint64_t shapeVersion_ = 0;
};

// A box of size (full edge lengths, units) around center.
class BoxCollider final : public Collider {
public:
    // Full edge lengths, units (default 1 x 1 x 1).
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size) { SetShapeValue(size_, size); }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    Vec3 size_{1};
};

class SphereCollider final : public Collider {
public:
    // Units (default 0.5); scaled by the largest axis of the object's scale.
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

// A round shape along an axis (capsule, cylinder): its radius, length and axis.
class AxialCollider : public Collider {
public:
    // Units (defaults: radius 0.5, height 2).
    float radius() const { return radius_; }
    void SetRadius(float radius) { SetShapeValue(radius_, radius); }
    float height() const { return height_; }
    void SetHeight(float height) { SetShapeValue(height_, height); }
    // The long axis: 0 = X, 1 = Y (default), 2 = Z.
    int direction() const { return direction_; }
    void SetDirection(int axis) { SetShapeValue(direction_, axis); }

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// A capsule: height is the whole length including both caps, along direction.
class CapsuleCollider final : public AxialCollider {
public:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
};

// A cylinder of full height along direction.
class CylinderCollider final : public AxialCollider {
public:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
};

// A triangle mesh in the object's own coordinates. Non-convex meshes are for static
// and kinematic colliders; on a dynamic body the convex hull is used instead.
class MeshCollider final : public Collider {
public:
    // Use the convex hull of the vertices (needed on dynamic bodies and for triggers
    // that must see what is inside them; default false).
    bool convex() const { return convex_; }
    void SetConvex(bool convex) { SetShapeValue(convex_, convex); }
    // Replaces the mesh: vertices and three indices per triangle.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;

private:
    friend class p3d::World;
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
    // A hull is used whatever convex says: set by the world for dynamic bodies.
    bool forceConvex_ = false;
};

}  // namespace engine
