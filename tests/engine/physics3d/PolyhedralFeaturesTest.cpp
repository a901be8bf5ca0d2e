#include "engine/physics3d/detail/PolyhedralFeatures.h"

#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <memory>
#include <string>

namespace {

// A description of a polyhedron's features, to compare two of them.
std::string Describe(const btConvexPolyhedron& p) {
    std::string out = "vertices " + std::to_string(p.m_vertices.size()) + " faces " + std::to_string(p.m_faces.size()) +
                      " edges " + std::to_string(p.m_uniqueEdges.size()) + " radius " + std::to_string(p.m_radius);
    for (int i = 0; i < 3; ++i) out += " extent " + std::to_string(p.m_extents[i]);
    for (int i = 0; i < p.m_vertices.size(); ++i)
        for (int k = 0; k < 3; ++k) out += " " + std::to_string(p.m_vertices[i][k]);
    return out;
}

std::unique_ptr<btPolyhedralConvexShape> Box(btVector3 half, btScalar margin) {
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(margin);
    return box;
}

std::unique_ptr<btPolyhedralConvexShape> Wedge(btScalar depth) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (btVector3 p : {btVector3(0, 0, 0), btVector3(1, 0, 0), btVector3(0, 1, 0)})
        for (btScalar z : {btScalar(0), depth}) hull->addPoint(p + btVector3(0, 0, z), false);
    hull->recalcLocalAabb();
    return hull;
}

void ExpectBulletsOwnFeatures(btPolyhedralConvexShape& shared, btPolyhedralConvexShape& own, const std::string& what) {
    engine::p3d::InitializePolyhedralFeatures(shared);
    own.initializePolyhedralFeatures();
    ASSERT_TRUE(shared.getConvexPolyhedron()) << what;
    EXPECT_EQ(Describe(*shared.getConvexPolyhedron()), Describe(*own.getConvexPolyhedron())) << what;
}

// Shapes met in turn, some the same as an earlier one: each must end up with the
// features Bullet itself would give it, shared or not.
TEST(PolyhedralFeatures, EveryShapeGetsTheFeaturesOfItsOwnVerticesAndMargin) {
    struct Case { const char* what; std::unique_ptr<btPolyhedralConvexShape> (*make)(); } cases[] = {
        {"a unit box", [] { return Box({0.5f, 0.5f, 0.5f}, 0.04f); }},
        {"the same box again", [] { return Box({0.5f, 0.5f, 0.5f}, 0.04f); }},
        {"a longer box", [] { return Box({2, 0.5f, 0.5f}, 0.04f); }},
        {"the unit box with another margin", [] { return Box({0.5f, 0.5f, 0.5f}, 0.01f); }},
        {"a hull", [] { return Wedge(1); }},
        {"a deeper hull of as many vertices", [] { return Wedge(3); }},
        {"the first hull again", [] { return Wedge(1); }},
    };
    for (auto& [what, make] : cases) {
        auto shared = make(), own = make();
        ExpectBulletsOwnFeatures(*shared, *own, what);
    }
}

// A box growing a little every step meets more sizes than are kept: the sizes it met
// long ago, and the ones in between, must still get their own features when met again.
TEST(PolyhedralFeatures, SizesMetAgainAfterManyOthersGetTheirOwnFeatures) {
    auto grown = [](int step) { return Box({0.15f, 0.15f, 0.35f + 0.01f * float(step)}, 0.04f); };
    for (int pass = 0; pass < 2; ++pass)
        for (int step = 0; step < 200; step += pass ? 7 : 1) {
            auto shared = grown(step), own = grown(step);
            ExpectBulletsOwnFeatures(*shared, *own, "pass " + std::to_string(pass) + " step " + std::to_string(step));
        }
}

}  // namespace
