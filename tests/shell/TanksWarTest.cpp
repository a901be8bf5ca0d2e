// The "tanks war" tile's card: opened from its tile, it says the game is coming and
// leads back to the launcher by MENU and by the back key.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "shell/TanksWar.h"

namespace {

using shell_test::ShellTest;

TEST_F(ShellTest, TanksWarTileOpensTheComingSoonCardAtItsBuildIndex) {
    OpenLauncher();
    ShowPageOf("tanks");
    ASSERT_TRUE(game.Click("tanks"));
    game.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "tanks war");
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), shell::kTanksWarBuildIndex);
    EXPECT_EQ(shell_test::CountLive("GameStandIn"), 0) << "the card itself, not a stand-in";
    engine::SceneObject* note = engine::SceneObject::Find("ComingSoon");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetComponent<engine::Text>()->text(), "COMING SOON");
    EXPECT_EQ(engine::Log::Count("error"), 0);
}

TEST_F(ShellTest, TanksWarCardReturnsToTheLauncherByMenuAndByTheBackKey) {
    for (bool byBack : {false, true}) {
        OpenLauncher();
        ASSERT_TRUE(game.Load(shell::kTanksWarScene));
        game.RunFrames(2);
        if (byBack) game.Back();
        else ASSERT_TRUE(game.Click("MenuButton"));
        game.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << (byBack ? "back key" : "MENU");
        EXPECT_NE(Launcher(), nullptr) << "the launcher starts again";
    }
}

}  // namespace
