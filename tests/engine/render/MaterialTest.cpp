// Shared materials and per-renderer instances; named properties.
#include "engine/render/Material.h"

#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Checks how a colour travels between a material and the renderers drawing with it, then the
// material's own property store. The first test follows two renderers of one shared material as
// one and then the other splits off an instance. The second works on bare Material values without
// a runtime, each step building on the state the last one left. The third goes through the free
// functions that keep shader snippets by name.
TEST(Materials, SharedChangesReachEveryUserAnInstanceOnlyItsOwn) {
    rendertest::Headless h;
    MaterialRef shared = MakeMaterial("MainMaterial road", Colors::White);
    auto* a = CreateObject("A")->AddComponent<MeshRenderer>(Meshes::Box(), shared);
    auto* b = CreateObject("B")->AddComponent<MeshRenderer>(Meshes::Box(), shared);
    shared->SetColor(Colors::Red);
    EXPECT_EQ(a->GetColor(), Colors::Red);
    EXPECT_EQ(b->GetColor(), Colors::Red);

    Material& own = a->material();
    EXPECT_EQ(own.name, "MainMaterial road (Instance)");
    EXPECT_EQ(&a->material(), &own) << "the first call makes the instance, later ones reuse it";
    // The instance takes the shared material's place in the renderer, so sharedMaterial now
    // returns it as well.
    EXPECT_EQ(a->sharedMaterial().get(), &own);
    own.SetColor(Colors::Blue);
    EXPECT_EQ(b->GetColor(), Colors::Red);
    shared->SetColor(Colors::Green);
    EXPECT_EQ(a->GetColor(), Colors::Blue) << "an instance no longer follows the shared one";

    // Colorable drives the colour through an instance, as tweens do.
    Colorable* c = b;
    // b still used the shared material here. Setting the colour through the base class splits it
    // off first, so shared stays green while b reads black.
    c->SetColor(Colors::Black);
    EXPECT_EQ(shared->color(), Colors::Green);
    EXPECT_EQ(b->GetColor(), Colors::Black);

    b->SetSharedMaterial(shared);
    EXPECT_EQ(b->GetColor(), Colors::Green) << "back on the shared one";
}

TEST(Materials, NamedPropertiesAndDefaults) {
    Material m("Rock", ShaderKind::Lit);
    struct Case {
        const char* name;
        float value;
    } floats[] = {{"_StartY", -5}, {"_EndY", -14}, {"_Metallic", 1}};
    for (auto [name, value] : floats) {
        EXPECT_FLOAT_EQ(m.GetFloat(name), 0) << name << " unset";
        m.SetFloat(name, value);
        EXPECT_FLOAT_EQ(m.GetFloat(name), value) << name;
    }
    EXPECT_EQ(m.GetColor("_TintColor"), Colors::White) << "unset colours read white";
    m.SetVector("_OffSetV", {1, 2, 0, 0});
    EXPECT_EQ(m.GetVector("_OffSetV"), Vec4(1, 2, 0, 0));
    EXPECT_EQ(m.GetVector("_Nothing"), Vec4(0));
    EXPECT_EQ(m.mainTextureScale(), Vec2(1));
    m.SetMainTextureOffset({0.25f, 0.5f});
    m.SetMainTextureScale({0.5f, 0.5f});
    EXPECT_EQ(m.mainTextureOffset(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(m.mainTextureScale(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(m.HasProperty("_MainTex"));

    EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
    m.blend = BlendMode::Alpha;
    EXPECT_EQ(m.renderQueue(), RenderQueue::Transparent);
    // A queue set by hand wins over the one the blend mode implies: blend is still Alpha, yet 2000
    // is read back.
    m.SetRenderQueue(2000);
    EXPECT_EQ(m.renderQueue(), 2000);

    // The batching key ignores the colour and nothing else.
    Material n = m;
    uint64_t key = n.StateKey();
    n.SetColor(Colors::Red);
    EXPECT_EQ(n.StateKey(), key);
    n.SetFloat("_StartY", 3);
    EXPECT_NE(n.StateKey(), key);
    // Copying m back undoes the _StartY change, so only the vertex variant can make the next key
    // differ.
    n = m;
    n.vertexVariant = "bend";
    EXPECT_NE(n.StateKey(), key);
}

TEST(Materials, VertexVariantsAreRegisteredByName) {
    EXPECT_EQ(FindVertexVariant("test-bend"), nullptr);
    RegisterVertexVariant("test-bend", "void Bend(inout vec3 p, inout vec4 c) {}");
    ASSERT_NE(FindVertexVariant("test-bend"), nullptr);
    EXPECT_NE(FindVertexVariant("test-bend")->find("Bend"), std::string::npos);
}
