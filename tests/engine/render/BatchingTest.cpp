// Sorting and batching through the null backend: the draw calls a frame makes.
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {
// A w x h texture of one colour.
SpriteRef Painted(int w, int h, bool smooth = true) {
    // Widening w first makes the whole product a size_t. Each of the four channels gets 200, alpha
    // included.
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 200);
    return MakeSprite("painted", w, h, rgba.data(), 100, smooth);
}
// Makes a new object per call and returns its renderer, through which callers reach the object to
// move or destroy it.
SpriteRenderer* SpriteAt(SpriteRef sprite, Vec3 position, int sortingOrder = 0) {
    auto* o = CreateObject("S");
    o->transform().SetPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite));
    r->sortingOrder = sortingOrder;
    return r;
}
}  // namespace

// Small smooth sprites are drawn from a shared page, so neighbours with different sprites can join
// in one draw call. A sprite from elsewhere ends the run, because draw order must be kept: circle,
// then large, then star with tiny makes 3.
TEST(Batching, SmallSpritesShareAPageSoNeighboursInDrawOrderMerge) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -10}, true);
    SpriteRef circle = ProceduralSprites::Circle(), star = ProceduralSprites::Star();
    SpriteRef large = Painted(300, 8), pixelArt = Painted(8, 8, false), tiny = Painted(3, 3);
    struct Case {
        const char* what;
        std::vector<SpriteRef> backToFront;
        int drawCalls;
    } cases[] = {
        {"two small textures alternating in depth", {circle, star, circle, star}, 1},
        {"a texture too large for the page splits the run", {circle, large, star, tiny}, 3},
        {"pixel art has a page of its own", {circle, pixelArt, pixelArt, star}, 3},
    };
    for (const Case& c : cases) {
        std::vector<SpriteRenderer*> made;
        // Depth falls as i grows: four sprites get z = 4, 3, 2, 1, so with the camera at z = -10
        // the first listed is the farthest and draws first.
        for (size_t i = 0; i < c.backToFront.size(); ++i)
            made.push_back(SpriteAt(c.backToFront[i], {0, 0, float(c.backToFront.size() - i)}));
        h.rt.StepFrame();
        EXPECT_EQ(h.render->stats().drawCalls, c.drawCalls) << c.what;
        // Destroyed at once, so that the next case counts only its own sprites.
        for (auto* r : made) DestroyNow(&r->sceneObject());
    }

    // The order stays back to front: the large texture at the back draws first.
    SpriteAt(circle, {0, 0, 1});
    // Created after the circle but farther away, so drawing in creation order would fail the check
    // on the first draw.
    SpriteAt(large, {0, 0, 2});
    h.rt.StepFrame();
    ASSERT_EQ(h.render->stats().drawCalls, 2);
    EXPECT_EQ(h.null().draws.front().texture, large->texture);
    EXPECT_NE(h.null().draws.back().texture, circle->texture) << "the circle drawn from the page";
}

TEST(Batching, PixelArtSharesItsPageOnlyWhereNoTexelEdgeMeetsAPixelCentre) {
    rendertest::Headless h;
    Camera* cam = rendertest::MakeCamera({0, 0, -10}, true);
    SpriteRef a = Painted(8, 8, false), b = Painted(8, 8, false);
    // Texels of 1.92 pixels (8 texels at 100 per unit, 192 pixels per unit).
    auto place = [&](SpriteRenderer* r, Vec2 bottomLeftPixel) {
        // The 10 is the depth from the camera at z = -10 to the sprites' plane at z = 0.
        Vec3 corner = cam->ScreenToWorldPoint({bottomLeftPixel.x, bottomLeftPixel.y, 10});
        // A sprite is 8 / 100 = 0.08 units wide, so half of that moves from its corner to its
        // centre.
        r->transform().SetPosition(corner + Vec3(0.04f, 0.04f, 0));
    };
    SpriteRenderer* left = SpriteAt(a, {0, 0, 0});
    SpriteRenderer* right = SpriteAt(b, {0, 0, 0});
    // Pixel centres lie at .5. From 600.25 the texel edges fall at 602.17, 604.09 and so on to
    // 615.61, none on a centre; from 600.5 the first edge is already on one. A quarter turn about
    // the centre of a square sprite leaves its edges on the same lines.
    struct Case { const char* what; Vec2 rightCorner; Vec3 euler; int drawCalls; } cases[] = {
        {"edges between pixel centres: one page", {600.25f, 900.25f}, {0, 0, 0}, 1},
        {"an edge on a pixel centre: its own texture", {600.5f, 900.25f}, {0, 0, 0}, 2},
        {"turned a quarter: still upright on screen", {600.25f, 900.25f}, {0, 0, 90}, 1},
        {"turned at a slant: its own texture", {600.25f, 900.25f}, {0, 0, 30}, 2},
    };
    for (const Case& c : cases) {
        // Left keeps a placement that allows the page in each case, so only the right sprite
        // decides between one draw and two.
        place(left, {500.25f, 900.25f});
        place(right, c.rightCorner);
        right->transform().SetEulerAngles(c.euler);
        h.rt.StepFrame();
        EXPECT_EQ(h.render->stats().drawCalls, c.drawCalls) << c.what;
    }
}

TEST(Batching, SpritesParticlesAndPlainLinesOfOneSortingOrderDrawTogether) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -10}, true);
    SpriteAt(ProceduralSprites::Circle(), {-1, 0, 0}, 3);
    auto* sparks = CreateObject("Sparks")->AddComponent<ParticleSystem>();
    sparks->sortingOrder = 3;
    sparks->Emit(20);
    auto* line = CreateObject("Line")->AddComponent<LineRenderer>();
    line->sortingOrder = 3;
    line->SetPositions(std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 1);
    // Two triangles for the sprite, two for each of the 20 particles, and two for each of the
    // line's two segments.
    EXPECT_EQ(h.render->stats().triangles, 2 + 40 + 4);
    line->sortingOrder = 4;
    SpriteAt(Painted(300, 8), {0, 0, 0}, 5);
    SpriteAt(ProceduralSprites::Circle(), {0, 0, 0}, 6);
    h.rt.StepFrame();
    // The line's new order still follows the sparks directly, so they stay merged. The last circle
    // cannot join them, since the large sprite has to be drawn in between.
    EXPECT_EQ(h.render->stats().drawCalls, 3) << "sprites and sparks with the line; the large; the last circle";
}

TEST(Batching, LikeMeshesInstanceAndLikeStatesMerge) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -20}, false);
    MeshRef box = Meshes::Box(), ball = Meshes::Sphere();
    MaterialRef shared = MakeMaterial("Shared", Colors::Red);
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 100; ++i) {
        auto* o = CreateObject("C");
        // A 10 x 10 grid, using the remainder for the column and integer division for the row: i =
        // 37 lands at x = 2, y = -2.
        o->transform().SetPosition({(i % 10) - 5.0f, (i / 10) - 5.0f, 0});
        cubes.push_back(o->AddComponent<MeshRenderer>(box, shared));
    }
    h.rt.StepFrame();
    ASSERT_EQ(h.render->stats().drawCalls, 1);
    EXPECT_EQ(h.null().draws[0].instances, 100) << "one mesh: instanced";
    EXPECT_EQ(h.render->stats().meshInstances, 100);
    EXPECT_EQ(h.render->stats().triangles, 100 * 12);

    // Asking for material() gives this cube its own copy, so the other 99 stay red. Colour may
    // differ within a draw, which keeps the count at 1.
    cubes[3]->material().SetColor(Colors::Blue);  // own instance, only the colour differs
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 1);
    cubes[4]->material().SetFloat("_Metallic", 1);  // a different state
    cubes[5]->SetMesh(ball);                        // the same state, another mesh: merged
    h.rt.StepFrame();
    // One draw for the metallic cube, and one for the other 98 boxes merged with the ball.
    EXPECT_EQ(h.render->stats().drawCalls, 2);
    EXPECT_EQ(h.render->stats().meshInstances, 100);
    EXPECT_EQ(h.render->stats().triangles, 99 * 12 + ball->triangleCount());
    cubes[6]->SetEnabled(false);
    // A renderer without a mesh is simply left out, like the disabled one: 100 - 2 = 98.
    cubes[7]->SetMesh(nullptr);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().meshInstances, 98);

    // Too many vertices to merge each frame: one instanced draw per mesh.
    for (int i = 0; i < 800; ++i) CreateObject("More")->AddComponent<MeshRenderer>(box, shared);
    h.rt.StepFrame();
    // The boxes in the common state, the ball, and the metallic cube, which its state keeps apart.
    EXPECT_EQ(h.render->stats().drawCalls, 3);
}

TEST(Batching, ScreenQuadsDrawLastPerTextureAndClip) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -10}, true);
    TextureId t = ProceduralSprites::Circle()->texture;
    ScreenQuad q;
    q.corner[0] = {0, 0}, q.corner[1] = {10, 0}, q.corner[2] = {10, 10}, q.corner[3] = {0, 10};
    std::vector<ScreenQuad> quads(6, q);
    quads[2].texture = t;
    quads[3].texture = t;
    // The clip encloses the whole quad and cuts nothing off, but a different clip alone must start
    // a new draw.
    quads[5].clip = {0, 0, 100, 100};
    SubmitScreenQuads(quads);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().screenQuads, 6);
    // Quads are merged only with their neighbours, as later ones cover earlier ones: the fifth is
    // white like the first two, yet cannot join them across the circles.
    EXPECT_EQ(h.render->stats().drawCalls, 4) << "white, circle, white, white clipped";
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().screenQuads, 0) << "quads last one frame";
}

TEST(Batching, NothingIsDrawnWithoutACamera) {
    rendertest::Headless h;
    CreateObject("C")->AddComponent<MeshRenderer>(Meshes::Box());
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 0);
    // The frame is still presented, even with nothing to draw.
    EXPECT_EQ(h.null().presented, 1);
}
