#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the
// ordered list of its children. World values are derived and cached.
#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }

    // Relative to the parent (to the world for a root).
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    // Local rotation as Euler degrees, each in [0, 360).
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // In world space.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    // The world scale, ignoring any shear from rotated parents.
    Vec3 lossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q);

    // Unit axes of the object in world space.
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    void SetUp(Vec3 up);
    void SetRight(Vec3 right);
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }

    // Moves by delta, in the object's own axes (Self) or the world's.
    void Translate(Vec3 delta, Space space = Space::Self);
    // Turns by Euler degrees about the object's own axes (Self) or the world's.
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
    // Turns about a world axis through a world point.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 worldUp = Vectors::Up);
    void LookAt(const Transform& target, Vec3 worldUp = Vectors::Up) { LookAt(target.position(), worldUp); }

    // Local-to-world and back, for points (with scale), directions (rotation only)
    // and vectors (rotation and scale).
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }
    Vec3 TransformVector(Vec3 local) const;
    Vec3 InverseTransformVector(Vec3 world) const;
    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
    void DetachChildren();
    // A descendant by name or by path of names ("Base/TextScore"); inactive ones too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Moves on whenever this transform's world matrix may have changed (its own or
    // an ancestor's local values). Readers such as physics compare it with the
    // value they saw.
    uint64_t worldVersion() const { return worldVersion_; }

private:
    friend class SceneObject;
    friend class Runtime;
    void MarkDirty();
    void RemoveChild(Transform* child);

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    uint64_t worldVersion_ = 1;
};

}  // namespace engine
