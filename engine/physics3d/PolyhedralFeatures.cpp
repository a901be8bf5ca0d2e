#include "engine/physics3d/detail/PolyhedralFeatures.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine::p3d {

namespace {
// The exact bytes of what the features are made from: the shape's kind, its margin and
// every vertex, so only an identical shape shares them.
std::string FeaturesKey(const btPolyhedralConvexShape& shape) {
    std::string key = "physics3d.polyhedron.";
    key += std::to_string(shape.getShapeType());
    auto append = [&key](btScalar v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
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
