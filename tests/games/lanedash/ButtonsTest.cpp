// Lane Dash's buttons and keys, headless in the real scene: held move buttons and
// arrows, the start hint by platform, and the buttons that leave the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/services/ServicesSystem.h"
#include "games/lanedash/LDGButtonFunction.h"
#include "games/lanedash/LDGLoadLevel.h"
#include "tests/games/lanedash/LaneDashScene.h"

namespace games::lanedash {
namespace {

using namespace scenetest;

// Each case plays in its own scene, so the player starts at the origin and the distance hopped can
// be read straight from its position. Holding left, for instance, should end at (0, 0, 2).
TEST(LaneDashButtons, AHeldMoveButtonOrArrowKeepsHoppingUntilLetGo) {
    struct Case {
        const char* input;
        Vec3 step;
        // Called twice per case with the same callable, first true and then false, so one row
        // describes both the press and the release.
        std::function<void(LaneDashScene&, bool down)> hold;
    };
    // The returned lambda copies `at`, so it stays valid inside the table. Down and up must name
    // the same finger, here 0, or the touch would stay held.
    auto button = [](Vec2 at) {
        return [at](LaneDashScene& g, bool down) {
            if (down) g.harness.input().PushTouchDown(0, at);
            else g.harness.input().PushTouchUp(0);
        };
    };
    auto key = [](engine::Key k) {
        return [k](LaneDashScene& g, bool down) { g.harness.input().PushKey(k, down); };
    };
    const Case cases[] = {
        {"forward button", {1, 0, 0}, button(kForwardPixel)},
        {"left button", {0, 0, 1}, button(kLeftPixel)},
        {"right button", {0, 0, -1}, button(kRightPixel)},
        {"backward button", {-1, 0, 0}, button(kBackwardPixel)},
        {"Up arrow", {1, 0, 0}, key(engine::Key::Up)},
        {"Left arrow", {0, 0, 1}, key(engine::Key::Left)},
        {"Right arrow", {0, 0, -1}, key(engine::Key::Right)},
        {"Down arrow", {-1, 0, 0}, key(engine::Key::Down)},
    };
    for (const Case& c : cases) {
        LaneDashScene game;
        game.StartPlaying();
        game.ClearLanes();
        c.hold(game, true);
        // A hop takes a sixth of a second (and a frame): held for 0.3 s, the second is
        // under way, and two steps back stay clear of the death line.
        game.harness.RunSeconds(0.3);
        // The second hop is in the air at this point. The 0.6 s that follow let it land before
        // anything is measured.
        c.hold(game, false);
        game.harness.RunSeconds(0.6);
        // PlayerAt dereferences the player, so a death has to stop the test here.
        ASSERT_NE(game.player(), nullptr) << c.input;
        Vec3 at = game.PlayerAt();
        // Projects the way travelled onto the expected direction: two hops the right way give 2,
        // two the opposite way -2, and a sideways hop adds 0.
        float steps = glm::dot(at, c.step);
        // Checked apart from the count, because rounding alone would accept a player stuck at 1.8.
        EXPECT_NEAR(steps, std::round(steps), 1e-3) << c.input << ": whole steps";
        EXPECT_EQ(std::round(steps), 2) << c.input;
        EXPECT_FALSE(game.player()->isMoving) << c.input << ": stops once let go";
        // A further wait with an exact comparison: a hop begun after the release would change the
        // position.
        game.harness.RunSeconds(0.5);
        EXPECT_EQ(game.PlayerAt(), at) << c.input;
    }
}

TEST(LaneDashButtons, AButtonHeldThroughThePauseSendsNoMore) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    engine::Ref<LDGButtonFunction> forward =
        engine::SceneObject::Find("ForwardButton")->GetComponent<LDGButtonFunction>();
    ASSERT_TRUE(forward);
    // Press leaves the finger down until Release at the end, so it stays on the button through the
    // pause and the resume.
    game.harness.Press(kForwardPixel.x, kForwardPixel.y);
    EXPECT_TRUE(forward->isPressed());
    ASSERT_TRUE(game.harness.Click("PauseButton"));
    EXPECT_FALSE(forward->isPressed()) << "hidden with the game screen";
    // Called directly rather than through a click, so that no new touch is mixed with the finger
    // still held.
    game.controller().Unpause();
    // The press may have started a hop before the pause. This wait lets it finish, and x is then
    // sampled at rest instead of being compared with a fixed number.
    game.harness.RunSeconds(0.6);
    float x = game.PlayerAt().x;
    game.harness.RunSeconds(0.6);
    EXPECT_EQ(game.PlayerAt().x, x) << "no hops from the finger left down";
    game.harness.Release();
}

TEST(LaneDashButtons, TheStartHintNamesTheWayToStart) {
    struct Case {
        engine::Platform platform;
        const char* hint;
    };
    const Case cases[] = {{engine::Platform::Desktop, "CLICK TO START"},
                          {engine::Platform::Android, "TAP TO START"},
                          {engine::Platform::IPhone, "TAP TO START"},
                          {engine::Platform::Headless, "TAP TO START"}};
    for (const Case& c : cases) {
        // A bare harness is used because LaneDashScene loads the scene in its constructor, and the
        // platform has to be set before the scene loads.
        engine::testing::Harness harness{RegisterForTest};
        engine::Application::SetPlatform(c.platform);
        ASSERT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
        EXPECT_EQ(engine::SceneObject::Find("Hint")->GetComponent<engine::Text>()->text(), c.hint);
    }
    // The platform is application-wide, so it is put back for the tests that run after this one.
    engine::Application::SetPlatform(engine::Platform::Headless);
}

// Replaces the application's URL opener with one that records each URL and returns true, so
// nothing opens for real. The lambda holds `this`, so TearDown must remove it before the fixture
// is destroyed.
class LaneDashLinks : public ::testing::Test {
protected:
    std::vector<std::string> opened;
    void SetUp() override {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { engine::Application::SetUrlOpener(nullptr); }
};

TEST_F(LaneDashLinks, MoreGamesOpensTheStorePageOfTheSettings) {
    LaneDashScene game;
    // Set once the scene is already loaded, so the expectation below holds only if the button
    // reads the link later than that.
    engine::Services().settings().storePageLink = "https://example.org/store/lanedash";
    LoseWithScore(game, 0);
    ASSERT_TRUE(game.harness.Click("MoreGamesButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store/lanedash"});
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName) << "the game stays open";

    // A link of a scheme the opener refuses is not handed on.
    engine::Services().settings().storePageLink = "file:///etc/passwd";
    ASSERT_TRUE(game.harness.Click("MoreGamesButton"));
    // `opened` is not emptied between the clicks, so the one entry is the link from the first.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(LaneDashLinks, LoadLevelAndRestartLevelLeaveAtTheNormalPace) {
    struct Case {
        const char* how;
        const char* method;
        engine::MessageArg arg;
        const char* scene;
    };
    const Case cases[] = {{"LoadLevel", "LoadLevel", std::string("Menu"), "Menu"},
                          {"RestartLevel", "RestartLevel", {}, kSceneName}};
    for (const Case& c : cases) {
        LaneDashScene game;
        // Leaving from a stopped clock is the point of the test: with a time scale already at 1,
        // the check after the load would prove nothing.
        ASSERT_EQ(engine::Time::TimeScale(), 0) << "the start screen pauses";
        // The Ref turns false once its controller is destroyed. For RestartLevel the scene name is
        // the same before and after, so this is what shows that a reload took place.
        engine::Ref<LDGGameController> before = &game.controller();
        engine::FindObjectOfType<LDGLoadLevel>()->sceneObject().SendMessage(c.method, c.arg);
        game.harness.RunFrames(3);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene) << c.how;
        EXPECT_FALSE(before) << c.how << ": a fresh scene";
        // The restarted game scene opens on its own paused start screen, so the normal pace is
        // expected just for the menu.
        if (std::string(c.scene) == "Menu") {
            EXPECT_EQ(engine::Time::TimeScale(), 1) << c.how;
        }
    }
}

}  // namespace
}  // namespace games::lanedash
