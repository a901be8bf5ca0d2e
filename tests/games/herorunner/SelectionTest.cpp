// The hero runner's selection scene "start", headless: the carousel, unlocks at a
// doubling price kept across restarts, and the way into the run and back out.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/Scene.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/UIstart.h"
#include "games/herorunner/comander.h"
#include "games/herorunner/heroContrl.h"
#include "shell/Scene.h"

namespace games::herorunner {
namespace {

// Plays the selection screen through its menu object and checks the screen, the stored preferences
// and the active scene. StartScene loads the scene once when built, and a test that changes
// preferences opens it again so that the screen is built from the new values. Presses call the
// menu directly and then wait before the next step. The last test follows one relay object from
// the selection screen into a run and back, setting its flags by hand and letting a few frames
// turn each into its result.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// The object comes from the pool's global instance, so a scene that has set up the pool must be
// loaded first.
engine::Collider& poolManagerFetch(const char* name, engine::Vec3 at) {
    return *poolManager::instance->Fetch(name, at)->GetComponent<engine::Collider>();
}

class StartScene {
public:
    engine::testing::Harness harness{RegisterForTest, 5};

    StartScene() { Open(); }
    // Kept apart from the constructor because a fatal gtest assertion needs a function returning
    // void, and because tests call it again to reload the screen.
    void Open() {
        ASSERT_TRUE(harness.Load(kStartSceneName));
        harness.RunFrames(2);
    }
    UIstart& menu() { return *UIstart::instance.Get(); }
    float CarouselX() { return engine::SceneObject::Find("heroes")->transform().localPosition().x; }
    // The carousel's buttons take the press, as on the phone.
    void Press(const char* button) {
        // Any name other than the first two counts as the right button, so a misspelt one would
        // move the carousel instead of failing.
        if (std::string(button) == "goButton") menu().Go();
        else if (std::string(button) == "btShowL") menu().ShowLeft();
        else menu().ShowRight();
        // Gives the carousel time to come to rest, so positions read afterwards, and the next
        // press, start from a settled place.
        harness.RunSeconds(0.4);
    }
    std::string Text(const char* name) {
        // The price sits on the buy panel, which may be hidden.
        if (std::string(name) == "heroPriceText") return menu().heroPriceText->text();
        return engine::SceneObject::Find(name)->GetComponent<engine::Text>()->text();
    }
    // Counts on Find passing over hidden objects, so a switched-off panel reads as not shown.
    bool Shown(const char* name) { return engine::SceneObject::Find(name) != nullptr; }
};

TEST(HeroRunnerSelection, ShowsTheBankTheBestAndThePrice) {
    StartScene start;
    engine::Prefs::SetInt("coin", 321);
    engine::Prefs::SetInt("score", 77);
    // The constructor has already opened the screen, so it is loaded again to pick up the stored
    // numbers.
    start.Open();
    EXPECT_EQ(start.Text("coinText"), "321");
    EXPECT_EQ(start.Text("meterRun"), "77");
    EXPECT_EQ(start.Text("heroPriceText"), "200");
    EXPECT_FALSE(start.Shown("BuyText"));
}

TEST(HeroRunnerSelection, TheCarouselStopsAtBothEnds) {
    StartScene start;
    start.Press("btShowR");
    EXPECT_FLOAT_EQ(start.CarouselX(), 0) << "nothing before the first hero";
    // Each step moves the carousel by -2, so five presses reach the sixth hero at -10 and the
    // other three must change nothing.
    for (int i = 0; i < 8; ++i) start.Press("btShowL");
    EXPECT_FLOAT_EQ(start.CarouselX(), -10) << "nothing past the sixth hero";
    // The index holds the carousel's offset, not a count of heroes.
    EXPECT_EQ(start.menu().heroIndex, -10);
    start.Press("btShowR");
    EXPECT_FLOAT_EQ(start.CarouselX(), -8);
}

TEST(HeroRunnerSelection, UnlocksCostADoublingPriceThatSurvivesARestart) {
    StartScene start;
    engine::Prefs::SetInt("coin", 1000);
    start.Open();
    start.Press("btShowL");
    EXPECT_TRUE(start.Shown("BuyText")) << "hero 2 is locked";
    EXPECT_FALSE(start.Shown("playIm"));
    start.Press("goButton");
    EXPECT_EQ(engine::Prefs::GetInt("hero2"), 1);
    // The first unlock costs 200, leaving 800 of the 1000 coins, and the price doubles to 400.
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 800);
    EXPECT_EQ(start.Text("heroPriceText"), "400");
    EXPECT_TRUE(start.Shown("playIm"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kStartSceneName) << "a purchase does not start a run";

    start.harness.RestartApp();
    start.Open();
    EXPECT_EQ(start.Text("heroPriceText"), "400");
    // After reopening, the carousel is back at the first hero, so two presses are needed to reach
    // the third.
    start.Press("btShowL");
    start.Press("btShowL");
    start.Press("goButton");
    EXPECT_EQ(engine::Prefs::GetInt("hero3"), 1);
    // 800 less 400 leaves 400, while the next price is 800, which sets up the refused purchase
    // below.
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 400);
    EXPECT_EQ(engine::Prefs::GetInt("heroPrice"), 800);
    start.Press("btShowL");
    start.Press("goButton");
    // A preference that was never written reads as 0, which here means locked.
    EXPECT_EQ(engine::Prefs::GetInt("hero4"), 0) << "400 coins do not buy an 800 hero";
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 400);
    EXPECT_EQ(engine::Prefs::GetInt("heroPrice"), 800);
}

TEST(HeroRunnerSelection, GoWithAnUnlockedHeroStartsTheRunWithIt) {
    StartScene start;
    // Unlocks the hero by its preference alone, so no purchase comes between the press and the
    // run.
    engine::Prefs::SetInt("hero3", 1);
    start.Open();
    start.Press("btShowL");
    start.Press("btShowL");
    start.Press("goButton");
    start.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kRunSceneName);
    EXPECT_NE(engine::SceneObject::Find("hero3(Clone)"), nullptr);
}

TEST(HeroRunnerSelection, LeavesForTheLauncherByMenuAndTheBackKey) {
    for (bool byKey : {false, true}) {
        StartScene start;
        if (byKey) start.harness.Back();
        else ASSERT_TRUE(start.harness.Click("MenuButton"));
        start.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << byKey;
    }
}

// ---- the reward relay ------------------------------------------------------------------

TEST(HeroRunnerRewards, OneRelayLivesAcrossLoadsAndTurnsEachFlagIntoItsReward) {
    StartScene start;
    comander* relay = comander::instance.Get();
    ASSERT_NE(relay, nullptr);
    start.Open();
    // The same pointer after a second load shows that the first relay survived, and the count
    // below that no second one stayed beside it.
    EXPECT_EQ(comander::instance.Get(), relay);
    EXPECT_EQ(engine::FindObjectsOfType<comander>().size(), 1u);

    // A try of a locked hero.
    start.Press("btShowL");
    // Tests set the flag themselves; the relay notices it during the following frames, not at
    // once.
    relay->seeAdTryFinish = true;
    start.harness.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kRunSceneName);
    EXPECT_NE(engine::SceneObject::Find("hero2(Clone)"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("hero2"), 0) << "a try unlocks nothing";

    // A free revival.
    start.harness.RunSeconds(3.5);
    heroContrl::instance->OnTriggerEnter(
        poolManagerFetch("waterhole", heroContrl::instance->transform().position()));
    // The fall into the hole is given time to play out before the hero is checked as dead, since
    // the revival needs a dead hero.
    start.harness.RunSeconds(3.5);
    ASSERT_TRUE(heroContrl::instance->dead());
    relay->seeAdRset = true;
    start.harness.RunFrames(2);
    EXPECT_FALSE(heroContrl::instance->dead());
    EXPECT_TRUE(heroContrl::instance->sceneObject().activeSelf());

    // 23 coins, and back to the selection screen.
    int bank = engine::Prefs::GetInt("coin");
    relay->seeAdGetGoldFinish = true;
    start.harness.RunFrames(3);
    EXPECT_EQ(engine::Prefs::GetInt("coin"), bank + 23);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kStartSceneName);
}

}  // namespace
}  // namespace games::herorunner
