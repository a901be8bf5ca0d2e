// The standard screen's builders: the optional parts are there only when asked for,
// the best under the title follows the UI manager's members, and every button calls
// its handler on the UI manager.
#include "framework/GameScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Method.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace framework::testing {
namespace {

using engine::SceneObject;

// The UI manager's references and handlers, recording the handlers called.
class FakeUi : public engine::Component {
public:
    // All of these start empty. The builders fill them in and the tests read them back, so a
    // reference that is still empty means the builder did not make that part.
    engine::Ref<SceneObject> title, tapToStart, header, characterSelectBtn, dailyRewardBtn, menuButtons, newBestScore;
    engine::Ref<engine::Text> score, coinText, bestScore, finalScore, finalBest, dailyRewardBtnText;
    std::vector<std::string> calls;

    // Buttons are tied to handlers by name, as in `.handler = "SelectCharacter"`, so a handler has
    // to be listed here to be reached. The table is a function static: built once, shared by all
    // instances, and valid after the call returns.
    const engine::MethodTable* Methods() const override {
        static const engine::MethodTable table{{
            {"StartGame", &FakeUi::StartGame},
            {"menu", &FakeUi::menu},
            {"RestartGame", &FakeUi::RestartGame},
            {"ShowSettingsUI", &FakeUi::ShowSettingsUI},
            {"ShowShareUI", &FakeUi::ShowShareUI},
            {"GrabDailyReward", &FakeUi::GrabDailyReward},
            {"SelectCharacter", &FakeUi::SelectCharacter},
        }};
        return &table;
    }

private:
    // Each handler records exactly its key in the table above, which is what lets a test compare
    // the result of Press with a handler name.
    void StartGame() { calls.push_back("StartGame"); }
    void menu() { calls.push_back("menu"); }
    void RestartGame() { calls.push_back("RestartGame"); }
    void ShowSettingsUI() { calls.push_back("ShowSettingsUI"); }
    void ShowShareUI() { calls.push_back("ShowShareUI"); }
    void GrabDailyReward() { calls.push_back("GrabDailyReward"); }
    void SelectCharacter() { calls.push_back("SelectCharacter"); }
};
// A UI manager that shows the best in one line under the title.
class FakeUiWithStartBest final : public FakeUi {
public:
    // With this member present BuildTitle writes the best here and leaves the inherited
    // `bestScore` empty.
    engine::Ref<engine::Text> startBest;
};

class GameScreens : public ::testing::Test {
protected:
    // Members are initialised in declaration order, and the initialisers of `root` and `ui` create
    // scene objects, so the runtime has to stay ahead of them. It is also destroyed after them.
    engine::Runtime rt;
    engine::kit::Kit kit;
    engine::Transform* root = &engine::kit::CreateScreenCanvas("Canvas", 10)->transform();
    FakeUi* ui = engine::CreateObject("UIManager")->AddComponent<FakeUi>();

    // Gives null for a name that is not found, so a test can check that an optional part is
    // absent. `parent` itself must not be null.
    static SceneObject* Child(SceneObject* parent, const char* name) {
        engine::Transform* t = parent->transform().Find(name);
        return t ? &t->sceneObject() : nullptr;
    }
    // Presses the named button under `parent` and says which handler it reached.
    std::string Press(SceneObject* parent, const char* name) {
        SceneObject* button = Child(parent, name);
        if (!button) return "no " + std::string(name);
        // Clearing first means that whatever is recorded afterwards came from this press. The
        // three kinds of answer stay distinct: "no X" for a missing button, "nothing" for a button
        // that reached no handler, otherwise the last handler called.
        ui->calls.clear();
        button->GetComponent<engine::Button>()->onClick.Invoke();
        return ui->calls.empty() ? "nothing" : ui->calls.back();
    }
};

TEST_F(GameScreens, GameOverPanelHasTheNewBestAndTheShareButtonOnlyWhenAsked) {
    SceneObject* plain = BuildGameOverPanel(*ui, kit, root).object;
    EXPECT_EQ(Child(plain, "NewBestScore"), nullptr);
    // This has to be checked before the second build, which fills the same reference on the same
    // `ui`.
    EXPECT_FALSE(ui->newBestScore) << "a game without the marker leaves the reference empty";
    EXPECT_EQ(Child(plain, "ShowShareButton"), nullptr);

    SceneObject* full = BuildGameOverPanel(
        *ui, kit, root, {.newBest = NewBestDef{.position = {250, 80}}, .shareButton = true}).object;
    ASSERT_NE(Child(full, "NewBestScore"), nullptr);
    EXPECT_EQ(ui->newBestScore.Get(), Child(full, "NewBestScore"));
    EXPECT_EQ(engine::EnsureRectTransform(*ui->newBestScore).anchoredPosition(), engine::Vec2(250, 80));
    EXPECT_EQ(ui->menuButtons.Get(), full) << "the UI shows the last panel built";
}

TEST_F(GameScreens, EveryGameOverButtonCallsItsHandler) {
    for (bool share : {false, true}) {
        SCOPED_TRACE(share ? "two rows with share" : "one row");
        // Press searches under the panel returned by this pass, not under `root`, so a panel from
        // the earlier pass cannot answer for it.
        SceneObject* menu = BuildGameOverPanel(*ui, kit, root, {.shareButton = share}).object;
        EXPECT_EQ(Press(menu, "HomeButton"), "menu");
        EXPECT_EQ(Press(menu, "RestartButton"), "RestartGame");
        EXPECT_EQ(Press(menu, "SettingsButton"), "ShowSettingsUI");
        // Without the share option the expected text is Press's own answer for a missing button.
        EXPECT_EQ(Press(menu, "ShowShareButton"), share ? "ShowShareUI" : "no ShowShareButton");
    }
}

TEST_F(GameScreens, StartScreenButtonsCallTheirHandlers) {
    BuildTapToStart(*ui, kit, root, {.sub = "tap to play"});
    // The character button is told its handler by name. The other two get none here and are still
    // expected to reach StartGame and GrabDailyReward.
    BuildCharacterButton(*ui, kit, root, {.handler = "SelectCharacter"});
    BuildDailyRewardButton(*ui, kit, root);
    SceneObject* canvas = &root->sceneObject();
    EXPECT_EQ(Press(canvas, "TapToStart"), "StartGame");
    EXPECT_EQ(Press(canvas, "CharacterSelectBtn"), "SelectCharacter");
    EXPECT_EQ(Press(canvas, "DailyRewardBtn"), "GrabDailyReward");
    EXPECT_EQ(ui->dailyRewardBtnText->text(), "GRAB YOUR REWARD!") << "the label the countdown rewrites";
    EXPECT_EQ(Child(ui->tapToStart.Get(), "HintSub")->GetComponent<engine::Text>()->text(), "tap to play");
}

TEST_F(GameScreens, TheBestUnderTheTitleFollowsTheUiManagersMembers) {
    BuildTitle(*ui, kit, root, {.text = "GAME"});
    ASSERT_TRUE(ui->bestScore);
    EXPECT_EQ(ui->bestScore->sceneObject().name, "BestScore");
    EXPECT_NE(Child(ui->title.Get(), "BestLabel"), nullptr);
    EXPECT_EQ(Child(ui->title.Get(), "StartBest"), nullptr);

    // A second manager on its own object starts with empty references, so the `bestScore` filled
    // by the first build cannot leak into the checks below. Both titles hang under the same root,
    // hence the lookups through each manager's own `title`.
    auto* lined = engine::CreateObject("LinedUIManager")->AddComponent<FakeUiWithStartBest>();
    BuildTitle(*lined, kit, root, {.text = "GAME"});
    ASSERT_TRUE(lined->startBest);
    EXPECT_EQ(lined->startBest->text(), "BEST 0");
    EXPECT_FALSE(lined->bestScore);
    EXPECT_EQ(Child(lined->title.Get(), "BestLabel"), nullptr);
}

}  // namespace
}  // namespace framework::testing
