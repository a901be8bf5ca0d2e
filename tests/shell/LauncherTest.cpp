// The launcher: its tiles' ad steps and scenes, its pages, links and start-up.
#include <set>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "shell/AdsController.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shell_test::CountLive;
using shell_test::ShellTest;

// The ad and overlay steps a click produced, in order.
std::vector<std::string> StepsLogged() {
    // Matching is on the whole log text, so a line that merely contains one of these words is
    // skipped. "overlay on" is written by OverlaySpy, so a test that cares about the overlay must
    // attach the spy first.
    static const std::set<std::string> steps{"AdsOk", "overlay on", "BannerOk", "BannerView.Destroy"};
    std::vector<std::string> out;
    for (const engine::LogEntry& e : engine::Log::Entries())
        if (steps.count(e.text)) out.push_back(e.text);
    return out;
}

// Each row gets a fresh app. The spy is attached, the log cleared, the tile clicked, and then the
// log, the active scene and the ad counters are compared with the row.
TEST_F(ShellTest, EveryTileRunsItsAdStepsInOrderAndOpensItsScene) {
    const std::vector<std::string> kInterstitialOverlayBanner{"AdsOk", "overlay on", "BannerOk"};
    const std::vector<std::string> kBannerOff{"AdsOk", "overlay on", "BannerView.Destroy"};
    const std::vector<std::string> kInterstitialOverlay{"AdsOk", "overlay on"};
    const std::vector<std::string> kNone{};
    // `steps` is a reference, so rows can share the named lists above. The Flap row writes its own
    // list in place, because its overlay comes before the ad; that temporary lives as long as the
    // array, since it is bound during aggregate initialisation.
    struct Case { const char* tile; const char* scene; const std::vector<std::string>& steps; } cases[] = {
        {"Jump", "jump", kInterstitialOverlayBanner},
        {"SpaceOr", "SpaceOrbit", kInterstitialOverlayBanner},
        {"webViewOnline", "WebView", kInterstitialOverlayBanner},
        {"ZombieDriver", "ZombieDmenu", kInterstitialOverlayBanner},
        {"sky", "SkyJump", kInterstitialOverlayBanner},
        {"Flap", "FlapUp", {"overlay on", "AdsOk", "BannerOk"}},
        {"Temple", "TempleEscape", kInterstitialOverlayBanner},
        {"roundball", "Comet", kInterstitialOverlayBanner},
        {"Dorude", "Dorude", kInterstitialOverlayBanner},
        {"borde", "bordeline", kInterstitialOverlayBanner},
        {"Didireri", "Didireri", kInterstitialOverlayBanner},
        {"frog", "Dere Rezizidur", kInterstitialOverlayBanner},
        {"quick", "quick", kInterstitialOverlayBanner},
        {"snake", "Snake", kBannerOff},
        {"pixel", "Virid Iviziz Game Scene", kBannerOff},
        {"jumper", "Wavytrip", kBannerOff},
        {"Cube3D", "start", kBannerOff},
        {"fly", "flapy", kInterstitialOverlay},
        {"DunkBall", "HomeDunk", kInterstitialOverlay},
        {"ball", "ball", kNone},
        {"tanks", "tanks war", kNone},
        {"pointer", "Pointer", kNone},
        {"menu1", "Menu", kNone},
    };
    // Compares sizes, so a tile added to the shell's table stops the test here until it has a row
    // of its own.
    ASSERT_EQ(shell::TileTable().size(), std::size(cases)) << "every tile is in this table";
    for (const Case& c : cases) {
        Restart();  // a banner destroyed by an earlier tile stays gone for the run
        OpenLauncher();
        shell::menu* m = Launcher();
        ASSERT_TRUE(m);
        // The spy goes on after OpenLauncher, as each restart brings a new overlay object. The
        // overlay is still inactive at this point, so the spy logs when the click switches it on.
        m->loading->AddComponent<shell_test::OverlaySpy>();
        // A tile on a hidden page cannot be clicked, so its page is switched on first. This sets
        // the pages directly and runs none of the launcher's handlers.
        ShowPageOf(c.tile);
        // Start-up has already requested an ad, so the checks below use the difference from these
        // counts and not the totals.
        int shown = ads().interstitialsShown(), created = ads().interstitialsCreated();
        // Start-up logs "BannerOk" too; left in the log, it would stand at the head of the steps.
        engine::Log::Clear();

        ASSERT_TRUE(game.Click(c.tile)) << c.tile;

        // Comparing whole lists checks order and repeats as well as presence: a second "AdsOk" or
        // a banner step before the ad fails the row.
        EXPECT_EQ(StepsLogged(), c.steps) << c.tile;
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene) << c.tile;
        // The expected number comes from the row itself: 1 for Jump, whose list holds "AdsOk"
        // once, and 0 for ball, whose list is empty.
        int interstitials = int(std::count(c.steps.begin(), c.steps.end(), "AdsOk"));
        EXPECT_EQ(ads().interstitialsShown() - shown, interstitials) << c.tile;
        // Every interstitial step requests the next ad, shown or not.
        EXPECT_EQ(ads().interstitialsCreated() - created, interstitials) << c.tile;
    }
}

// Calls the method directly, not through a tile, and expects the ad step alone: no overlay and no
// banner step.
TEST_F(ShellTest, SceneNameLoadShowsTheInterstitialThenLoadsWithNoOtherStep) {
    OpenLauncher();
    // Without the spy "overlay on" could never be logged, and the check that the overlay stays off
    // would prove nothing.
    Launcher()->loading->AddComponent<shell_test::OverlaySpy>();
    engine::Log::Clear();
    Launcher()->SceneNameLoad("Didireri");
    game.RunFrames(1);
    EXPECT_EQ(StepsLogged(), std::vector<std::string>{"AdsOk"});
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Didireri");
}

TEST_F(ShellTest, StartUpShowsPageOneAndTheBannerAndLogsTheLogin) {
    // Set before the launcher opens, so the scale of 1 expected below has to come from the
    // launcher's own start-up.
    engine::Time::SetTimeScale(0);  // a paused game left it so
    OpenLauncher();
    shell::menu* m = Launcher();
    EXPECT_TRUE(m->Menu1->activeSelf());
    EXPECT_FALSE(m->Menu2->activeSelf());
    EXPECT_FALSE(m->Menu3->activeSelf());
    EXPECT_FALSE(m->promogamepanel->activeSelf());
    EXPECT_FALSE(m->loading->activeSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Services().analytics().loginEvents(), 1);
    EXPECT_EQ(engine::Log::Count("BannerOk"), 1);
    EXPECT_TRUE(ads().VisibleBanner());
    EXPECT_EQ(m->ControllerAds.Get(), shell::AdsController::Instance());
}

// Page 2 and the promo panel are opened first, so that the return to page 1 with the panel closed
// is a visible change and not just the state left by the first start.
TEST_F(ShellTest, Menu1RepeatsTheStartUpWithTheSameAdService) {
    OpenLauncher();
    shell::AdsController* service = shell::AdsController::Instance();
    ASSERT_TRUE(game.Click("menu2"));
    ASSERT_TRUE(game.Click("promogameopen"));
    ASSERT_TRUE(Launcher()->Menu2->activeSelf());
    // Drops the first start's "BannerOk", so the count of 1 below belongs to the second start. The
    // ad and analytics counters are not log lines and keep running: logins reach 2 while
    // initialisations stay at 1.
    engine::Log::Clear();

    ASSERT_TRUE(game.Click("menu1"));
    game.RunFrames(2);

    // Looked up again, because the click loads the Menu scene anew and a pointer taken before it
    // would belong to the earlier launcher.
    shell::menu* m = Launcher();
    EXPECT_TRUE(m->Menu1->activeSelf());
    EXPECT_FALSE(m->Menu2->activeSelf());
    EXPECT_FALSE(m->promogamepanel->activeSelf());
    EXPECT_EQ(engine::Log::Count("BannerOk"), 1);
    EXPECT_EQ(engine::Services().analytics().loginEvents(), 2);
    // A second launcher start must not leave a second service object beside the first. The pointer
    // check that follows also rules out a replacement.
    EXPECT_EQ(CountLive("AdsController"), 1);
    EXPECT_EQ(shell::AdsController::Instance(), service);
    EXPECT_EQ(ads().initializeCalls(), 1);
    EXPECT_EQ(ads().bannersCreated(), 1);
}

// Goes to a game and back twice, the second time from the launcher the first trip returned to. The
// log is never cleared here, so the final counts cover the whole run.
TEST_F(ShellTest, ReturningFromAGameLeavesOneAdServiceStartedOnce) {
    OpenLauncher();
    shell::AdsController* service = shell::AdsController::Instance();
    // Both spellings must reach the scene named "Menu", so a game may ask for it in lower case.
    for (const char* back : {"Menu", "menu"}) {
        ShowPageOf("Didireri");
        ASSERT_TRUE(game.Click("Didireri"));
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Didireri");
        EXPECT_EQ(CountLive("AdsController"), 1) << "kept across the load";
        engine::SceneManager::LoadScene(back);
        game.RunFrames(3);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << back;
        EXPECT_EQ(CountLive("AdsController"), 1) << back;
        EXPECT_EQ(shell::AdsController::Instance(), service) << back;
        EXPECT_EQ(Launcher()->ControllerAds.Get(), service) << back;
    }
    EXPECT_EQ(ads().initializeCalls(), 1);
    EXPECT_EQ(ads().bannersCreated(), 1);
    EXPECT_EQ(engine::Log::Count("AdNetwork.Initialize"), 1);
    EXPECT_EQ(engine::Log::Count("BannerView.LoadAd"), 1);
}

// The first call shows the loaded ad and requests another. That one has a load delay of 0.5 and no
// frame runs between the calls, so the second call finds nothing to show but still makes its
// request: one shown, two requested.
TEST_F(ShellTest, TwoShowBannerCallsInARowShowOneInterstitialAndRequestTwo) {
    OpenLauncher();
    shell::AdsController* service = shell::AdsController::Instance();
    int created = ads().interstitialsCreated();
    engine::Log::Clear();
    service->ShowBanner();
    service->ShowBanner();
    EXPECT_EQ(engine::Log::Count("AdsOk"), 1);
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_EQ(ads().interstitialsCreated() - created, 2);
    // The second request replaced the first: once it loads, the next call shows it.
    ads().Close();
    // One second is longer than the 0.5 load delay, so the latest request is ready for the third
    // call.
    game.RunSeconds(1);
    service->ShowBanner();
    EXPECT_EQ(ads().interstitialsShown(), 2);
}

TEST_F(ShellTest, AnInterstitialThatNeverLoadsShowsNothing) {
    // Has to come before OpenLauncher, because the launcher requests its first ad while starting.
    // The fixture's constructor has already set ads to load, and this overrides it.
    ads().SetInterstitialBehaviour(engine::AdFill::Never, 0);
    OpenLauncher();
    // Well past the usual load delay, so an ad that is merely late cannot be mistaken for one that
    // never loads.
    game.RunSeconds(3);
    shell::AdsController::Instance()->ShowBanner();
    EXPECT_EQ(ads().interstitialsShown(), 0);
    EXPECT_FALSE(engine::Log::Contains("AdsOk"));
}

TEST_F(ShellTest, ABannerOffTileKeepsTheBannerGoneBackInTheLauncher) {
    OpenLauncher();
    ShowPageOf("snake");
    ASSERT_TRUE(game.Click("snake"));
    EXPECT_FALSE(ads().VisibleBanner());
    // Removes the "BannerOk" of the first start, so finding one later would mean that the second
    // start showed a banner.
    engine::Log::Clear();
    engine::SceneManager::LoadScene("Menu");
    game.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_FALSE(ads().VisibleBanner());
    EXPECT_FALSE(engine::Log::Contains("BannerOk"));
    EXPECT_EQ(ads().bannersCreated(), 1) << "no new banner in this run";
    // A game's own banner call is as harmless.
    shell::AdsController::Instance()->ShowBanner1();
    game.RunFrames(1);
    EXPECT_FALSE(ads().VisibleBanner());
}

TEST_F(ShellTest, PagesAndPanels) {
    // The rows form one sequence: each starts from the pages the row before it left, so they
    // cannot be reordered freely. "menu2active" expects page 3 on because "menu3" has just opened
    // it, and the final "chat" row expects no change at all.
    struct Case { const char* handler; bool page1, page2, page3, promo; } cases[] = {
        {"menu2", false, true, false, false},   {"menu3", false, false, true, false},
        {"menu2active", true, false, true, false},  // page 3 keeps showing: menu4 is its way back
        {"menu4", true, false, false, false},   {"promogameopen", true, false, false, true},
        {"promogameclose", true, false, false, false}, {"menu3", false, false, true, false},
        {"chat", false, false, true, false},
    };
    OpenLauncher();
    shell::menu* m = Launcher();
    const engine::MethodTable* methods = m->Methods();
    for (const Case& c : cases) {
        // Handlers are found by name and invoked without a click, so a row works even when its
        // button sits on a hidden page. The next test covers the buttons themselves.
        methods->Find(c.handler)->Invoke(*m, {});
        EXPECT_EQ(m->Menu1->activeSelf(), c.page1) << c.handler;
        EXPECT_EQ(m->Menu2->activeSelf(), c.page2) << c.handler;
        EXPECT_EQ(m->Menu3->activeSelf(), c.page3) << c.handler;
        EXPECT_EQ(m->promogamepanel->activeSelf(), c.promo) << c.handler;
    }
}

TEST_F(ShellTest, PageArrowsAreButtonsOfTheirPages) {
    OpenLauncher();
    shell::menu* m = Launcher();
    ASSERT_TRUE(game.Click("menu2"));
    EXPECT_TRUE(m->Menu2->activeSelf());
    ASSERT_TRUE(game.Click("menu3"));
    EXPECT_TRUE(m->Menu3->activeSelf());
    EXPECT_FALSE(m->Menu2->activeSelf());
    // Page 3 is showing now. A click on a hidden button has to report false, which is also why
    // other tests call ShowPageOf before clicking a tile.
    EXPECT_FALSE(game.Click("menu2")) << "page 1's arrow is hidden with its page";
    ASSERT_TRUE(game.Click("menu4"));
    EXPECT_TRUE(m->Menu1->activeSelf());
    EXPECT_FALSE(m->Menu3->activeSelf());
}

TEST_F(ShellTest, LinksOpenTheConfiguredPagesAndRateAppWarnsOnPlaceholders) {
    // An empty link and one still holding the XXXXXX placeholder must log the warning and open
    // nothing; a real link must open without the warning.
    struct Case { const char* storeLink; bool opens; } cases[] = {
        {"", false}, {"market://details?id=XXXXXX", false}, {"https://store.example/funfair", true}};
    OpenLauncher();
    shell::menu* m = Launcher();
    for (const Case& c : cases) {
        // Written to the running launcher, not to the settings, so each row takes effect without a
        // reload.
        m->storePageLink = c.storeLink;
        // Cleared for each row, so a link opened or a warning logged by an earlier row cannot
        // decide this one.
        opened.clear();
        engine::Log::Clear();
        ASSERT_TRUE(game.Click("RateApp"));
        EXPECT_EQ(engine::Log::Contains("UIMain: You didn't replace your app links!"), !c.opens) << c.storeLink;
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.storeLink} : std::vector<std::string>{})
            << c.storeLink;
    }
    opened.clear();
    // Clicked in this order because `opened` records links as they come and is compared as an
    // ordered list.
    for (const char* link : {"promogamedown", "facebook", "Telegram"}) ASSERT_TRUE(game.Click(link)) << link;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/other-app", "https://social.example/funfair",
                                                "https://chat.example/funfair"}));
}

TEST_F(ShellTest, SalirQuits) {
    OpenLauncher();
    // The quit request is application-wide state, so it is cleared before the click to prove that
    // Salir set it, and again afterwards so that it does not reach a later test.
    engine::Application::ClearQuitRequest();
    ASSERT_TRUE(game.Click("Salir"));
    EXPECT_TRUE(engine::Application::QuitRequested());
    engine::Application::ClearQuitRequest();
}

// With only the shell's scenes, most tiles name scenes this build does not have.
class ShellOnlyTest : public ShellTest {
protected:
    ShellOnlyTest() : ShellTest(shell::RegisterScenes) {}
};

// The failed load must leave the Menu scene active, switch the overlay off again and keep the
// tiles working.
TEST_F(ShellOnlyTest, ATileOfAMissingSceneLeavesThePlayerOnAUsableLauncher) {
    OpenLauncher();
    engine::Log::Clear();
    ASSERT_TRUE(game.Click("Jump"));
    game.RunFrames(2);
    EXPECT_TRUE(engine::Log::Contains("scene \"jump\" is not in the catalogue"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_FALSE(Launcher()->loading->activeSelf()) << "the overlay would cover the launcher for good";
    // The ad steps still ran, and the launcher still answers.
    EXPECT_TRUE(engine::Log::Contains("AdsOk"));
    EXPECT_TRUE(engine::Log::Contains("BannerOk"));
    // The Jump click showed an interstitial; closing it stands for the player dismissing it before
    // the next tile.
    ads().Close();
    ASSERT_TRUE(game.Click("webViewOnline"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "WebView");
}

}  // namespace
