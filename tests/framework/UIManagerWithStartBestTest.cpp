// The best under the title: the same "BEST n" as the game-over panel, from the stored
// best on, and null labels skipped.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/UIManagerWithStartBest.h"
#include "tests/framework/TestGames.h"

namespace framework::testing {
namespace {

using Game = TestGame<kBranches>;
using UI = UIManagerWithStartBest<Game>;

// Each test begins with empty preferences, a stored best of 7 and a live score bank; the UI is
// created by the test itself, so that it can choose which labels to assign.
class StartBest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        // Written before the bank exists, so the bank finds 7 whenever it first reads the key.
        engine::Prefs::SetInt(kBranches.highScoreKey, 7);
        bank = engine::CreateObject("ScoreManager")->AddComponent<Game::ScoreBank>();
    }
    static engine::Text* Label(const char* name) { return engine::CreateObject(name)->AddComponent<engine::Text>(); }

    engine::Runtime rt;
    Game::ScoreBank* bank = nullptr;
};

TEST_F(StartBest, ShowsTheBestWithTheGameOverPanel) {
    UI* ui = engine::CreateObject("UIManager")->AddComponent<UI>();
    ui->startBest = Label("StartBest");
    ui->finalBest = Label("FinalBest");
    rt.StepFrame();
    EXPECT_EQ(ui->startBest->text(), "BEST 7");
    EXPECT_EQ(ui->finalBest->text(), "BEST 7");

    // 9 beats the stored 7, so both texts have to change, which they are given one frame to do.
    bank->AddScore(9);
    rt.StepFrame();
    EXPECT_EQ(ui->startBest->text(), "BEST 9");
    EXPECT_EQ(ui->finalBest->text(), "BEST 9");
}

TEST_F(StartBest, WorksWithoutTheGameOverLabels) {
    UI* ui = engine::CreateObject("UIManager")->AddComponent<UI>();
    // finalBest stays null here, and the frames below must run past it and still update startBest.
    ui->startBest = Label("StartBest");
    rt.StepFrame();
    bank->AddScore(8);
    rt.StepFrame();
    EXPECT_EQ(ui->startBest->text(), "BEST 8");
}

}  // namespace
}  // namespace framework::testing
