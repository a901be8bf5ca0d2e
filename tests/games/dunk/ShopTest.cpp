// Dunk's shop, its stored progress across app restarts, the title screen, the way back
// to the launcher, and no ad calls from Dunk's own scenes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "games/dunk/ball.h"
#include "shell/prefsarray/Base64.h"
#include "shell/prefsarray/PrefsArrayStore.h"
#include "shell/menu.h"
#include "tests/games/dunk/DunkTestScene.h"

namespace games::dunk {
namespace {

using testing::DunkScenes;

// The stored form of an Int32 array, byte by byte: tag 1, then each element as four
// bytes, least significant first.
std::string OwnedBlock(const std::vector<int32_t>& values) {
    // The cast to uint32_t gives the shift an unsigned value, and the cast to uint8_t keeps its
    // low byte. For {1, 0} the bytes are 1, then 1 0 0 0, then 0 0 0 0: nine bytes, which Base64
    // turns into twelve characters.
    std::vector<uint8_t> bytes{1};
    for (int32_t v : values)
        for (int k = 0; k < 4; ++k) bytes.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    return shell::Base64::Encode(bytes);
}

// Opens the Dunk tile from the launcher page that holds it.
void OpenTheTile(DunkScenes& s) {
    s.Open("Menu");
    auto* launcher = engine::FindObjectOfType<shell::menu>();
    ASSERT_TRUE(launcher);
    // The page that finds "DunkBall" under itself is switched on and a page without it is switched
    // off, so the click by name meets the tile on an active page. A failed ASSERT in this helper
    // returns from the helper alone; the calling test runs on with the failure recorded.
    for (auto* page : {launcher->Menu1.Get(), launcher->Menu2.Get(), launcher->Menu3.Get()})
        page->SetActive(page->transform().Find("DunkBall") != nullptr);
    ASSERT_TRUE(s.harness.Click("DunkBall"));
    s.harness.RunFrames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kHomeScene);
}

// GoogleTest builds a new fixture for each TEST_F, so one test's DunkScenes is not shared with the
// next. store() asks DunkScenes at each call instead of keeping a reference, which lets a test go
// on using it after RestartApp and a new Open.
class Shop : public ::testing::Test {
protected:
    DunkScenes s;
    shop& store() { return s.store(); }
    std::string Price() { return store().price->text(); }
    bool Shown(const engine::Ref<engine::SceneObject>& o) { return DunkScenes::Active(o); }
    int Count() { return int(store().ball.size()); }
    // Moves forward by pressing the real button; a number at or below the current ball leaves the
    // shop where it is. If a click fails, ASSERT_TRUE returns and so ends the loop, which would
    // otherwise never finish.
    void GoTo(int number) {
        while (store().current->number < number) ASSERT_TRUE(s.harness.Click("NextButton"));
    }
};

TEST_F(Shop, FirstVisitOwnsOnlyTheFirstBall) {
    s.Open(kShopScene);
    // Sized from the shop's own list, so adding balls to the catalogue does not break the test.
    // With four balls the expected list is {1, 0, 0, 0}.
    std::vector<int32_t> expected(size_t(Count()), 0);
    expected[0] = 1;
    EXPECT_EQ(store().owned, expected);
    EXPECT_EQ(engine::Prefs::GetString("own"), OwnedBlock(expected));
    EXPECT_EQ(engine::Prefs::GetInt("init"), 1);
    EXPECT_EQ(Price(), "owned");
    EXPECT_TRUE(Shown(store().play));
    EXPECT_FALSE(Shown(store().buy));
    EXPECT_FALSE(Shown(store().prevs));
    // activeSelf() counts as 0 or 1 in the sum, so a total of 1 means that a single ball is on
    // display and the others are hidden.
    int visible = 0;
    for (auto& display : store().ball) visible += display->sceneObject().activeSelf();
    EXPECT_EQ(visible, 1);
}

TEST_F(Shop, NextAndPrevStopAtTheEnds) {
    s.Open(kShopScene);
    // Three balls give at least one that has neighbours on both sides, apart from the two ends
    // tested here.
    ASSERT_GE(Count(), 3);
    GoTo(Count() - 1);
    EXPECT_FALSE(Shown(store().nextb));
    EXPECT_TRUE(Shown(store().prevs));
    // The button is hidden at the end, so the method is called directly: it has to keep the index
    // in range by itself and not lean on the button being gone.
    store().next();
    EXPECT_EQ(store().current->number, Count() - 1);
    while (store().current->number > 0) ASSERT_TRUE(s.harness.Click("PrevButton"));
    EXPECT_FALSE(Shown(store().prevs));
    EXPECT_TRUE(Shown(store().nextb));
    store().prev();
    EXPECT_EQ(store().current->number, 0);
}

TEST_F(Shop, BuyingNeedsTheCoinsThenOwnsAndSelectsTheBall) {
    s.Open(kShopScene);
    GoTo(1);
    int price = store().current->price;
    // A free ball would be bought by the first press, and the refusal below could not be tested.
    ASSERT_GT(price, 0);
    EXPECT_EQ(Price(), std::to_string(price));
    EXPECT_TRUE(Shown(store().buy));
    EXPECT_FALSE(Shown(store().play));

    // Emptied first, so that the message found below can come from no earlier moment than this
    // press.
    engine::Log::Clear();
    ASSERT_TRUE(s.harness.Click("BuyButton"));
    EXPECT_TRUE(engine::Log::Contains("not enogh money"));
    EXPECT_EQ(store().owned[1], 0);
    // HasKey tells a key that was never written from a stored 0, which is the number of the first
    // ball.
    EXPECT_FALSE(engine::Prefs::HasKey("ball"));

    // Sets the balance held by the open shop, 15 above the price, so the remainder is known
    // whatever the ball costs: at a price of 50 it is 65 - 50 = 15. Prefs and label must both show
    // it.
    store().crd = price + 15;
    ASSERT_TRUE(s.harness.Click("BuyButton"));
    EXPECT_EQ(store().owned[1], 1);
    EXPECT_EQ(engine::Prefs::GetInt("ball"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("credit"), 15);
    EXPECT_EQ(store().credit->text(), "15");
    EXPECT_EQ(Price(), "owned");
    EXPECT_TRUE(Shown(store().play));
    EXPECT_FALSE(Shown(store().buy));
}

TEST(DunkShop, WatchPressesCountDownAndUnlock) {
    struct Case {
        int numberAds;
        std::vector<std::string> shown;  // after each press but the last
    };
    // The list holds one text fewer than the presses needed, because the last press unlocks
    // instead of counting. With 5 the label goes X 4, X 3, X 2, X 1 and the fifth press unlocks;
    // with 1 the first press does.
    const Case cases[] = {{5, {"X 4", "X 3", "X 2", "X 1"}}, {1, {}}, {2, {"X 1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numberAds);
        DunkScenes fresh;
        fresh.Open(kShopScene);
        shop& store = fresh.store();
        // Takes the first ball marked for ads, wherever the catalogue has it. The -1 stays when
        // there is none, and the ASSERT then stops the test before it is used as an index.
        int target = -1;
        for (auto& display : store.ball)
            if (display->ads && target < 0) target = display->number;
        ASSERT_GE(target, 0) << "a ball unlocked by watching";
        // Changed before the shop moves to this ball, because the label is expected to show the
        // case's number on arrival.
        store.ball[size_t(target)]->numberAds = c.numberAds;
        while (store.current->number < target) store.next();
        EXPECT_TRUE(DunkScenes::Active(store.watchb));
        EXPECT_FALSE(DunkScenes::Active(store.buy));
        EXPECT_EQ(store.adst->text(), "X " + std::to_string(c.numberAds));
        EXPECT_EQ(store.price->text(), "");
        for (const std::string& text : c.shown) {
            ASSERT_TRUE(fresh.harness.Click("WatchButton"));
            EXPECT_EQ(store.adst->text(), text);
            EXPECT_EQ(store.owned[size_t(target)], 0);
        }
        ASSERT_TRUE(fresh.harness.Click("WatchButton"));
        EXPECT_EQ(store.owned[size_t(target)], 1);
        EXPECT_EQ(engine::Prefs::GetInt("ball"), target);
        // The count is kept under a key of the ball's own, such as "watch3" for ball 3, and has to
        // read 0 once the ball is owned.
        EXPECT_EQ(engine::Prefs::GetInt("watch" + std::to_string(target)), 0);
        EXPECT_EQ(store.price->text(), "owned");
        EXPECT_TRUE(DunkScenes::Active(store.play));
        EXPECT_FALSE(DunkScenes::Active(store.watchb));
    }
}

TEST_F(Shop, WatchPressesSurviveLeavingTheShop) {
    s.Open(kShopScene);
    int target = -1;
    for (auto& display : store().ball)
        if (display->ads && target < 0) target = display->number;
    GoTo(target);
    ASSERT_TRUE(s.harness.Click("WatchButton"));
    ASSERT_TRUE(s.harness.Click("WatchButton"));
    // numberAds is taken as the full number needed, unchanged by the two presses: 5 would give 5 -
    // 2 = 3. The ball must need at least three, since with two the second press would already
    // unlock it.
    int left = store().ball[size_t(target)]->numberAds - 2;
    s.harness.RestartApp();
    s.Open(kShopScene);
    GoTo(target);
    EXPECT_EQ(store().adst->text(), "X " + std::to_string(left));
}

TEST_F(Shop, ProgressIsReadBackAfterAnAppRestartInTheArrayFormat) {
    s.Open(kShopScene);
    store().crd = 1000;
    // Ball 1 is passed over without buying, so the stored list has a gap, {1, 0, 1, ...}, and
    // shows that ownership goes by index and not by a count.
    GoTo(2);
    ASSERT_TRUE(s.harness.Click("BuyButton"));
    std::vector<int32_t> expected(size_t(Count()), 0);
    expected[0] = expected[2] = 1;
    std::string stored = engine::Prefs::GetString("own");
    EXPECT_EQ(stored, OwnedBlock(expected));

    s.harness.RestartApp();
    EXPECT_EQ(engine::Prefs::GetString("own"), stored) << "byte for byte";
    s.Open(kShopScene);
    EXPECT_EQ(store().owned, expected);
    EXPECT_EQ(engine::Prefs::GetString("own"), stored) << "opening the shop rewrites it unchanged";
    GoTo(2);
    EXPECT_EQ(store().price->text(), "owned");
    ASSERT_TRUE(s.harness.Click("PlayButton"));
    s.harness.RunFrames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kMainScene);
    EXPECT_EQ(s.ball().GetComponent<ball>()->number, 2) << "the play scene makes the selected ball";
}

TEST_F(Shop, AStoredListShorterThanTheCatalogueIsGrownNotOverrun) {
    // A list from a build with two balls, and a shop that does not resize it.
    engine::Prefs::SetInt("init", 1);
    // Two entries with "init" already set look like a returning player's progress, so the shop has
    // to work with this list as it stands.
    shell::PrefsArrayStore::SetIntArray("own", {1, 0});
    engine::Prefs::SetInt("credit", 1000);
    // Load is used here without running frames, so that addBall can be cleared before the shop's
    // first frame. Running frames first would let the shop act on the flag.
    ASSERT_TRUE(s.harness.Load(kShopScene));
    store().addBall = false;
    s.harness.RunFrames(2);
    EXPECT_EQ(store().owned, (std::vector<int32_t>{1, 0}));
    GoTo(4);
    EXPECT_TRUE(Shown(store().buy)) << "a ball past the stored list is not owned";
    ASSERT_TRUE(s.harness.Click("BuyButton"));
    // Buying ball 4 writes at index 4 of a two-entry list, so it grows to five entries and the
    // skipped balls 2 and 3 are filled with 0.
    EXPECT_EQ(shell::PrefsArrayStore::GetIntArray("own"), (std::vector<int32_t>{1, 0, 0, 0, 1}));
}

TEST_F(Shop, AStoredBallPastTheCatalogueFallsBackToTheFirst) {
    engine::Prefs::SetInt("ball", 99);
    engine::Log::Clear();
    s.Open(kMainScene);
    for (const engine::Prefab& b : s.balls().balls) EXPECT_TRUE(engine::Log::Contains(b.name())) << "each loaded ball is logged";
    // The fallback must give a ball that is set up like a chosen one, so number, name and tag are
    // all checked.
    EXPECT_EQ(s.ball().GetComponent<ball>()->number, 0);
    EXPECT_EQ(s.ball().name, "ball");
    EXPECT_TRUE(s.ball().CompareTag("ball"));
}

// ---- title, launcher, ads -------------------------------------------------------------

TEST(DunkHome, ShowsTheBestAndCoinsAndOpensPlayShopAndInfo) {
    DunkScenes s;
    // The title is expected to show these values once it opens, so they are stored beforehand.
    engine::Prefs::SetInt("bscore", 14);
    engine::Prefs::SetInt("credit", 33);
    s.Open(kHomeScene);
    EXPECT_TRUE(engine::SceneObject::Find("Canvas/Title/Best"));
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Title/Best")->GetComponent<engine::Text>()->text(), "BEST 14");
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Title/Coins")->GetComponent<engine::Text>()->text(), "33");
    // Find is expected to give null while the panel is hidden, so it serves as the test for open
    // and closed.
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/Info"));
    ASSERT_TRUE(s.harness.Click("InfoButton"));
    EXPECT_TRUE(engine::SceneObject::Find("Canvas/Info"));
    ASSERT_TRUE(s.harness.Click("CloseButton"));
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/Info"));
    ASSERT_TRUE(s.harness.Click("ShopButton"));
    s.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kShopScene);
    ASSERT_TRUE(s.harness.Click("BackButton"));
    s.harness.RunFrames(2);
    ASSERT_TRUE(s.harness.Click("PlayButton"));
    s.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMainScene);
}

TEST(DunkHome, SpacePlaysFromTheTitleAndKicksTheBall) {
    DunkScenes s;
    s.Open(kHomeScene);
    s.harness.PressKey(engine::Key::Space);
    s.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kMainScene);
    // Still kinematic means that the press which opened the play scene did not kick the ball as
    // well; the next press has to do that.
    EXPECT_TRUE(s.body().isKinematic());
    s.harness.PressKey(engine::Key::Space);
    EXPECT_FALSE(s.body().isKinematic());
    EXPECT_FLOAT_EQ(s.balls().vpower.x, -2) << "one kick, not two";
}

TEST(DunkLauncher, TheTileOpensHomeAndMenuOrBackReturns) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        DunkScenes s;
        OpenTheTile(s);
        if (byBackKey) {
            s.harness.Back();
        } else {
            ASSERT_TRUE(s.harness.Click("MenuButton"));
        }
        s.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    }
}

TEST(DunkLauncher, TheBackKeyLeavesPlayAndTheShopForTheTitle) {
    for (const char* scene : {kMainScene, kShopScene}) {
        SCOPED_TRACE(scene);
        DunkScenes s;
        // The score is static and outlives scene changes. Leaving play has to bring it to 0, while
        // leaving the shop must keep the 4.
        gameManagerdunk::score = 4;
        s.Open(scene);
        s.harness.Back();
        s.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kHomeScene);
        // Made into a std::string so that the texts are compared and not the two pointers.
        EXPECT_EQ(gameManagerdunk::score, std::string(scene) == kMainScene ? 0 : 4);
    }
}

TEST(DunkAds, DunksOwnScenesMakeNoAdCalls) {
    DunkScenes s;
    OpenTheTile(s);
    s.harness.RunSeconds(1);
    engine::AdNetwork& ads = engine::Services().ads();
    // Taken after the launcher has been left and a second has passed, so ads made there are part
    // of the baseline. The checks at the end compare with these counts and not with zero.
    int interstitials = ads.interstitialsCreated(), shown = ads.interstitialsShown(), banners = ads.bannersCreated();
    ASSERT_TRUE(s.harness.Click("ShopButton"));
    s.harness.RunSeconds(0.5);
    ASSERT_TRUE(s.harness.Click("PlayButton"));
    s.harness.RunSeconds(0.5);
    s.harness.Tap(540, 900);
    gameManagerdunk::score = 3;
    // The lost-game menu is brought up twice, so that both ways out of it, replay and home, are
    // covered. The 2.5 seconds after each call let the menu appear before its button is clicked.
    s.game().loseMenus();
    s.harness.RunSeconds(2.5);
    ASSERT_TRUE(s.harness.Click("ReplayButton"));
    s.harness.RunSeconds(0.5);
    s.game().loseMenus();
    s.harness.RunSeconds(2.5);
    ASSERT_TRUE(s.harness.Click("HomeButton"));
    s.harness.RunSeconds(0.5);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kHomeScene);
    EXPECT_EQ(ads.interstitialsCreated(), interstitials);
    EXPECT_EQ(ads.interstitialsShown(), shown);
    EXPECT_EQ(ads.bannersCreated(), banners);
}

}  // namespace
}  // namespace games::dunk
