// One process through the whole catalogue: every scene a launcher tile opens, opened by
// its tile and left again, then every other registered scene by name, with a little
// play in each. The process then exits; under the sanitizers of `make test` any use
// after free, leak or heap damage on the way or at exit (art and sounds made in code,
// objects kept across loads) fails it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Catalogue.h"
#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "shell/menu.h"

namespace {

namespace SceneManager = engine::SceneManager;

// A few taps, a swipe and Space about the middle of the screen, then the way back.
void PlayABit(engine::testing::Harness& app) {
    app.RunSeconds(1);
    app.Tap(540, 900);
    app.RunSeconds(0.5);
    app.PressKey(engine::Key::Space);
    app.Swipe({300, 960}, {800, 960}, 0.2);
    app.RunSeconds(1.5);
}

void BackToTheLauncher(engine::testing::Harness& app) {
    SceneManager::LoadScene("menu");
    app.RunFrames(3);
}

TEST(Tour, EveryTileOpensItsSceneAndComesBackThenEverySceneByName) {
    engine::testing::Harness app(funfair::RegisterAllScenes);
    ASSERT_TRUE(app.Load("Menu"));
    app.RunFrames(2);
    const engine::SceneCatalogue& catalogue = app.runtime().Scenes();
    engine::Log::Clear();
    std::set<std::string> visited{"Menu"};
    for (const shell::TileRow& tile : shell::TileTable()) {
        if (!catalogue.Find(tile.scene) || visited.count(tile.scene)) continue;
        SCOPED_TRACE(tile.handler);
        auto* launcher = engine::FindObjectOfType<shell::menu>();
        ASSERT_TRUE(launcher);
        for (auto* page : {launcher->Menu1.Get(), launcher->Menu2.Get(), launcher->Menu3.Get()})
            page->SetActive(page->transform().Find(tile.handler) != nullptr);
        ASSERT_TRUE(app.Click(tile.handler));
        app.RunFrames(2);
        ASSERT_EQ(SceneManager::ActiveSceneName(), tile.scene);
        visited.insert(tile.scene);
        PlayABit(app);
        BackToTheLauncher(app);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Menu");
    }
    EXPECT_GE(visited.size(), 3u) << "the launcher opens the games that exist";

    for (const engine::SceneInfo* scene : catalogue.All()) {
        if (visited.count(scene->name)) continue;
        SCOPED_TRACE(scene->name);
        ASSERT_TRUE(app.Load(scene->name));
        PlayABit(app);
        BackToTheLauncher(app);
    }
    for (const engine::LogEntry& line : engine::Log::Entries())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
