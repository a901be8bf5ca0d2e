// The hero runner's small scene utilities: the music reference, objects that switch
// themselves off, and the draw order set on shared materials.
#include <gtest/gtest.h>

#include "engine/app/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Helpers.h"
#include "games/herorunner/Scene.h"
#include "shell/Scene.h"

namespace games::herorunner {
namespace {

// Checks three small components by loading a scene, running a frame or two so that they start, and
// reading what they changed. The music test uses the game's own run scene, while the others
// register a one-object scene whose builder sets the component up during the load.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

TEST(HeroRunnerUtilities, TheRunsMusicIsTheSoundSourceOfTheObjectNamedBgm) {
    engine::testing::Harness harness(RegisterForTest);
    ASSERT_TRUE(harness.Load("lv"));
    harness.RunFrames(2);
    BGM* music = BGM::instance.Get();
    ASSERT_NE(music, nullptr);
    engine::SceneObject* bgm = engine::SceneObject::Find("BGM");
    ASSERT_NE(bgm, nullptr);
    // Compares pointers, so a second sound source with the same settings would not pass.
    EXPECT_EQ(music->audioComp.Get(), bgm->GetComponent<engine::AudioSource>());
    ASSERT_NE(GameManger::instance.Get(), nullptr);
    EXPECT_EQ(GameManger::instance->bgmComp.Get(), music->audioComp.Get()) << "the manager mutes the same source";
}

TEST(HeroRunnerUtilities, OnstartDecativeSwitchesItsObjectOffWhenItStarts) {
    engine::testing::Harness harness([](engine::SceneCatalogue& catalogue) {
        catalogue.Add("utilities", 0, [] { engine::CreateObject("Ready")->AddComponent<OnstartDecative>(); });
    });
    ASSERT_TRUE(harness.Load("utilities"));
    // Fetched before the first frame, while the object is still active; the pointer is then kept
    // to read its state once it has switched off.
    engine::SceneObject* ready = engine::SceneObject::Find("Ready");
    ASSERT_NE(ready, nullptr);
    harness.RunFrames(1);
    EXPECT_FALSE(ready->activeSelf());
}

TEST(HeroRunnerUtilities, MaterialQueueSetsTheFirstMaterialAndEachListedOne) {
    struct Case {
        int queue;
        std::vector<int> queues;
        std::vector<int> expected;  // per material, after Start
    };
    // A -1 marks a material whose queue is not compared with an exact value.
    const Case cases[] = {
        {2000, {}, {2000, -1, -1}},
        {3000, {2450}, {2450, -1, -1}},            // the list wins for the first material
        {3000, {2100, 2200, 2300, 2400}, {2100, 2200, 2300}},  // entries past the materials are ignored
    };
    for (const Case& c : cases) {
        // The builder holds the case by reference, which is valid because the load runs inside the
        // same loop pass.
        engine::testing::Harness harness([&c](engine::SceneCatalogue& catalogue) {
            catalogue.Add("utilities", 0, [&c] {
                engine::SceneObject* o = engine::CreateObject("Water");
                auto* renderer = o->AddComponent<engine::MeshRenderer>();
                renderer->SetSharedMaterials({engine::MakeMaterial("a"), engine::MakeMaterial("b"),
                                              engine::MakeMaterial("c")});
                auto* order = o->AddComponent<MaterialQueue>();
                // Both settings are in place before the first frame, since the component applies
                // them when it starts.
                order->queue = c.queue;
                order->queues = c.queues;
            });
        });
        ASSERT_TRUE(harness.Load("utilities"));
        harness.RunFrames(1);
        auto* renderer = engine::SceneObject::Find("Water")->GetComponent<engine::Renderer>();
        // Stops the test before the loop indexes the materials, and shows that a list of four
        // entries leaves three materials.
        ASSERT_EQ(renderer->sharedMaterials().size(), c.expected.size());
        for (size_t k = 0; k < c.expected.size(); ++k) {
            int set = c.expected[k];
            if (set < 0) continue;
            EXPECT_EQ(renderer->sharedMaterials()[k]->renderQueue(), set) << "material " << k;
        }
        // Matters most in the second case, where `queue` is 3000 and the list has one entry: the
        // second material must not take 3000.
        EXPECT_NE(renderer->sharedMaterials()[1]->renderQueue(), 3000) << "only the first takes `queue`";
    }
}

}  // namespace
}  // namespace games::herorunner
