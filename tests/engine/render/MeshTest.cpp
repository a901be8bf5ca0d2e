// Procedural meshes: sizes, valid indices, and triangles that face outwards.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

TEST(Meshes, ShapesAreWellFormedAndFaceOutwards) {
    struct Case {
        const char* name;
        std::function<MeshRef()> make;
        Vec3 size;
        bool convex;  // every face looks away from the centre
    } cases[] = {
        {"box", [] { return Meshes::Box(); }, {1, 1, 1}, true},
        {"sphere", [] { return Meshes::Sphere(); }, {1, 1, 1}, true},
        {"cylinder", [] { return Meshes::Cylinder(); }, {1, 2, 1}, true},
        {"capsule", [] { return Meshes::Capsule(); }, {1, 2, 1}, true},
        {"cone", [] { return Meshes::Cone(); }, {1, 1, 1}, true},
        {"plane", [] { return Meshes::Plane(); }, {10, 0, 10}, false},
        {"quad", [] { return Meshes::Quad(); }, {1, 1, 0}, false},
        {"torus", [] { return Meshes::Torus(0.5f, 0.2f); }, {1.4f, 0.4f, 1.4f}, false},
    };
    for (auto& c : cases) {
        MeshRef m = c.make();
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(m->triangles.empty());
        ASSERT_EQ(m->triangles.size() % 3, 0u);
        ASSERT_EQ(m->normals.size(), m->vertices.size());
        ASSERT_EQ(m->uv.size(), m->vertices.size());
        Vec3 size = m->bounds().size();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], c.size[k], 0.02f) << "axis " << k;
        int wrong = 0;
        for (size_t t = 0; t < m->triangles.size(); t += 3) {
            uint32_t a = m->triangles[t], b = m->triangles[t + 1], d = m->triangles[t + 2];
            ASSERT_LT(std::max({a, b, d}), m->vertices.size());
            Vec3 face = glm::cross(m->vertices[b] - m->vertices[a], m->vertices[d] - m->vertices[a]);
            if (glm::length(face) < 1e-9f) continue;
            Vec3 centroid = (m->vertices[a] + m->vertices[b] + m->vertices[d]) / 3.0f;
            Vec3 out = c.convex ? centroid - m->bounds().center : m->normals[a];
            if (glm::dot(face, out) <= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "triangles facing inwards";
    }
    EXPECT_EQ(Meshes::Box()->triangleCount(), 12);
    EXPECT_NEAR(Meshes::Box({2, 3, 4})->bounds().size().z, 4, 1e-5f);
}

TEST(Meshes, BuiltInCodeWithRecalculatedNormalsAndCopies) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.triangles = {0, 1, 2};  // clockwise seen from -Z: faces the camera
    uint32_t v = m.version();
    m.RecalculateNormals();
    m.MarkChanged();
    EXPECT_GT(m.version(), v);
    for (Vec3 n : m.normals) EXPECT_EQ(n, Vec3(0, 0, -1));
    EXPECT_EQ(m.bounds().center, Vec3(0.5f, 0.5f, 0));
    Mesh copy(m);
    EXPECT_NE(copy.id(), m.id()) << "a copy is a mesh of its own";
    EXPECT_EQ(copy.vertices, m.vertices);
}

// A mesh kept in a function static (as scenes keep shared art) that was made before any
// other mesh died is destroyed after the engine's own statics at exit: that must
// not touch freed memory (the sanitizers fail the test process if it does).
TEST(Meshes, AStaticMeshMayOutliveTheEnginesStatics) {
    static MeshRef kept = Meshes::Box();
    Meshes::Sphere();  // made and destroyed now, after kept
    EXPECT_EQ(kept->name, "Cube");
}
