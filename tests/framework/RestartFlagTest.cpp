// The restart control and the flag that starts a reloaded game by itself (Comet): set by
// the UI's restart, cleared by the way back to the launcher, never set for the others.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "tests/framework/TestGames.h"

namespace framework::testing {
namespace {

template <const GameConfig& C>
void ExpectRestartFlag() {
    using G = TestGame<C>;
    engine::Runtime rt;
    G::GameManager::isRestart = false;
    auto* manager = engine::CreateObject("GameManager")->AddComponent<typename G::GameManager>();
    auto* ui = engine::CreateObject("UI")->AddComponent<typename G::UI>();
    ui->gameManager = manager;
    rt.StepFrame();
    ui->RestartGame();
    EXPECT_EQ(G::GameManager::isRestart, C.autoStartAfterRestart) << C.gameScene;
    ui->menu();
    EXPECT_FALSE(G::GameManager::isRestart) << C.gameScene << ": leaving for the launcher clears it";
}

TEST(RestartFlag, TheRestartControlSetsItWhereTheGameStartsByItselfAndTheLauncherClearsIt) {
    ExpectRestartFlag<kComet>();
    ExpectRestartFlag<kBranches>();
}

}  // namespace
}  // namespace framework::testing
