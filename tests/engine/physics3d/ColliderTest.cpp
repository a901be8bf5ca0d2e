// A box collider's shape carries the faces Bullet itself finds for a box of its size,
// whichever sizes were built before it (boxes of one size share the faces found once).
#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <btBulletCollisionCommon.h>

#include "PhysicsTestSupport.h"

using namespace p3test;

namespace {

// True when the two face sets are the same, bit for bit.
bool SameFaces(const btConvexPolyhedron& a, const btConvexPolyhedron& b) {
    if (a.m_vertices.size() != b.m_vertices.size() || a.m_faces.size() != b.m_faces.size() ||
        a.m_uniqueEdges.size() != b.m_uniqueEdges.size())
        return false;
    for (int i = 0; i < a.m_vertices.size(); ++i)
        if (a.m_vertices[i] != b.m_vertices[i]) return false;
    for (int i = 0; i < a.m_faces.size(); ++i) {
        const btFace &fa = a.m_faces[i], &fb = b.m_faces[i];
        if (fa.m_indices.size() != fb.m_indices.size()) return false;
        for (int j = 0; j < fa.m_indices.size(); ++j)
            if (fa.m_indices[j] != fb.m_indices[j]) return false;
        for (int j = 0; j < 4; ++j)
            if (fa.m_plane[j] != fb.m_plane[j]) return false;
    }
    return a.m_localCenter == b.m_localCenter && a.m_extents == b.m_extents && a.m_radius == b.m_radius &&
           a.mC == b.mC && a.mE == b.mE;
}

}  // namespace

TEST(BoxColliderShape, HasBulletsOwnFacesForItsSizeWhateverWasBuiltBefore) {
    Runtime rt;
    SceneObject* o = CreateObject("Box");
    BoxCollider* box = physics3d::AddBox(*o, {.size = {1, 2, 3}});
    struct Case {
        Vec3 size, scale;
    } cases[] = {
        {{1, 2, 3}, {1, 1, 1}},   // first of its size
        {{1, 2, 3}, {1, 1, 1}},   // the same again
        {{1, 5, 3}, {1, 1, 1}},   // one edge longer
        {{1, 2, 3}, {2, 1, 1}},   // the same size, scaled
        {{2, 2, 3}, {1, 1, 1}},   // another size with the scaled one's extents
        {{0.5f, 4, 1}, {1, 1, 1}},
        {{1, 2, 3}, {1, 1, 1}},   // back to the first
        {{0, 0, 0}, {1, 1, 1}},   // collapsed to the smallest box
    };
    for (auto [size, scale] : cases) {
        box->SetSize(size);
        auto shape = box->BuildShape(scale);
        auto* built = dynamic_cast<btBoxShape*>(shape.get());
        ASSERT_NE(built, nullptr);
        ASSERT_NE(built->getConvexPolyhedron(), nullptr);

        Vec3 half = glm::max(size * scale * 0.5f, Vec3(1e-3f));  // the smallest box is 1 mm across
        btBoxShape fresh(btVector3(half.x, half.y, half.z));
        fresh.initializePolyhedralFeatures();
        EXPECT_TRUE(SameFaces(*built->getConvexPolyhedron(), *fresh.getConvexPolyhedron()))
            << "size " << size.x << " " << size.y << " " << size.z << " scale " << scale.x;
    }
}
