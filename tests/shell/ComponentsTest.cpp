// The shell's small components: frame animation, random picture, press animation,
// page downloads with progress, and the overlay that draws the ads.
#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/services/WebView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/AdOverlay.h"
#include "shell/AdsController.h"
#include "shell/DownloadGames.h"
#include "shell/GIF.h"
#include "shell/Randon.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using services_test::LocalHttpServer;
using services_test::Route;
using shell_test::ShellTest;

// The frame is the whole part of seconds times fps, taken round the list. At 4 fps with three
// frames, 0.74 s gives 2, 0.75 s gives 3 and so frame 0 again, and 10 s gives 40, which is frame
// 1.
TEST(GIF, ShowsTheFrameOfTheTimeSinceStartRoundTheList) {
    engine::Runtime rt;
    shell::GIF gif;
    // An empty list has nothing to take a remainder by, so -1 stands for "no frame".
    EXPECT_EQ(gif.FrameAt(1.0), -1) << "no frames";
    gif.frames = {engine::ProceduralSprites::Circle(8), engine::ProceduralSprites::Square(8),
                  engine::ProceduralSprites::Triangle(8)};
    gif.fps = 4;
    struct Case { double seconds; int frame; } cases[] = {
        {0, 0}, {0.24, 0}, {0.25, 1}, {0.5, 2}, {0.74, 2}, {0.75, 0}, {10.0, 1}};
    for (auto [seconds, frame] : cases) EXPECT_EQ(gif.FrameAt(seconds), frame) << seconds << " s";
}

TEST(GIF, PutsTheFrameOnItsImage) {
    engine::Runtime rt;
    engine::SceneObject* o = engine::CreateObject("Gif");
    auto* image = o->AddComponent<engine::Image>();
    auto* gif = o->AddComponent<shell::GIF>();
    gif->frames = {engine::ProceduralSprites::Circle(8), engine::ProceduralSprites::Square(8)};
    gif->fps = 2;
    // At 2 fps 0.6 s is step 1, the second frame. The further 0.5 s make 1.1 s, step 2, which
    // wraps to the first frame.
    rt.RunSeconds(0.6);  // into the second half second
    EXPECT_EQ(image->sprite, gif->frames[1]);
    rt.RunSeconds(0.5);
    EXPECT_EQ(image->sprite, gif->frames[0]);
}

TEST(Randon, ShowsOneOfItsPicturesChosenEvenly) {
    std::vector<engine::SpriteRef> pictures = {engine::ProceduralSprites::Circle(8), engine::ProceduralSprites::Square(8),
                                               engine::ProceduralSprites::Triangle(8)};
    int counts[3] = {0, 0, 0};
    // Seeded once, before the loop. Seeding inside it would repeat the same draw 300 times.
    engine::Random::Seed(7);
    for (int i = 0; i < 300; ++i) {
        engine::Runtime rt;
        engine::SceneObject* o = engine::CreateObject("Background");
        auto* renderer = o->AddComponent<engine::SpriteRenderer>();
        // The pictures are set after the component has been added, so the choice must be made on
        // the first frame and not while adding.
        o->AddComponent<shell::Randon>()->Backgrounds = pictures;
        rt.StepFrame();
        auto it = std::find(pictures.begin(), pictures.end(), renderer->sprite);
        ASSERT_NE(it, pictures.end());
        ++counts[it - pictures.begin()];
    }
    // An even choice gives about 100 each. The bound of 60 leaves wide room for chance while still
    // catching a picture that is rarely or never drawn.
    for (int c : counts) EXPECT_GT(c, 60) << "each picture about a third of the time";
}

TEST(Randon, WithoutPicturesLeavesTheRendererAlone) {
    engine::Runtime rt;
    engine::SceneObject* o = engine::CreateObject("Background");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::Circle(8));
    o->AddComponent<shell::Randon>();
    rt.StepFrame();
    EXPECT_EQ(renderer->sprite, engine::ProceduralSprites::Circle(8));
}

TEST_F(ShellTest, ATilePlaysItsPressAndReleaseAnimationUnderTheFinger) {
    OpenLauncher();
    engine::SceneObject* tile = engine::SceneObject::Find("Jump");
    ASSERT_TRUE(tile);
    auto* animator = tile->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    // The vector holds left, top or bottom edge, width and height as x, y, z and w, so adding half
    // of z and w gives the tile's centre.
    engine::Vec4 r = tile->GetComponent<engine::RectTransform>()->ScreenRect();
    game.Press(r.x + r.z / 2, r.y + r.w / 2);
    game.RunFrames(6);
    EXPECT_EQ(animator->currentStateName(), "Pressed");
    EXPECT_LT(tile->transform().localScale().x, 0.95f);
    // Slide off the tile before letting go: the release plays, and opens no game.
    game.input().PushTouchMove(0, {r.x + r.z / 2, r.y - 200});
    // The frame lets the move arrive before the finger lifts, so the release happens away from the
    // tile and isn't taken as a click.
    game.RunFrames(1);
    game.Release();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(animator->currentStateName(), "Released");
    game.RunSeconds(0.5);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(tile->transform().localScale().x, 1);
}

TEST_F(ShellTest, TheBannerStripAndTheInterstitialCardFollowTheAdNetwork) {
    OpenLauncher();
    auto* overlay = engine::FindObjectOfType<shell::AdOverlay>();
    ASSERT_TRUE(overlay);
    // Asserted because the banner is dereferenced below to compare its rectangle with the drawn
    // strip, within a pixel.
    ASSERT_TRUE(ads().VisibleBanner());
    EXPECT_TRUE(overlay->banner->activeSelf());
    engine::Vec4 strip = overlay->banner->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::AdRect want = ads().VisibleBanner()->Rect();
    EXPECT_NEAR(strip.x, want.x, 1);
    EXPECT_NEAR(strip.y, want.y, 1);
    EXPECT_NEAR(strip.z, want.width, 1);
    EXPECT_NEAR(strip.w, want.height, 1);
    EXPECT_FALSE(overlay->card->activeSelf());

    // Despite its name, this call brings up the interstitial. The strip checked above is a
    // separate ad and has its own DestroyBanner().
    shell::AdsController::Instance()->ShowBanner();
    game.RunFrames(1);
    EXPECT_TRUE(overlay->card->activeSelf());
    // The card takes the touch: a tap on a tile under it opens nothing.
    engine::Vec4 tile = engine::SceneObject::Find("Jump")->GetComponent<engine::RectTransform>()->ScreenRect();
    game.Tap(tile.x + tile.z / 2, tile.y + tile.w / 2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    // Its close button sits where the network says and closes it.
    engine::AdRect close = ads().InterstitialCloseButtonRect();
    // The position comes from the ad network and not from the card, so a tap there closes the ad
    // only if the two agree.
    game.Tap(close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_FALSE(ads().InterstitialShowing());
    EXPECT_FALSE(overlay->card->activeSelf());

    shell::AdsController::Instance()->DestroyBanner();
    game.RunFrames(1);
    EXPECT_FALSE(overlay->banner->activeSelf());
}

TEST_F(ShellTest, TheAdOverlayLivesWithTheServiceAcrossLoads) {
    OpenLauncher();
    auto* overlay = engine::FindObjectOfType<shell::AdOverlay>();
    engine::SceneManager::LoadScene("Didireri");
    game.RunFrames(2);
    // The same pointer, not just some overlay, shows that the object was carried through the load
    // and not rebuilt. Coming back to the launcher must not add a second one either.
    EXPECT_EQ(engine::FindObjectOfType<shell::AdOverlay>(), overlay);
    EXPECT_TRUE(overlay->banner->activeSelf());
    engine::SceneManager::LoadScene("Menu");
    game.RunFrames(2);
    EXPECT_EQ(engine::FindObjectsOfType<shell::AdOverlay>().size(), 1u);
}

// Adds a lookup for the page's downloader. It returns null when no scene with one is loaded, so
// the scene has to be open first.
class DownloadGamesTest : public ShellTest {
protected:
    shell::DownloadGames* Downloads() const { return engine::FindObjectOfType<shell::DownloadGames>(); }
};

TEST_F(DownloadGamesTest, ShowsProgressAndHidesItsReadyObjectsOnceThePageHasLoaded) {
    LocalHttpServer server({{"/game1", Route{200, std::string(20000, 'x')}}, {"/game2", Route{200, "<html/>"}}});
    // Must come before the scene loads, since the scene requests pages as soon as it starts.
    PointServicesAt("http://127.0.0.1:" + std::to_string(server.port()));
    ASSERT_TRUE(game.Load("WebView"));
    // The list's DownloadGames1 loads pages 1 and 2 at start, logging progress.
    ASSERT_TRUE(RunUntil([] { return engine::Log::Contains("Progress: 1"); }));
    game.RunFrames(2);
    // The downloads at start log the same "Progress: 1" as the one under test. Clearing after they
    // have reported keeps them from satisfying the check below.
    engine::Log::Clear();

    shell::DownloadGames* d = Downloads();
    ASSERT_TRUE(d && d->Ready && d->text);
    ASSERT_TRUE(game.Click("LoadGameOnline1"));  // online game 2, with text and Ready
    ASSERT_TRUE(RunUntil([&] { return !d->Ready->activeSelf(); }));
    EXPECT_FALSE(d->text->sceneObject().activeSelf());
    // The label is hidden but keeps its last text, so the final progress can still be read from
    // it.
    EXPECT_EQ(d->text->text(), "1");
    EXPECT_TRUE(engine::Log::Contains("Progress: 1"));
    EXPECT_TRUE(d->Ready1->activeSelf()) << "game 1's save button is another's";
    EXPECT_EQ(d->webView->url(), engine::Services().settings().onlineGame2Address);
}

TEST_F(DownloadGamesTest, ProgressJustBelowOneLeavesTheReadyObjectsUp) {
    ASSERT_TRUE(game.Load("WebView"));
    game.RunFrames(2);
    shell::DownloadGames* d = Downloads();
    ASSERT_TRUE(game.Click("LoadGameOnline"));  // online game 1, with text1 and Ready1
    engine::Log::Clear();
    // Progress is raised by hand instead of downloaded, which gives exact values. 0.999 must not
    // be rounded up to complete, in the label or in the decision to hide the objects.
    d->webView->OnProgress.Raise(0.5f);
    d->webView->OnProgress.Raise(0.999f);
    EXPECT_EQ(d->text1->text(), "0.999");
    EXPECT_TRUE(engine::Log::Contains("Progress: 0.5"));
    EXPECT_TRUE(engine::Log::Contains("Progress: 0.999"));
    EXPECT_TRUE(d->Ready1->activeSelf());
    EXPECT_TRUE(d->text1->sceneObject().activeSelf());
    EXPECT_EQ(d->webView->url(), engine::Services().settings().onlineGame1Address);
}

TEST_F(ShellTest, TheOnlineListOpensEachPageInTheBrowser) {
    ASSERT_TRUE(game.Load("WebView"));
    game.RunFrames(2);
    for (const char* play : {"OpenGame1", "OpenGame2", "OpenGame3", "OpenGame4"}) ASSERT_TRUE(game.Click(play));
    const auto& s = engine::Services().settings();
    // The vector comparison checks order and number too: each button opens its own page, once.
    EXPECT_EQ(opened, (std::vector<std::string>{s.onlineGame1Address, s.onlineGame2Address, s.onlineGame3Address,
                                                s.onlineGame4Address}));
    ASSERT_TRUE(game.Click("Back"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(ShellTest, AnOnlineTileOpensTheListScene) {
    // The preference is written before the launcher opens, so it is already in place when the
    // launcher's objects start.
    engine::Prefs::SetInt("Game", 1);
    OpenLauncher();
    ShowPageOf("OnlineGames");
    ASSERT_TRUE(game.Click("Game"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "WebView");
}

}  // namespace
