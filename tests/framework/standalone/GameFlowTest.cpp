// The stand-alone games' shared flow: the ad service found by name and shown at game
// over, restarts by build index and by name, the way back to the launcher, the best score.
#include "framework/standalone/GameFlow.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"

namespace framework::standalone {
namespace {

// A game's controller as the stand-alone games write it: the ad service looked up at
// start, the interstitial at game over.
class Controller final : public engine::Component {
public:
    engine::Ref<shell::AdsController> ads;
    void Start() override { ads = shell::FindAdService(); }
    void GameOver() { ShowGameOverAd(ads); }
};

// How often the game scene was built in this process.
int gameBuilds = 0;

// A launcher stand-in holding the real ad service, a game scene and another scene.
void RegisterTestScenes(engine::SceneCatalogue& catalogue) {
    catalogue.Add("Menu", 0, [] { engine::CreateObject("AdsController")->AddComponent<shell::AdsController>(); });
    catalogue.AddAlias("menu", "Menu");
    catalogue.Add("Game", 1, [] {
        ++gameBuilds;
        engine::CreateObject("GameController")->AddComponent<Controller>();
    });
    catalogue.Add("Other", 2, [] { engine::CreateObject("Other"); });
    // Holds an object of the service's name with no service on it.
    catalogue.Add("Decoy", 3, [] {
        engine::CreateObject("AdsController");
        engine::CreateObject("GameController")->AddComponent<Controller>();
    });
}

// One run of the app on the test scenes.
class GameFlow : public ::testing::Test {
protected:
    engine::testing::Harness harness{RegisterTestScenes};
};

TEST(GameFlowAds, GameOverShowsTheInterstitialOfTheServiceFoundByName) {
    struct Case {
        const char* opened;
        bool launcherFirst;
        const char* scene;
        bool found;
    } cases[] = {{"from the launcher", true, "Game", true},
                 {"without the launcher", false, "Game", false},
                 {"beside an object of the service's name with no service", false, "Decoy", false}};
    for (const Case& c : cases) {
        engine::testing::Harness run{RegisterTestScenes};
        if (c.launcherFirst) {
            ASSERT_TRUE(run.Load("Menu"));
            run.RunSeconds(3);  // the first interstitial has loaded
        }
        ASSERT_TRUE(run.Load(c.scene));
        run.RunFrames(1);
        Controller& game = *engine::FindObjectOfType<Controller>();
        EXPECT_EQ(game.ads.Get(), shell::AdsController::Instance()) << c.opened;
        EXPECT_EQ(bool(game.ads), c.found) << c.opened;

        engine::AdNetwork& network = engine::Services().ads();
        int shownBefore = network.interstitialsShown();
        engine::Log::Clear();
        game.GameOver();
        EXPECT_EQ(network.interstitialsShown() - shownBefore, c.found ? 1 : 0) << c.opened;
        EXPECT_EQ(engine::Log::Count("AdsOk"), c.found ? 1 : 0) << c.opened;
    }
}

TEST_F(GameFlow, RestartRebuildsTheGameSceneByIndexOrByName) {
    struct Case {
        const char* how;
        int buildIndex;  // -1: by name
        const char* name;
        const char* lands;
    } cases[] = {{"by index", 1, "", "Game"}, {"by name", -1, "Game", "Game"}, {"by another index", 2, "", "Other"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(harness.Load("Game"));
        harness.RunFrames(1);
        int builds = gameBuilds;
        engine::Ref<engine::SceneObject> played = engine::CreateObject("PlayedThisGame");
        if (c.buildIndex >= 0)
            RestartScene(c.buildIndex);
        else
            RestartScene(std::string_view(c.name));
        EXPECT_TRUE(played) << c.how << ": the load waits for the end of the frame";
        harness.RunFrames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.lands) << c.how;
        EXPECT_FALSE(played) << c.how << ": the old scene's objects are gone";
        EXPECT_EQ(gameBuilds - builds, std::string(c.lands) == "Game" ? 1 : 0) << c.how;
    }
}

TEST_F(GameFlow, BackToTheLauncherResetsTheTimeScale) {
    for (float timeScale : {0.0f, 0.5f, 1.0f}) {
        ASSERT_TRUE(harness.Load("Game"));
        harness.RunFrames(1);
        engine::Time::SetTimeScale(timeScale);
        BackToLauncher();
        harness.RunFrames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << "left at time scale " << timeScale;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << "left at time scale " << timeScale;
    }
}

TEST(GameFlowBestScore, StoresOnlyABeatenBestAndKeepsItAcrossRuns) {
    const BestScore best{"BestOfTest"};
    struct Case {
        int stored;  // -1: never stored
        int score;
        int expected;
    } cases[] = {{-1, 0, 0}, {-1, 7, 7}, {5, 12, 12}, {20, 12, 20}, {12, 12, 12}};
    for (const Case& c : cases) {
        engine::testing::Harness run{RegisterTestScenes};
        if (c.stored >= 0) engine::Prefs::SetInt(best.key(), c.stored);
        EXPECT_EQ(best.Submit(c.score), c.expected) << "score " << c.score << " over " << c.stored;
        EXPECT_EQ(engine::Prefs::HasKey("BestOfTest"), c.stored >= 0 || c.score > 0) << "a first 0 stores nothing";
        run.RestartApp();
        EXPECT_EQ(best.Get(), c.expected) << "read back after restarting the app";
        EXPECT_EQ(engine::Prefs::GetInt("BestOfTest", -1), c.stored < 0 && c.score == 0 ? -1 : c.expected);
    }
}

TEST(GameFlowBestScore, AKeyOfItsOwnIsSeededOnceFromTheSharedKey) {
    const BestScore own{"OwnBest", "SharedBest"};
    struct Case {
        int shared;  // -1: never stored
        int own;     // -1: never stored
        int expected;
    } cases[] = {{-1, -1, 0}, {9, -1, 9}, {9, 4, 4}, {-1, 6, 6}};
    for (const Case& c : cases) {
        engine::testing::Harness run{RegisterTestScenes};
        if (c.shared >= 0) engine::Prefs::SetInt("SharedBest", c.shared);
        if (c.own >= 0) engine::Prefs::SetInt("OwnBest", c.own);
        EXPECT_EQ(own.Get(), c.expected) << "shared " << c.shared << ", own " << c.own;
        // Once seeded, the shared key no longer moves it.
        engine::Prefs::SetInt("SharedBest", 50);
        run.RestartApp();
        EXPECT_EQ(own.Get(), c.shared < 0 && c.own < 0 ? 50 : c.expected)
            << "an absent own key seeds from the shared one; shared " << c.shared << ", own " << c.own;
        EXPECT_EQ(engine::Prefs::GetInt("SharedBest", -1), 50) << "the shared key is never written";
    }
}

}  // namespace
}  // namespace framework::standalone
