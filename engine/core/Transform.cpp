/*
 * Keeps a scene object's local pose and its place in the hierarchy, and derives world values from
 * them. Setters write local values and call MarkDirty, which flags the whole subtree;
 * localToWorldMatrix rebuilds a flagged matrix on the next read, pulling its ancestors up to date
 * first. World setters convert through the parent and end in the local setters. Parent and child
 * links are plain pointers that SetParent keeps in step, and it tells the owning SceneObject last
 * so that active states follow the new parent.
 */
#include "engine/core/Transform.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/SpareLists.h"
#include "engine/core/StructureVersion.h"

namespace engine {

namespace {
constexpr size_t kTypicalChildren = 4;
}

Transform::Transform(SceneObject& owner) : owner_(&owner), children_(detail::SpareLists<std::vector<Transform*>>::Take()) {}

Transform::~Transform() { detail::SpareLists<std::vector<Transform*>>::Give(children_); }

// The version moves only on the change from clean to dirty, so several setters with no matrix read
// between them count once.
void Transform::MarkDirty() {
    if (!dirty_) {
        dirty_ = true;
        ++worldVersion_;
    }
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: a local x of 1 with scale 2, no
        // rotation and position 10 lands at 12.
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        // Recurses up to the nearest clean ancestor, whose cached matrix is used as it is.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(Vec3 p) {
    // With an unrotated parent at x 10 and scale 2, world x 14 becomes local x 2.
    SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(p, 1)) : p);
}

// Multiplied up the parent chain on each call instead of being read from the matrix, where scale
// is mixed in with the rotation.
Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetUp(Vec3 up) {
    // The shortest turn that brings the object's up onto the given direction.
    Vec3 from = this->up(), to = Normalized(up);
    float d = glm::dot(from, to);
    // Directions within about a quarter of a degree count as aligned, and the rotation is left
    // alone.
    if (d > 0.99999f) return;
    // Opposite directions have no single shortest turn, so a half turn about the object's own
    // right axis is used.
    Quat turn = d < -0.99999f ? AngleAxis(180, right()) : glm::rotation(from, to);
    SetRotation(turn * rotation());
}
void Transform::SetRight(Vec3 r) {
    Vec3 from = right(), to = Normalized(r);
    float d = glm::dot(from, to);
    if (d > 0.99999f) return;
    // The half turn for opposite directions uses up() here, which is perpendicular to right().
    Quat turn = d < -0.99999f ? AngleAxis(180, up()) : glm::rotation(from, to);
    SetRotation(turn * rotation());
}

void Transform::Translate(Vec3 delta, Space space) {
    // Both branches move in world units: Self turns delta by the rotation but does not scale it.
    if (space == Space::World) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vec3 euler, Space space) {
    Quat q = Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
    else SetRotation(AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = AngleAxis(degrees, axis);
    // Turns the offset from the point: at x 3 around x 2, a half turn about world up takes offset
    // 1 to -1 and ends at x 1.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    Vec3 d = worldPoint - position();
    // A target this close gives no usable direction, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(LookRotation(d, worldUp));
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1));
}
// The w of 0 leaves translation out; points use 1 to include it.
Vec3 Transform::TransformVector(Vec3 local) const { return Vec3(localToWorldMatrix() * Vec4(local, 0)); }
Vec3 Transform::InverseTransformVector(Vec3 world) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 0));
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
    detail::StructureChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Refuse cycles: a transform cannot go under itself or its own descendant.
    for (Transform* t = parent; t; t = t->parent_)
        if (t == this) return;
    // Read before the links change, because all three values go through the old parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) {
        // Room for a few children at once, so a kept list fits the next parent.
        if (parent_->children_.capacity() < kTypicalChildren) parent_->children_.reserve(kTypicalChildren);
        parent_->children_.push_back(this);
    }
    detail::StructureChanged();
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. An axis where the
        // parent's scale is 0 takes the world value, avoiding a division by zero.
        localScale_ = Vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z);
        MarkDirty();
        SetRotation(wr);
        SetPosition(wp);
    } else {
        MarkDirty();
    }
    // Comes last, so enable and disable callbacks see the final parent and pose.
    owner_->OnParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Clamped after the removal, so the index counts the other siblings only: with three children,
    // any index of 2 or more means last.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
    detail::StructureChanged();
}

void Transform::DetachChildren() {
    // Iterates a copy, because SetParent erases each child from children_.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Goes down one name per step. Where siblings share a name, only the first live one is followed,
// with no return to try the others. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->owner_->name == part && c->owner_->IsAlive()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
