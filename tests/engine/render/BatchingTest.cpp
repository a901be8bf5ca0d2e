// Sorting and batching through the null backend: the draw calls a frame makes.
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

TEST(Batching, SpritesMergePerTextureInDrawOrder) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -10}, true);
    SpriteRef circle = ProceduralSprites::Circle(), star = ProceduralSprites::Star();
    for (int i = 0; i < 200; ++i) {
        auto* o = CreateObject("S");
        o->transform().SetPosition({(i % 20) * 0.2f - 2, (i / 20) * 0.5f - 2, 0});
        o->AddComponent<SpriteRenderer>(i % 2 ? circle : star);
    }
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 2) << "two textures at one depth: one draw each";

    // A sprite sorted above the rest splits nothing else but draws after them.
    auto* top = CreateObject("Top");
    top->AddComponent<SpriteRenderer>(circle)->sortingOrder = 5;
    h.rt.StepFrame();
    ASSERT_EQ(h.render->stats().drawCalls, 3);
    EXPECT_EQ(h.null().draws.back().texture, circle->texture);
    EXPECT_EQ(h.null().draws.back().triangles, 2);

    // Back-to-front order wins over batching when textures alternate in depth.
    for (auto* s : FindObjectsOfType<SpriteRenderer>()) DestroyNow(&s->sceneObject());
    for (int i = 0; i < 4; ++i) {
        auto* o = CreateObject("D");
        o->transform().SetPosition({0, 0, float(i)});
        o->AddComponent<SpriteRenderer>(i % 2 ? circle : star);
    }
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 4);
    EXPECT_EQ(h.null().draws.front().texture, circle->texture) << "the farthest (z = 3) first";
}

TEST(Batching, LikeMeshesInstanceAndColourDoesNotSplit) {
    rendertest::Headless h;
    rendertest::MakeCamera({0, 0, -20}, false);
    MeshRef box = Meshes::Box(), ball = Meshes::Sphere();
    MaterialRef shared = MakeMaterial("Shared", Colors::Red);
    std::vector<MeshRenderer*> cubes;
    for (int i = 0; i < 100; ++i) {
        auto* o = CreateObject("C");
        o->transform().SetPosition({(i % 10) - 5.0f, (i / 10) - 5.0f, 0});
        cubes.push_back(o->AddComponent<MeshRenderer>(box, shared));
    }
    h.rt.StepFrame();
    ASSERT_EQ(h.render->stats().drawCalls, 1);
    EXPECT_EQ(h.render->stats().meshInstances, 100);
    EXPECT_EQ(h.render->stats().triangles, 100 * 12);

    cubes[3]->material().SetColor(Colors::Blue);  // own instance, only the colour differs
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 1);
    cubes[4]->material().SetFloat("_Metallic", 1);  // a different state
    cubes[5]->SetMesh(ball);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 3);
    EXPECT_EQ(h.render->stats().meshInstances, 100);
    cubes[6]->SetEnabled(false);
    cubes[7]->SetMesh(nullptr);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().meshInstances, 98);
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
    quads[5].clip = {0, 0, 100, 100};
    SubmitScreenQuads(quads);
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().screenQuads, 6);
    EXPECT_EQ(h.render->stats().drawCalls, 4) << "white, circle, white, white clipped";
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().screenQuads, 0) << "quads last one frame";
}

TEST(Batching, NothingIsDrawnWithoutACamera) {
    rendertest::Headless h;
    CreateObject("C")->AddComponent<MeshRenderer>(Meshes::Box());
    h.rt.StepFrame();
    EXPECT_EQ(h.render->stats().drawCalls, 0);
    EXPECT_EQ(h.null().presented, 1);
}
