// Meshes of one material state merged into one: each part moved into the world and
// coloured by its material, and rebuilt only when a part changed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshMerger.h"

namespace engine::testing {

namespace {
// Merges lists of draw items into one mesh and compares the result with values worked out by hand,
// with the output of a new merger, and with each part's own matrix. A frame is a BeginFrame
// followed by one Merge for each run, where a run is a list of indices into the items. Tests
// change an item, a mesh or the run between frames and read the merged mesh's version to see
// whether it was written again. Items point to their meshes, so the meshes must outlive them. The
// last test drives the same work through renderers and a camera.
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
    // The parts lie end to end in run order: the triangle's vertices at 0 to 2, those of bare at 3
    // to 5.
    ASSERT_EQ(merged->vertices.size(), 6u);
    ExpectNear(merged->vertices[1], {6, 0, 0}, "moved by its pose");
    // Index 5 is the third vertex of bare, (1, 0, 0), with x doubled by the scale.
    ExpectNear(merged->vertices[5], {2, 0, 0}, "scaled by its pose");
    // (0.5, 1, 1, 1) times red (1, 0, 0, 1) gives (0.5, 0, 0, 1), channel by channel.
    EXPECT_EQ(merged->colors[1], Color(0.5f, 0, 0, 1)) << "vertex colour times material colour";
    // A part without vertex colours counts as white, so the material colour comes through
    // unchanged.
    EXPECT_EQ(merged->colors[4], Colors::Blue);
    ExpectNear(merged->normals[0], {0, 0, -1}, "normal of a moved part");
    ExpectNear(merged->normals[3], {0, 1, 0}, "the default normal, as the backends use");
    // The indices of bare are shifted by the three vertices before it, from 0, 1, 2 to 3, 4, 5.
    // Index 7 is checked against its own part's three vertices; kept, it would point past the end
    // of the merged mesh.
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

    // The changes add up: each case starts from the state the one before it left, so a rebuild is
    // judged against the version of the previous frame and not the first.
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
    // The swap put b at the front, so vertex 2 is the one edited to y = 2, and the part's move
    // adds 1.
    EXPECT_FLOAT_EQ(first->vertices[2].y, 3) << "b first now: its edited vertex, moved up by one";

    // Parts written again one by one end as a merge made from scratch.
    items[0].instance.model = glm::rotate(Mat4(1), 0.5f, Vec3(0, 0, 1));
    items[1].instance.color = Colors::Blue;
    merger.BeginFrame();
    const Mesh* updated = merger.Merge(items, order);
    // A new merger has nothing kept and must write every part, which makes it the reference for
    // the one that has been through all the changes above.
    detail::MeshMerger fresh;
    const Mesh* rebuilt = fresh.Merge(items, order);
    EXPECT_EQ(updated->vertices, rebuilt->vertices);
    EXPECT_EQ(updated->normals, rebuilt->normals);
    EXPECT_EQ(updated->colors, rebuilt->colors);
    EXPECT_EQ(updated->triangles, rebuilt->triangles);
}

// The camera's sort can hand runs over in another order from frame to frame (a run
// culled, two states trading places): each run keeps its merged mesh, unwritten.
TEST(MeshMerger, ARunKeepsItsMergedMeshWhenRunsChangeOrder) {
    Mesh a, b, c;
    a.vertices = b.vertices = c.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    a.triangles = b.triangles = c.triangles = {0, 1, 2};
    std::vector<detail::DrawItem> items{Part(a, Mat4(1), Colors::Red), Part(b, Mat4(1), Colors::Red),
                                        Part(c, glm::translate(Mat4(1), Vec3(0, 0, 3)), Colors::Blue)};
    // Each run has two parts and six vertices and shares a part with each of the others, so
    // neither the size nor a single part is enough to tell which merged mesh belongs to it.
    std::vector<uint32_t> runA{0, 1}, runB{1, 2}, runC{2, 0};
    detail::MeshMerger merger;
    merger.BeginFrame();
    const Mesh* mergedA = merger.Merge(items, runA);
    const Mesh* mergedB = merger.Merge(items, runB);
    const Mesh* mergedC = merger.Merge(items, runC);
    // A copy, because the merger owns the merged mesh and would write over it in place.
    std::vector<Vec3> verticesB = mergedB->vertices;
    uint32_t versionA = mergedA->version(), versionB = mergedB->version(), versionC = mergedC->version();

    // Run A is left out of the second frame and must still find its mesh, with its old version, in
    // the third: a frame without a request does not give the mesh up.
    struct Case { const char* what; std::vector<std::vector<uint32_t>*> runs; } cases[] = {
        {"reversed", {&runC, &runB, &runA}},
        {"the first culled", {&runB, &runC}},
        {"all three again", {&runA, &runB, &runC}},
        {"rotated", {&runB, &runC, &runA}},
    };
    for (const Case& frame : cases) {
        merger.BeginFrame();
        for (std::vector<uint32_t>* run : frame.runs) {
            const Mesh* got = merger.Merge(items, *run);
            // The runs are told apart by address here, as the cases hold pointers to the three
            // lists themselves.
            const Mesh* want = run == &runA ? mergedA : run == &runB ? mergedB : mergedC;
            uint32_t version = run == &runA ? versionA : run == &runB ? versionB : versionC;
            EXPECT_EQ(got, want) << frame.what;
            EXPECT_EQ(got->version(), version) << frame.what << ": nothing to write again";
        }
    }
    EXPECT_EQ(mergedB->vertices, verticesB);

    // A new run takes a merged mesh no run asked for this frame, and lays it out anew.
    std::vector<uint32_t> runD{0, 2, 1};
    merger.BeginFrame();
    const Mesh* mergedD = merger.Merge(items, runD);
    // Three parts of three vertices; the meshes kept so far held six, so the one taken over had to
    // be laid out again.
    EXPECT_EQ(mergedD->vertices.size(), 9u);
    // Whichever mesh D took, A must not get that one in the same frame, since writing A into it
    // would destroy what D was just given.
    const Mesh* again = merger.Merge(items, runA);
    EXPECT_NE(again, mergedD);
    EXPECT_EQ(again->vertices.size(), 6u);
}

TEST(MeshMerger, LeavesRunsTooLargeToRebuildEachFrame) {
    Mesh big;
    // Half the limit plus one, twice, is just over the limit whether it is odd or even. The vertex
    // count alone decides, so the mesh needs no triangles.
    big.vertices.resize(detail::MeshMerger::kMaxVertices / 2 + 1);
    std::vector<detail::DrawItem> items{Part(big, Mat4(1), Colors::White), Part(big, Mat4(1), Colors::White)};
    std::vector<uint32_t> order{0, 1};
    detail::MeshMerger merger;
    EXPECT_EQ(merger.Merge(items, order), nullptr);
}

}  // namespace engine::testing

namespace engine::testing {

// A merge kept from frame to frame writes only what changed in each part; after any
// change it must hold what a merge made from scratch holds, to the bit: the vertices
// exactly where the instanced draw's matrix put them, and the bounds of a full scan.
TEST(MeshMerger, WritesWhatChangedAsAMergeFromScratchWould) {
    // The empty mesh takes a place in the run but adds no vertices, and it must not stretch the
    // merged bounds towards its origin.
    Mesh lit, bare, empty;
    lit.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3f, -0.7f, 2.1f}};
    lit.normals = {{0, 0, -1}, {0, 0, -1}, {0.6f, 0, -0.8f}, {0, 1, 0}};
    lit.colors = {Colors::White, Color(0.5f, 1, 1, 1), Colors::White, Color(0.2f, 0.4f, 0.6f, 1)};
    lit.uv = {{0, 0}, {1, 0}, {0, 1}, {0.5f, 0.5f}};
    lit.triangles = {0, 1, 2, 1, 3, 2};
    bare.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};  // no normals, colours or uvs
    bare.triangles = {0, 1, 2};
    // A turn about a slanted axis gives products that are rounded, so the exact comparisons below
    // also notice a sum done in another order.
    Mat4 turned = glm::rotate(glm::translate(Mat4(1), Vec3(1.7f, -3, 9)), 0.37f, Vec3(0.3f, 1, 0.2f));
    std::vector<detail::DrawItem> items{Part(lit, Mat4(1), Colors::Red), Part(bare, turned, Colors::Blue),
                                        Part(lit, turned, Colors::Green), Part(empty, Mat4(1), Colors::White)};
    std::vector<uint32_t> order{0, 1, 2, 3};
    detail::MeshMerger kept;
    // The merge is copied, as Merge returns the same mesh written over in later frames and the old
    // vertices would be lost.
    std::optional<Mesh> before(*kept.Merge(items, order));
    int confined = 0;

    // These changes add up as well; none is undone before the next.
    struct Case { const char* what; std::function<void()> change; } cases[] = {
        {"a part moved by an offset", [&] { items[0].instance.model = glm::translate(Mat4(1), Vec3(0.1f, 2, -5)); }},
        {"a part turned and grew", [&] { items[1].instance.model = glm::scale(turned, Vec3(1.5f, 0.5f, 2)); }},
        {"a colour changed", [&] { items[2].instance.color = Color(0.3f, 0.9f, 0.1f, 0.5f); }},
        {"two parts moved, far apart", [&] {
             // Two parts at opposite ends of the run change in one frame, so a region given for
             // the change has to enclose both.
             items[0].instance.model = glm::translate(Mat4(1), Vec3(-8, 1, 0));
             items[2].instance.model = glm::translate(turned, Vec3(3, 0, 0));
         }},
        {"two parts of one mesh swapped places", [&] { order = {2, 1, 0, 3}; }},
        {"a part hidden", [&] { order = {2, 0, 3}; }},
        {"moved while hidden, then shown again", [&] {
             // The part is not in the run when its pose changes. Once it is back, it must be
             // written with the new pose and not the one it was last merged with.
             items[1].instance.model = glm::translate(Mat4(1), Vec3(-4, 0, 0));
             order = {2, 1, 0, 3};
         }},
        {"a mesh edited", [&] { lit.vertices[3].z = -6, lit.MarkChanged(); }},
        {"a part removed and another drawn in its place",
         [&] { items[1] = Part(lit, glm::rotate(Mat4(1), 2.0f, Vec3(1, 0, 0)), Colors::Red); }},
    };
    for (const Case& c : cases) {
        c.change();
        kept.BeginFrame();
        const Mesh* merged = kept.Merge(items, order);
        detail::MeshMerger fresh;
        const Mesh* rebuilt = fresh.Merge(items, order);
        ASSERT_NE(merged, nullptr) << c.what;
        EXPECT_EQ(merged->vertices, rebuilt->vertices) << c.what;
        EXPECT_EQ(merged->normals, rebuilt->normals) << c.what;
        EXPECT_EQ(merged->colors, rebuilt->colors) << c.what;
        EXPECT_EQ(merged->uv, rebuilt->uv) << c.what;
        EXPECT_EQ(merged->triangles, rebuilt->triangles) << c.what;

        // Counts on through all the parts without a reset, because their vertices follow one
        // another in run order.
        size_t at = 0;
        for (uint32_t k : order) {
            const detail::DrawItem& it = items[k];
            for (size_t i = 0; i < it.mesh->vertices.size(); ++i, ++at)
                ASSERT_EQ(merged->vertices[at], Vec3(it.instance.model * Vec4(it.mesh->vertices[i], 1)))
                    << c.what << ": vertex " << at << " where the part's matrix puts it";
        }
        // The scan runs on a copy, so the bounds the merger worked out stay as they are for the
        // comparison.
        Mesh scanned(*merged);
        scanned.RecalculateBounds();
        EXPECT_EQ(merged->bounds().center, scanned.bounds().center) << c.what;
        EXPECT_EQ(merged->bounds().extents, scanned.bounds().extents) << c.what;

        // A change confined to a region: every vertex written again was in it and is in it.
        if (const Bounds* region = merged->changedRegion()) {
            // A null region means the change was not confined to a place, and the checks in this
            // block do not apply.
            ++confined;
            // Equal triangles mean the layout is unchanged, so index i names the same vertex in
            // both meshes and the loop can compare them one to one.
            ASSERT_EQ(merged->triangles, before->triangles) << c.what;
            // The small margin covers the rounding in going from centre and extents back to
            // corners.
            Vec3 lo = region->center - region->extents - 1e-4f, hi = region->center + region->extents + 1e-4f;
            auto inside = [&](Vec3 p) { return glm::all(glm::greaterThanEqual(p, lo)) && glm::all(glm::lessThanEqual(p, hi)); };
            for (size_t i = 0; i < merged->vertices.size(); ++i) {
                if (merged->vertices[i] == before->vertices[i] && merged->normals[i] == before->normals[i] &&
                    merged->colors[i] == before->colors[i] && merged->uv[i] == before->uv[i])
                    continue;
                // Both ends of a move count. Vertex 0 goes from (0.1, 2, -5) to (-8, 1, 0) when
                // two parts move, and the region must hold both points.
                EXPECT_TRUE(inside(before->vertices[i])) << c.what << ": vertex " << i << " was outside the region";
                EXPECT_TRUE(inside(merged->vertices[i])) << c.what << ": vertex " << i << " is outside the region";
            }
        }
        // The next region only tells what changed since this frame, so the comparison needs this
        // frame's merge.
        before.emplace(*merged);
    }
    // The first four cases touch only poses and colours. Without this count the region checks
    // could be skipped every time and the test would still pass.
    EXPECT_GE(confined, 4) << "moves and recolourings keep the layout and place their change";
}

}  // namespace engine::testing

// Through the renderer: the merged mesh the backend is handed follows its parts as they
// move, hide, show again and go.
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {

// The parts share one material, which lets the renderer merge them, but have three different
// shapes standing at x = -2, 0 and 2.
TEST(MeshMerger, MergedPartsDrawWhereTheyAreNow) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -20}, false);
    MaterialRef shared = MakeMaterial("Shared", Colors::Red);
    MeshRef shapes[3] = {Meshes::Box(), Meshes::Sphere(), Meshes::Cone()};
    std::vector<MeshRenderer*> parts;
    for (int i = 0; i < 3; ++i) {
        auto* o = CreateObject("Part");
        o->transform().SetPosition({float(i) * 2 - 2, 0, 0});
        parts.push_back(o->AddComponent<MeshRenderer>(shapes[i], shared));
    }
    // The merged mesh drawn this frame, scanned for its bounds.
    auto drawnBounds = [&]() -> std::optional<Bounds> {
        h.rt.StepFrame();
        for (const NullBackend::Draw& d : h.null().draws) {
            if (d.meshName != "merged") continue;
            // Scanning a copy takes the bounds from the vertices really drawn, not from what the
            // merged mesh reports about itself.
            Mesh scanned(*d.meshDrawn);
            scanned.RecalculateBounds();
            return scanned.bounds();
        }
        return std::nullopt;
    };
    auto expect = [&](std::initializer_list<MeshRenderer*> shown, const char* what) {
        std::optional<Bounds> drawn = drawnBounds();
        // A failed ASSERT leaves only this lambda, so the steps after it still run. It also guards
        // the dereferences of drawn below.
        ASSERT_TRUE(drawn) << what << ": merged";
        // The union starts from the first part, so the list must hold at least one.
        Bounds want = (*shown.begin())->bounds();
        for (MeshRenderer* r : shown) want.Encapsulate(r->bounds());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(drawn->min()[axis], want.min()[axis], 1e-4f) << what << ", axis " << axis;
            EXPECT_NEAR(drawn->max()[axis], want.max()[axis], 1e-4f) << what << ", axis " << axis;
        }
    };
    expect({parts[0], parts[1], parts[2]}, "all three");
    parts[1]->transform().SetPosition({0, 5, 3});
    expect({parts[0], parts[1], parts[2]}, "the sphere moved");
    parts[2]->sceneObject().SetActive(false);
    expect({parts[0], parts[1]}, "the cone hidden");
    // Moved while inactive, so no frame draws it on the way; the merge has to pick up the new
    // place when the cone returns.
    parts[2]->transform().SetPosition({-6, -1, 0});
    parts[2]->sceneObject().SetActive(true);
    expect({parts[0], parts[1], parts[2]}, "the cone shown again where it moved to");
    // The renderer goes with its object, so parts[0] dangles from here on and must not be used
    // again.
    DestroyNow(&parts[0]->sceneObject());
    expect({parts[1], parts[2]}, "the box removed");
}

}  // namespace engine::testing
