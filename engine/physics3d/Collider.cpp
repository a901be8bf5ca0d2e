#include "engine/physics3d/Collider.h"

#include <algorithm>
#include <array>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/detail/World.h"

namespace engine {

using p3d::ToBt;
using p3d::ToVec;

Collider::Collider() : state_(std::make_unique<p3d::ColliderState>()) {}

Collider::~Collider() {
    if (state_->registered)
        if (auto* s = Physics3DSystem::Find()) s->world().RemoveCollider(*this);
}

void Collider::OnEnable() { Physics3DSystem::Get().world().AddCollider(*this); }

void Collider::OnDisable() {
    if (auto* s = Physics3DSystem::Find()) s->world().RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return state_->registered ? state_->body : nullptr; }

Bounds Collider::bounds() const {
    Physics3DSystem* sys = Physics3DSystem::Find();
    const btCollisionShape* shape = nullptr;
    btTransform pose;
    if (!sys || !sys->world().ShapeOf(const_cast<Collider*>(this), shape, pose))
        return Bounds(transform().position(), Vec3(0));
    btVector3 lo, hi;
    shape->getAabb(pose, lo, hi);
    return Bounds::FromMinMax(ToVec(lo), ToVec(hi));
}

namespace {
constexpr float kMinSize = 1e-3f;  // shapes never collapse to zero

float MaxOf(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// The two axes across a direction, for round shapes along it.
float AcrossScale(Vec3 s, int direction) {
    switch (direction) {
        case 0: return std::max(s.y, s.z);
        case 2: return std::max(s.x, s.y);
        default: return std::max(s.x, s.z);
    }
}
float AlongScale(Vec3 s, int direction) { return s[std::clamp(direction, 0, 2)]; }

// A concave mesh shape that owns its triangles.
struct OwnedMeshShape final : btBvhTriangleMeshShape {
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
        : btBvhTriangleMeshShape(m.get(), true), mesh(std::move(m)) {}
    std::unique_ptr<btTriangleMesh> mesh;
};
}  // namespace

namespace {
// Bullet finds a box's faces through a hull computation that costs more than a whole
// physics step, so boxes of one size (a template's clones, a pooled object enabled
// again) share one result: a copy of the faces Bullet found for the same exact half
// extents. A few recent sizes are kept.
class BoxFaceCache {
public:
    void GiveFaces(btBoxShape& box, Vec3 half) {
        for (Entry& e : entries_)
            if (e.faces && e.half == half) {
                box.setPolyhedralFeatures(*e.faces);
                return;
            }
        box.initializePolyhedralFeatures();
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % kSizes;
        e.half = half;
        e.faces = std::make_unique<btConvexPolyhedron>(*box.getConvexPolyhedron());
    }

private:
    static constexpr size_t kSizes = 64;
    struct Entry {
        Vec3 half{0};
        std::unique_ptr<btConvexPolyhedron> faces;
    };
    std::array<Entry, kSizes> entries_;
    size_t next_ = 0;
};
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
    static BoxFaceCache faces;
    Vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, Vec3(kMinSize));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Faces for contact clipping against hulls (box against box has its own algorithm).
    faces.GiveFaces(*box, half);
    return box;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * MaxOf(scale), kMinSize));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    float r = std::max(std::fabs(radius()) * AcrossScale(scale, direction()), kMinSize);
    float h = std::fabs(height()) * AlongScale(scale, direction());
    float cylinder = std::max(h - 2 * r, 0.0f);
    switch (direction()) {
        case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default: return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

std::unique_ptr<btCollisionShape> CylinderCollider::BuildShape(Vec3 scale) const {
    float r = std::max(std::fabs(radius()) * AcrossScale(scale, direction()), kMinSize);
    float h = std::max(std::fabs(height()) * AlongScale(scale, direction()) * 0.5f, kMinSize);
    // A 24-sided prism with polyhedral features: it rests flat on its faces, where
    // Bullet's round cylinder rocks and drifts on a single contact point.
    auto hull = std::make_unique<btConvexHullShape>();
    int axis = std::clamp(direction(), 0, 2);
    constexpr int kSides = 24;
    for (int i = 0; i < kSides; ++i) {
        float a = 2 * Mathf::PI * float(i) / kSides;
        // Outer radius so the flats sit at r: the prism holds the cylinder.
        float u = std::cos(a) * r / std::cos(Mathf::PI / kSides), v = std::sin(a) * r / std::cos(Mathf::PI / kSides);
        for (float end : {-h, h}) {
            Vec3 p = axis == 0 ? Vec3(end, u, v) : axis == 2 ? Vec3(u, v, end) : Vec3(u, end, v);
            hull->addPoint(ToBt(p), false);
        }
    }
    hull->recalcLocalAabb();
    hull->setMargin(std::min(0.01f, r * 0.1f));
    hull->initializePolyhedralFeatures();
    return hull;
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vec3 scale) const {
    size_t triangles = indices_.size() / 3;
    if (convex_ || forceConvex_) {
        if (vertices_.empty()) return std::make_unique<btSphereShape>(kMinSize);
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 v : vertices_) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        hull->initializePolyhedralFeatures();  // rests on faces, not on one point
        return hull;
    }
    if (triangles == 0) return std::make_unique<btEmptyShape>();
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    for (size_t t = 0; t < triangles; ++t) {
        auto vertex = [&](size_t k) {
            uint32_t i = indices_[t * 3 + k];
            return ToBt(i < vertices_.size() ? vertices_[i] * scale : Vec3(0));
        };
        mesh->addTriangle(vertex(0), vertex(1), vertex(2), false);
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

// ---- the small types --------------------------------------------------------

SceneObject& Collision::sceneObject() const { return collider->sceneObject(); }
Transform& Collision::transform() const { return collider->transform(); }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
SceneObject& ControllerColliderHit::sceneObject() const { return collider->sceneObject(); }
Transform& ControllerColliderHit::transform() const { return collider->transform(); }

}  // namespace engine
