// Meshes of one material state merged into one: each part moved into the world and
// coloured by its material, and rebuilt only when a part changed.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshMerger.h"

namespace engine::testing {

namespace {
detail::DrawItem Part(const Mesh& mesh, const Mat4& model, Color color) {
    detail::DrawItem it;
    it.isMesh = true;
    it.mesh = &mesh;
    it.instance.model = model;
    it.instance.color = color;
    return it;
}
void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}
}  // namespace

TEST(MeshMerger, MovesEachPartIntoTheWorldWithItsColour) {
    Mesh triangle;
    triangle.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    triangle.colors = {Colors::White, Color(0.5f, 1, 1, 1), Colors::White};
    triangle.triangles = {0, 1, 2, 0, 2, 7};  // the second names a vertex it lacks
    Mesh bare;  // no normals, colours or uvs: the backends' defaults
    bare.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    bare.triangles = {0, 1, 2};

    Mat4 moved = glm::translate(Mat4(1), Vec3(5, 0, 0));
    Mat4 squashed = glm::scale(Mat4(1), Vec3(2, 1, 1));
    std::vector<detail::DrawItem> items{Part(triangle, moved, Colors::Red), Part(bare, squashed, Colors::Blue)};
    std::vector<uint32_t> order{0, 1};
    detail::MeshMerger merger;
    const Mesh* merged = merger.Merge(items, order);
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->vertices.size(), 6u);
    ExpectNear(merged->vertices[1], {6, 0, 0}, "moved by its pose");
    ExpectNear(merged->vertices[5], {2, 0, 0}, "scaled by its pose");
    EXPECT_EQ(merged->colors[1], Color(0.5f, 0, 0, 1)) << "vertex colour times material colour";
    EXPECT_EQ(merged->colors[4], Colors::Blue);
    ExpectNear(merged->normals[0], {0, 0, -1}, "normal of a moved part");
    ExpectNear(merged->normals[3], {0, 1, 0}, "the default normal, as the backends use");
    EXPECT_EQ(merged->triangles, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5})) << "the bad triangle dropped";
}

TEST(MeshMerger, RebuildsOnlyWhenAPartChanged) {
    Mesh a, b;
    a.vertices = b.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    a.triangles = b.triangles = {0, 1, 2};
    std::vector<detail::DrawItem> items{Part(a, Mat4(1), Colors::Red), Part(b, Mat4(1), Colors::Red)};
    std::vector<uint32_t> order{0, 1};
    detail::MeshMerger merger;
    merger.BeginFrame();
    const Mesh* first = merger.Merge(items, order);
    uint32_t version = first->version();

    struct Case { const char* what; std::function<void()> change; bool rebuilds; } cases[] = {
        {"nothing changed", [] {}, false},
        {"a part moved", [&] { items[1].instance.model = glm::translate(Mat4(1), Vec3(0, 1, 0)); }, true},
        {"a colour changed", [&] { items[0].instance.color = Colors::Green; }, true},
        {"a mesh was edited", [&] { b.vertices[2].y = 2, b.MarkChanged(); }, true},
        {"the parts swapped places", [&] { order = {1, 0}; }, true},
    };
    for (const Case& c : cases) {
        c.change();
        merger.BeginFrame();
        const Mesh* again = merger.Merge(items, order);
        EXPECT_EQ(again, first) << c.what << ": the same merged mesh each frame";
        EXPECT_EQ(again->version() != version, c.rebuilds) << c.what;
        version = again->version();
    }
    EXPECT_FLOAT_EQ(first->vertices[2].y, 3) << "b first now: its edited vertex, moved up by one";

    // Parts written again one by one end as a merge made from scratch.
    items[0].instance.model = glm::rotate(Mat4(1), 0.5f, Vec3(0, 0, 1));
    items[1].instance.color = Colors::Blue;
    merger.BeginFrame();
    const Mesh* updated = merger.Merge(items, order);
    detail::MeshMerger fresh;
    const Mesh* rebuilt = fresh.Merge(items, order);
    EXPECT_EQ(updated->vertices, rebuilt->vertices);
    EXPECT_EQ(updated->normals, rebuilt->normals);
    EXPECT_EQ(updated->colors, rebuilt->colors);
    EXPECT_EQ(updated->triangles, rebuilt->triangles);
}

TEST(MeshMerger, LeavesRunsTooLargeToRebuildEachFrame) {
    Mesh big;
    big.vertices.resize(detail::MeshMerger::kMaxVertices / 2 + 1);
    std::vector<detail::DrawItem> items{Part(big, Mat4(1), Colors::White), Part(big, Mat4(1), Colors::White)};
    std::vector<uint32_t> order{0, 1};
    detail::MeshMerger merger;
    EXPECT_EQ(merger.Merge(items, order), nullptr);
}

}  // namespace engine::testing
