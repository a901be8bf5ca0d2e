// The intro's timer, the back keys of plain scenes, and push-message logging.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/PushMessaging.h"
#include "shell/SmallControls.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shell_test::ShellTest;

TEST_F(ShellTest, TheIntroOpensTheLauncherSixSecondsAfterItStartsWhateverThePlayerDoes) {
    ASSERT_TRUE(game.Load("Intro"));
    // The tap and the swipe must neither skip the intro nor restart its timer.
    game.Tap(540, 960);
    game.Swipe({200, 900}, {900, 900}, 0.3);
    // Subtracts the time the gestures have used, so the check lands at 5.9 seconds. The 0.2
    // seconds that follow carry it to about 6.1, just over the limit.
    game.RunSeconds(5.9 - engine::Time::GameTime());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Intro");
    game.RunSeconds(0.2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    game.RunFrames(2);
    EXPECT_TRUE(engine::Log::Contains("BannerOk")) << "the launcher starts as usual";
}

TEST_F(ShellTest, BackKeys) {
    struct Case { const char* scene; bool quits; const char* after; } cases[] = {
        {"Intro", true, "Intro"},    // SceneOneControl
        {"WebView", false, "Menu"},  // SceneTwoControl
    };
    for (const Case& c : cases) {
        // Intro's row leaves a quit request behind; without this the WebView row, which expects
        // none, would fail.
        engine::Application::ClearQuitRequest();
        ASSERT_TRUE(game.Load(c.scene));
        // Lets the scene's control start before the key arrives.
        game.RunFrames(2);
        game.Back();
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits) << c.scene;
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.after) << c.scene;
    }
    engine::Application::ClearQuitRequest();
}

TEST_F(ShellTest, SceneOneControlRemembersItsSceneAndStepsToTheNext) {
    ASSERT_TRUE(game.Load("Intro"));
    game.RunFrames(2);
    auto* control = engine::FindObjectOfType<shell::SceneOneControl>();
    ASSERT_TRUE(control);
    EXPECT_EQ(control->sceneIndex, 1);
    // Called directly and well before the six-second timer, so the move from index 1 to index 2 is
    // this method's doing.
    control->LoadNextLevel();
    game.RunFrames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 2);
}

TEST_F(ShellTest, FcmLogsTokensWithoutTheirValueAndMessagesWhileItLives) {
    OpenLauncher();
    auto& push = engine::Services().push();
    EXPECT_EQ(engine::Log::Count("Token Received"), 1);
    // Searches each log line for the token's value: its arrival may be logged, its content may
    // not.
    for (const engine::LogEntry& e : engine::Log::Entries())
        EXPECT_EQ(e.text.find(push.token()), std::string::npos) << e.text;

    // "game" is given before "bonus", yet the expected line lists "bonus" first: the data is
    // logged in key order.
    push.InjectMessage("sender", {{"game", "Dunk"}, {"bonus", "5"}});
    game.RunFrames(2);
    EXPECT_TRUE(engine::Log::Contains("notification receivedfrom=sender bonus=5 game=Dunk"));

    engine::SceneManager::LoadScene("WebView");  // no Fcm there
    game.RunFrames(2);
    // The first message's line would otherwise still be in the log and fail the loop below.
    engine::Log::Clear();
    push.InjectMessage("sender", {{"late", "1"}});
    game.RunFrames(2);
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test.
    for (const engine::LogEntry& e : engine::Log::Entries())
        EXPECT_EQ(e.text.rfind("notification received", 0), std::string::npos) << e.text;
}

}  // namespace
