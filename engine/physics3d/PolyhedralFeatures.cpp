#include "engine/physics3d/detail/PolyhedralFeatures.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine::p3d {

namespace {
// The exact bytes of what the features are made from: the shape's kind, its margin and
// every vertex, so only an identical shape shares them. Written into one buffer kept
// for the process (shapes are built on the main thread), so a pooled object enabled
// again looks its shape up without allocating.
std::string_view FeaturesKey(const btPolyhedralConvexShape& shape) {
    static std::string key;
    key.assign("physics3d.polyhedron.");
    char type[16];
    key.append(type, size_t(std::snprintf(type, sizeof type, "%d", shape.getShapeType())));
    auto append = [](btScalar v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
    append(shape.getMargin());
    for (int i = 0; i < shape.getNumVertices(); ++i) {
        btVector3 v;
        shape.getVertex(i, v);
        append(v.x());
        append(v.y());
        append(v.z());
    }
    return key;
}
}  // namespace

void InitializePolyhedralFeatures(btPolyhedralConvexShape& shape) {
    auto features = Resources::Get<const btConvexPolyhedron>(FeaturesKey(shape), [&shape] {
        shape.initializePolyhedralFeatures();
        const btConvexPolyhedron* made = shape.getConvexPolyhedron();
        return made ? std::make_shared<const btConvexPolyhedron>(*made) : nullptr;
    });
    // Bullet takes the features by non-const reference, but only copies them.
    if (features && shape.getConvexPolyhedron() == nullptr)
        shape.setPolyhedralFeatures(const_cast<btConvexPolyhedron&>(*features));
}

}  // namespace engine::p3d
