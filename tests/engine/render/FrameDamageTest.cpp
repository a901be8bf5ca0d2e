// Where two frames' pictures can differ, from what they drew: a table of hand-made
// frames on a 100 x 100 screen, each against the same first frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FrameDamage.h"
#include "engine/render/Texture.h"

using namespace engine;
using engine::detail::FrameRecord;
using Reason = engine::detail::DamageReason;

namespace {

// Each test describes frames as plain data, has Record play them into a FrameRecord, and passes
// two records to FrameDamage, which returns a rectangle and a reason. One unit in a frame is one
// pixel, so the expected rectangles can be read off the quads and cubes. Fixture owns the mesh and
// materials that frames point to, and Covers compares the rectangles with a small margin.
constexpr int kSize = 100;

// A pass drawing in screen pixels, as the UI's does.
PassInfo PixelPass() {
    PassInfo pass;
    pass.viewport = {0, 0, kSize, kSize};
    pass.viewProjection = glm::ortho(0.0f, float(kSize), 0.0f, float(kSize), -1.0f, 1.0f);
    return pass;
}

// One frame: quads (x, y, width, height in pixels) in vertex batches, and cubes.
struct Quad {
    Vec4 rect;
    Color color = Colors::White;
};
// The defaults are the starting point of each comparison: quads over pixels 10 to 30 and 60 to 70
// both ways, in two batches so that a case can change, add or drop a whole draw. A negative clip
// size stands for no clip.
struct Frame {
    glm::ivec2 screen{kSize, kSize};
    PassInfo pass = PixelPass();
    std::vector<std::vector<Quad>> batches = {std::vector<Quad>{{{10, 10, 20, 20}}}, std::vector<Quad>{{{60, 60, 10, 10}}}};
    TextureId texture = 0;
    Vec4 clip{0, 0, -1, -1};
    std::vector<Vec3> cubes{{80, 20, 0}};  // unit cubes scaled to 4 pixels, at these centres
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
};

struct Scratch {
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshInstance> instances;
};

// Clears the record first, so one record can serve several frames in turn. A batch without quads
// is still drawn as an empty one, so emptying a batch keeps the number of draws while erasing it
// does not; an empty cube list leaves out the mesh draw altogether.
void Record(const Frame& f, FrameRecord& record) {
    record.Clear(f.screen);
    record.BeginPass(f.pass);
    for (const std::vector<Quad>& quads : f.batches) {
        Scratch s;
        for (const Quad& q : quads) {
            uint32_t base = uint32_t(s.vertices.size());
            Vec4 r = q.rect;
            for (Vec2 corner : {Vec2(r.x, r.y), Vec2(r.x + r.z, r.y), Vec2(r.x + r.z, r.y + r.w), Vec2(r.x, r.y + r.w)})
                s.vertices.push_back({Vec3(corner, 0), q.color, {0, 0}});
            // Two triangles that share the diagonal from corner 0 to corner 2. For the second quad
            // of a batch base is 4, giving 4, 5, 6 and 4, 6, 7.
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) s.indices.push_back(base + i);
        }
        VertexBatch batch;
        batch.vertices = s.vertices;
        batch.indices = s.indices;
        batch.texture = f.texture;
        batch.clip = f.clip;
        record.DrawVertices(batch);
    }
    if (f.mesh && !f.cubes.empty()) {
        Scratch s;
        // Scaled about its own centre first, then moved; the other order would scale the centre
        // too. The cube at (80, 20) covers 78 to 82 by 18 to 22.
        for (Vec3 c : f.cubes) s.instances.push_back({glm::scale(glm::translate(Mat4(1), c), Vec3(4)), Colors::White});
        MeshBatch batch;
        batch.mesh = f.mesh;
        batch.material = f.material;
        batch.instances = s.instances;
        record.DrawMeshes(batch);
    }
}

struct Fixture {
    Mesh cube;
    Material plain{"plain", ShaderKind::Unlit}, bent{"bent", ShaderKind::Unlit};
    Fixture() {
        // Two opposite corners are enough to span the full unit cube; the third vertex only
        // completes a triangle.
        cube.vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
        cube.triangles = {0, 1, 2};
        cube.MarkChanged();
        // A vertex variant can move vertices in the shader, so the mesh's bounds no longer tell
        // where it is drawn.
        bent.vertexVariant = "wave";
    }
    // The cube's lower left front eighth, in its own space.
    Bounds Corner() const { return Bounds::FromMinMax(Vec3(-0.5f), Vec3(0)); }
    // The frame points into this fixture and must not outlive it. Callers get a fresh frame each
    // time, but all frames share the one cube.
    Frame Base() {
        Frame f;
        f.mesh = &cube;
        f.material = &plain;
        return f;
    }
};

const glm::ivec4 kNone{0, 0, 0, 0}, kWhole{0, 0, kSize, kSize};

// The damage covers the pixels that changed (tight: x, y, width, height), with at most
// two pixels to spare on each side; none and the whole screen exactly.
::testing::AssertionResult Covers(glm::ivec4 damage, glm::ivec4 tight) {
    // For a tight {60, 60, 10, 10} the left edge may be 58 to 60 and the right edge 70 to 72, so
    // {58, 58, 14, 14} passes while {61, 60, 9, 10} fails for missing a column.
    if (tight == kNone || tight == kWhole ? damage == tight
                                          : damage.x <= tight.x && damage.y <= tight.y && damage.x >= tight.x - 2 &&
                                                damage.y >= tight.y - 2 && damage.x + damage.z >= tight.x + tight.z &&
                                                damage.y + damage.w >= tight.y + tight.w &&
                                                damage.x + damage.z <= tight.x + tight.z + 2 &&
                                                damage.y + damage.w <= tight.y + tight.w + 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "damage (" << damage.x << ", " << damage.y << ", " << damage.z << " x "
                                         << damage.w << ") for changed pixels (" << tight.x << ", " << tight.y << ", "
                                         << tight.z << " x " << tight.w << ")";
}

}  // namespace

TEST(FrameDamage, CoversWhatChangedWhereItWasAndWhereItIs) {
    Fixture fx;
    TextureId texture = CreateTexture(2, 2, std::vector<uint8_t>(16, 255).data());
    struct Case {
        const char* what;
        std::function<void(Frame&)> change;
        glm::ivec4 damage;
        Reason reason;  // of the largest change
    } cases[] = {
        {"nothing", [](Frame&) {}, kNone, Reason::None},
        {"a quad moved", [](Frame& f) { f.batches[0][0].rect = {40, 12, 20, 20}; }, {10, 10, 50, 22}, Reason::TrianglesChanged},
        {"a quad recoloured", [](Frame& f) { f.batches[1][0].color = Colors::Red; }, {60, 60, 10, 10}, Reason::TrianglesChanged},
        {"a quad added to a batch", [](Frame& f) { f.batches[0].push_back({{0, 90, 5, 5}}); }, {0, 90, 5, 5}, Reason::TrianglesChanged},
        {"a quad removed from a batch", [](Frame& f) { f.batches[1].clear(); }, {60, 60, 10, 10}, Reason::TrianglesChanged},
        // Paired with the next draw of the same state, which then differs too.
        {"a draw added", [](Frame& f) { f.batches.insert(f.batches.begin() + 1, {Quad{{40, 40, 5, 5}}}); }, {40, 40, 30, 30}, Reason::TrianglesChanged},
        {"a draw removed", [](Frame& f) { f.batches.erase(f.batches.begin()); }, {10, 10, 60, 60}, Reason::TrianglesChanged},
        {"a clip set", [](Frame& f) { f.clip = {0, 0, 50, 50}; }, {10, 10, 60, 60}, Reason::DrawsDiffer},
        {"a mesh instance moved", [](Frame& f) { f.cubes[0].x = 90; }, {78, 18, 14, 4}, Reason::InstanceMoved},
        // The mesh's content changed (a merged mesh's parts moved): only where it
        // changed, when that is known for this one step and the instances stayed.
        {"a mesh changed in a region", [&](Frame&) { fx.cube.MarkChanged(fx.cube.bounds(), fx.Corner()); },
         {78, 18, 2, 2}, Reason::MeshPartsChanged},
        {"a mesh changed anywhere", [&](Frame&) { fx.cube.MarkChanged(); }, {78, 18, 4, 4}, Reason::MeshChanged},
        {"a mesh changed in a region twice",
         [&](Frame&) {
             // The corner is half the cube each way, 2 of its 4 pixels. After one such change that
             // part is enough; after two, the frames are more than one step apart, so the whole
             // cube is expected.
             fx.cube.MarkChanged(fx.cube.bounds(), fx.Corner());
             fx.cube.MarkChanged(fx.cube.bounds(), fx.Corner());
         },
         {78, 18, 4, 4}, Reason::MeshChanged},
        {"a mesh changed in a region and its instance moved",
         [&](Frame& f) {
             fx.cube.MarkChanged(fx.cube.bounds(), fx.Corner());
             // The cube leaves 78 to 82 for 88 to 92, so the damage runs from 78 to 92, 14 wide,
             // and takes in both places whole.
             f.cubes[0].x = 90;
         },
         {78, 18, 14, 4}, Reason::MeshChanged},
        {"a mesh instance added", [](Frame& f) { f.cubes.push_back({20, 80, 0}); }, {18, 18, 64, 64}, Reason::DrawsDiffer},
        {"a bent mesh changed", [&](Frame& f) { f.material = &fx.bent; }, kWhole, Reason::BentMesh},
        {"the camera moved", [](Frame& f) { f.pass.viewProjection[3][0] += 0.01f; }, kWhole, Reason::PassDiffers},
        {"the clear colour changed", [](Frame& f) { f.pass.clear = Colors::Blue; }, kWhole, Reason::PassDiffers},
        {"the fog changed", [](Frame& f) { f.pass.fog = true; }, kWhole, Reason::PassDiffers},
        {"the screen was resized", [](Frame& f) { f.screen = {kSize, kSize + 1}; }, {0, 0, kSize, kSize + 1}, Reason::Resized},
        {"everything removed", [](Frame& f) { f.batches.clear(); f.cubes.clear(); }, {10, 10, 72, 60}, Reason::DrawsDiffer},
    };
    for (const Case& c : cases) {
        FrameRecord last, now;
        // Recorded before the change runs: the mesh cases mark the shared cube, and a record made
        // later would already hold its new state and show no damage.
        Record(fx.Base(), last);
        Frame changed = fx.Base();
        c.change(changed);
        Record(changed, now);
        detail::FrameDamageResult damage = detail::FrameDamage(last, now);
        EXPECT_TRUE(Covers(damage.rect, c.damage)) << c.what;
        EXPECT_EQ(damage.reason, c.reason) << c.what << ": " << detail::DamageReasonName(damage.reason);
    }
    // The texture: the same content draws alike; new content damages what samples it.
    Frame textured = fx.Base();
    textured.texture = texture;
    FrameRecord last, now;
    Record(textured, last);
    Record(textured, now);
    EXPECT_EQ(detail::FrameDamage(last, now).rect, kNone) << "the same texture";
    // The version alone marks new content; the pixels stay as they were. Only now is recorded
    // again, so last still holds the old version. The damage spans both quads, 10 to 70, and
    // leaves out the cube, which does not sample the texture.
    detail::MutableTexture(texture)->version++;
    Record(textured, now);
    EXPECT_TRUE(Covers(detail::FrameDamage(last, now).rect, {10, 10, 60, 60})) << "the texture's content changed";
    // A render texture's picture changes with no version: what samples it, every frame.
    textured.texture = detail::CreateTargetTexture(8, 8);
    Record(textured, last);
    Record(textured, now);
    detail::FrameDamageResult sampled = detail::FrameDamage(last, now);
    EXPECT_TRUE(Covers(sampled.rect, {10, 10, 60, 60})) << "a render texture sampled";
    EXPECT_EQ(sampled.reason, Reason::SampledRenderTexture);
}

TEST(FrameDamage, IsTheWholeScreenWhenAChangeCannotBePlaced) {
    Fixture fx;
    TextureId target = detail::CreateTargetTexture(8, 8);
    struct Case {
        const char* what;
        std::function<void(Frame&)> setUp;
        Reason reason;
    } cases[] = {
        {"a pass into a render texture", [&](Frame& f) { f.pass.target = target; }, Reason::RenderTexture},
        {"a vertex behind the camera",
         [](Frame& f) {
             // The quads lie at z = 0, in the plane of the eye, where this projection gives w = 0
             // and no screen position can be worked out.
             f.pass.viewProjection = glm::perspective(1.0f, 1.0f, 0.1f, 100.0f);
             f.batches[0][0].rect = {0, 0, 1, 1};
         },
         Reason::BehindCamera},
    };
    for (const Case& c : cases) {
        Frame first = fx.Base();
        c.setUp(first);
        // Copied after the set-up so that both frames share it; the recoloured quad is then their
        // one difference.
        Frame second = first;
        second.batches[0][0].color = Colors::Green;
        FrameRecord last, now;
        Record(first, last);
        Record(second, now);
        detail::FrameDamageResult damage = detail::FrameDamage(last, now);
        EXPECT_EQ(damage.rect, kWhole) << c.what;
        EXPECT_EQ(damage.reason, c.reason) << c.what << ": " << detail::DamageReasonName(damage.reason);
    }
}
