// Didireri, headless: the real scene driven by taps and clicks.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/branches/CameraControllerbran.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/ParentPlayerControllerbran.h"
#include "games/branches/PlayerControllerbran.h"
#include "games/branches/Scene.h"
#include "games/branches/UIManagerbran.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "shell/Scene.h"

namespace games::branches {
namespace {

using engine::Vec3;
using framework::GameState;

// Both sets are needed: the tests enter through the launcher's "Menu" and go back to it, and play
// the game's own scenes in between.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Drives one run of the app, and is left at the start panel by its constructor. It is a plain
// class rather than a gtest fixture, so a test can build a new run for each of its cases inside a
// loop.
class Didireri {
public:
    engine::testing::Harness harness{RegisterForTest};

    Didireri() {
        // Through the launcher, so the ad service exists as in the app; ads load at once.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        // EXPECT rather than ASSERT, because ASSERT returns from the function, which gtest can't
        // do inside a constructor.
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        EXPECT_TRUE(harness.Load(std::string(framework::kBranches.gameScene)));
        harness.RunFrames(2);
    }
    // Looked up on each call, so after a scene reload it gives the new manager. There must be a
    // live one, since the reference is followed without a check.
    GameManagerbran& manager() { return *GameManagerbran::Instance.Get(); }
    PlayerControllerbran& player() { return *manager().playerController.Get(); }
    // Taps the start panel and checks that play began. A failing ASSERT leaves only this function,
    // not the test that called it.
    void Start() {
        ASSERT_TRUE(harness.Click("TapToStart"));
        harness.RunFrames(2);
        ASSERT_EQ(manager().gameState(), GameState::Playing);
    }
    // Nothing ahead: no branches or coins are placed from now on.
    void ClearWay() {
        auto& m = manager();
        // This stops new placements only; what already stands on the column is removed by the two
        // loops below.
        m.oneBranchFrequency = m.twoBranchFrequency = m.threeBranchFrequency = m.coinFrequency = -1;
        // The tag is on a child, so its parent is destroyed to take the whole branch away. A coin
        // carries the tag itself. DestroyNow removes both before the next frame can collide with
        // them.
        for (auto* o : engine::SceneObject::FindObjectsWithTag("Branch")) engine::DestroyNow(&o->transform().parent()->sceneObject());
        for (auto* o : engine::SceneObject::FindObjectsWithTag("Gold")) engine::DestroyNow(o);
    }
    void Tap() { harness.Tap(540, 900); }
};

TEST(Didireri, BuildsABareStartColumnAndFillsItAheadOnceRunning) {
    Didireri game;
    EXPECT_EQ(game.manager().LiveTrunkCount(), 16);
    EXPECT_TRUE(engine::SceneObject::FindObjectsWithTag("Branch").empty()) << "the start column is bare";
    game.Start();
    int before = game.manager().count;
    game.harness.RunFrames(5);
    EXPECT_EQ(game.manager().count, before + 5) << "one new piece a frame";
    game.harness.RunFrames(60);
    // The count may be off by two, as pieces are added and recycled while the runner moves.
    EXPECT_NEAR(game.manager().LiveTrunkCount(), game.manager().maxNumberOfTrunk, 2);
    // Passed pieces slide away and free room for new ones ahead.
    game.ClearWay();
    game.harness.RunSeconds(3);
    EXPECT_NEAR(game.manager().LiveTrunkCount(), game.manager().maxNumberOfTrunk, 2);
    // Starts above any real position, so the loop ends with the x of the rearmost piece.
    float firstX = 1e9f;
    for (auto* t : engine::SceneObject::FindObjectsWithTag("Trunk")) firstX = std::min(firstX, t->transform().position().x);
    EXPECT_GT(firstX, 5) << "the pieces behind the runner were recycled";
}

TEST(Didireri, ATapTurnsTheColumnAQuarterTurnAndTheDirectionFlipsAtTwentyPoints) {
    Didireri game;
    game.Start();
    game.ClearWay();
    game.Tap();
    // Half a second lets the turn play out. The column's own angle is then checked to half a
    // degree, fixedAngle much more closely.
    game.harness.RunSeconds(0.5);
    EXPECT_NEAR(game.player().fixedAngle, 90, 1e-3);
    Vec3 e = game.manager().transform().localEulerAngles();
    EXPECT_NEAR(e.x, 90, 0.5);
    // Tops the score up to exactly 20 whatever running has already earned: with 1 point so far, it
    // adds 19.
    ScoreManagerbran::Instance->AddScore(20 - ScoreManagerbran::Instance->Score);
    game.harness.RunFrames(2);
    EXPECT_EQ(game.player().dirTurn, -1);
    game.Tap();
    game.harness.RunSeconds(0.5);
    // With dirTurn at -1 the second tap takes a quarter turn off: 90 - 90 = 0. Without the flip it
    // would have gone on to 180.
    EXPECT_NEAR(game.player().fixedAngle, 0, 1e-3) << "after 20 points taps turn the other way";
}

TEST(Didireri, SpaceStartsTheGameAndTurnsTheColumnLikeATap) {
    Didireri game;
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(4);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing) << "Space taps the start panel";
    game.ClearWay();
    // The same key now reaches the runner, because the game is playing and the start panel no
    // longer takes it.
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunSeconds(0.5);
    EXPECT_NEAR(game.player().fixedAngle, 90, 1e-3) << "Space turns the trunk as a tap does";
}

TEST(Didireri, TheArrowsSwipeTheSelectionRow) {
    Didireri game;
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    // Looked up only after the frames above, since the click loads another scene and the row is
    // built with it.
    auto* row = engine::SceneObject::Find("CharacterScroller")->GetComponent<CharacterScrollerbran>();
    ASSERT_EQ(row->currentCharacter->characterSequenceNumber, 0);
    // The arrow gives the direction of the swipe, not of the selection: the row moves left, so the
    // sequence number rises from 0 to 1.
    game.harness.PressKey(engine::Key::Left);
    game.harness.RunSeconds(1);
    EXPECT_EQ(row->currentCharacter->characterSequenceNumber, 1) << "Left brings the next character in";
    game.harness.PressKey(engine::Key::Right);
    game.harness.RunSeconds(1);
    EXPECT_EQ(row->currentCharacter->characterSequenceNumber, 0);
}

TEST(Didireri, TheRewardButtonPulsesWhileDueAndTheScorePopsOnEveryPoint) {
    Didireri game;
    auto* ui = engine::FindObjectOfType<UIManagerbran>();
    auto* button = ui->dailyRewardBtn->GetComponent<engine::Animator>();
    game.harness.RunFrames(2);
    EXPECT_TRUE(button->IsInState("Ready")) << "a new player's first gift is due";
    ASSERT_TRUE(game.harness.Click("DailyRewardBtn"));
    game.harness.RunFrames(2);
    EXPECT_TRUE(button->IsInState("Waiting"));
    ASSERT_TRUE(game.harness.Click("CloseReward"));
    game.Start();
    game.ClearWay();
    // Just past the first point, which comes after one second of running, so the pop is seen soon
    // after it starts.
    game.harness.RunSeconds(1.05);
    EXPECT_TRUE(ui->score->GetComponent<engine::Animator>()->IsInState("NewScore"));
}

TEST(Didireri, TheBackKeyLeavesForTheLauncherAsTheMenuButtonDoes) {
    // Once from the start panel and once in the middle of a run, each in an app of its own.
    for (bool playing : {false, true}) {
        Didireri game;
        if (playing) game.Start();
        game.harness.Back();
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << "playing " << playing;
        EXPECT_EQ(engine::SceneObject::Find("ScoreManager"), nullptr) << "the persistent objects go too";
    }
}

TEST(Didireri, ScoresOnceASecondOfRunningAndKeepsTheBest) {
    Didireri game;
    // The score manager already exists by now, so writing the key is not enough: the Reset below
    // makes it take up the 2.
    engine::Prefs::SetInt("HIGHSCOREBRAN", 2);
    ScoreManagerbran::Instance->Reset();
    game.Start();
    game.ClearWay();
    // Three whole seconds and a small margin: enough for the third point, well short of the
    // fourth. The third point also beats the stored 2.
    game.harness.RunSeconds(3.05);
    EXPECT_EQ(ScoreManagerbran::Instance->Score, 3);
    EXPECT_EQ(engine::Prefs::GetInt("HIGHSCOREBRAN"), 3);
}

TEST(Didireri, ABranchAheadBlocksTheRunnerUntilTheCameraLosesIt) {
    Didireri game;
    game.Start();
    game.ClearWay();
    auto& m = game.manager();
    // A tall branch standing on top, two units ahead.
    Vec3 at = game.player().transform().position() + Vec3(2, 0, 0);
    // The turn of 270 degrees about x stands the branch's z axis upright, and the scale below
    // stretches that axis to 2.5. Only the x of the place ahead is used; the branch is centred
    // over the axis at height 0.5.
    engine::SceneObject* branch = engine::Instantiate(m.branchTemplate, Vec3(at.x, 0.5f, 0), engine::Euler(270, 0, 0));
    branch->transform().SetLocalScale({0.22f, 0.22f, 2.5f});
    int deaths = 0;
    // PlayerDie is static and outlives this test, while the handler writes to a local variable. It
    // must be removed before the test returns, and the checks up to there are all EXPECT so that
    // the removal is reached.
    auto token = PlayerControllerbran::PlayerDie.Add([&] { ++deaths; });
    game.harness.RunSeconds(0.6);
    EXPECT_TRUE(game.player().isBlockedByBranch);
    // Long enough for the camera to move on and leave the blocked runner behind, which is what
    // kills it.
    game.harness.RunSeconds(4);
    EXPECT_GE(deaths, 1) << "fell behind the left edge";
    EXPECT_EQ(m.gameState(), GameState::GameOver);
    PlayerControllerbran::PlayerDie.Remove(token);
}

TEST(Didireri, CoinsCountIntoTheGamesKeyAndBurstWhereTheyWereTaken) {
    Didireri game;
    game.Start();
    game.ClearWay();
    // Near enough to be reached within the 30 frames allowed below, and 0.4 above the runner's own
    // height.
    Vec3 at = game.player().transform().position() + Vec3(1.5f, 0.4f, 0);
    engine::Instantiate(game.manager().coin, at);
    engine::SceneObject* burst = nullptr;
    // Steps one frame at a time and stops as soon as the burst appears, so its place, particles
    // and remaining life are all measured from the pickup.
    for (int frame = 0; frame < 30 && !burst; ++frame) {
        game.harness.RunFrames(1);
        burst = engine::SceneObject::Find("CoinBurst(Clone)");
    }
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINS_BRAN"), 1);
    ASSERT_NE(burst, nullptr) << "a pickup leaves a burst";
    EXPECT_NEAR(burst->transform().position().x, at.x, 0.05f) << "at the coin's place";
    auto* particles = burst->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_GT(particles->particleCount(), 0) << "the half second of prewarm reaches the burst";
    // Counted from the frame in which the burst was found; the extra 0.05 s carries the clock past
    // its end.
    game.harness.RunSeconds(game.player().timeToDestroyParticle + 0.05);
    EXPECT_EQ(engine::SceneObject::Find("CoinBurst(Clone)"), nullptr) << "gone after timeToDestroyParticle";
}

TEST(Didireri, ARunnerPicksUpACoinWhereTheColumnPutsItOnTop) {
    Didireri game;
    game.Start();
    game.ClearWay();
    // Spot C of a piece two units ahead, one unit further out: 1.5 above the axis.
    Vec3 runner = game.player().transform().position();
    // Height and depth are fixed numbers here, not taken from the runner, so this checks that its
    // pickup reach covers the height at which the column carries a coin.
    engine::Instantiate(game.manager().coin, Vec3(runner.x + 2, 1.5f, 0));
    game.harness.RunSeconds(1);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINS_BRAN"), 1);
    EXPECT_TRUE(engine::SceneObject::FindObjectsWithTag("Gold").empty());
}

TEST(Didireri, TheCameraShowsTheRunnerLeftAndTheTrunkFarAheadUnderItsDrawnSky) {
    Didireri game;
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->GetComponent<CameraControllerbran>();
    ASSERT_NE(follow, nullptr);
    // The drawn colour is the horizon and the fog; its pair the zenith.
    ASSERT_GE(follow->drawnColor, 0);
    size_t drawn = size_t(follow->drawnColor);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(camera->skyBottom, follow->colors[drawn]);
    EXPECT_EQ(camera->backgroundColor, follow->colors[drawn]);
    EXPECT_EQ(engine::RenderSettings::fogColor, follow->colors[drawn]);
    EXPECT_EQ(camera->skyTop, follow->skyTops[drawn]);
    // Portrait framing: the runner in the left half, the column 30 units ahead still
    // on screen and higher up, the runner two units behind its place still visible.
    Vec3 runner = game.player().transform().position();
    Vec3 onRunner = camera->WorldToScreenPoint(runner);
    Vec3 ahead = camera->WorldToScreenPoint(runner + Vec3(30, -0.5f, 0));
    Vec3 behind = camera->WorldToScreenPoint(runner - Vec3(2, 0, 0));
    // On the 1080 pixel wide screen the runner must lie between 162 and 540.
    EXPECT_GT(onRunner.x, 1080 * 0.15f);
    EXPECT_LT(onRunner.x, 1080 * 0.5f);
    EXPECT_GT(ahead.x, 0);
    EXPECT_LT(ahead.x, 1080);
    EXPECT_GT(ahead.y, onRunner.y + 300);
    // A point behind the camera can also project to coordinates within the screen, so the depth is
    // checked as well.
    EXPECT_GT(ahead.z, 0) << "in front of the camera";
    EXPECT_GT(behind.x, -70) << "a runner needs some slack before it counts as fallen behind";
}

TEST(Didireri, DeathCountsTheGameOnceAndShowsTheGameOverPanelWithAnInterstitial) {
    Didireri game;
    game.Start();
    // GameCount is static and keeps what earlier tests in the process added, so only the
    // difference is compared.
    int before = GameManagerbran::GameCount;
    PlayerControllerbran::PlayerDie.Raise();
    PlayerControllerbran::PlayerDie.Raise();  // a second report of the same death
    EXPECT_EQ(GameManagerbran::GameCount, before + 1);
    // Emptied here so that the AdsOk counted below can only come from this game over.
    engine::Log::Clear();
    game.harness.RunSeconds(0.6);
    auto* ui = UIManagerbran::Instance.Get();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->menuButtons->activeInHierarchy());
    EXPECT_TRUE(ui->finalScore->sceneObject().activeInHierarchy());
    EXPECT_EQ(ui->finalScore->text(), std::to_string(ScoreManagerbran::Instance->Score));
    EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner shows the loaded interstitial";
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunSeconds(0.4);
    // Read through Instance again, because the restart replaced the manager. GameCount survives
    // the reload, and restarting adds nothing to it.
    EXPECT_EQ(GameManagerbran::Instance->gameState(), GameState::Prepare) << "the restart reloaded the scene";
    EXPECT_EQ(GameManagerbran::GameCount, before + 1);
}

TEST(Didireri, TheStartAndGameOverPanelsShowTheBest) {
    Didireri game;
    engine::Prefs::SetInt("HIGHSCOREBRAN", 5);
    ScoreManagerbran::Instance->Reset();
    // The labels are written during a frame, so they show the new best only after one has run.
    game.harness.RunFrames(1);
    auto* ui = UIManagerbran::Instance.Get();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->startBest->sceneObject().activeInHierarchy()) << "under the title";
    EXPECT_EQ(ui->startBest->text(), "BEST 5");
    struct Case {
        int score;
        const char* best;
    };
    // A beaten best follows the score; there is no new-best marker in this game.
    for (Case c : {Case{3, "BEST 5"}, Case{7, "BEST 7"}}) {
        // Reset first, so that AddScore gives exactly the case's score. The order of the cases
        // matters too: 3 leaves the best at 5, then 7 raises it, and a 3 after that would show
        // BEST 7.
        ScoreManagerbran::Instance->Reset();
        ScoreManagerbran::Instance->AddScore(c.score);
        game.harness.RunFrames(1);
        EXPECT_EQ(ui->finalScore->text(), std::to_string(c.score));
        EXPECT_EQ(ui->finalBest->text(), c.best) << "score " << c.score;
    }
}

// Leaves by the game-over panel's button after a death, where the back key test leaves from the
// start panel or a running game.
TEST(Didireri, GoingBackToTheLauncherLeavesNoFrameworkObjects) {
    Didireri game;
    game.Start();
    PlayerControllerbran::PlayerDie.Raise();
    // The home button belongs to the game-over panel, which has to be open before it can be
    // clicked.
    game.harness.RunSeconds(0.6);
    ASSERT_TRUE(game.harness.Click("HomeButton"));
    game.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    for (const char* name : {"ScoreManager", "CoinManager", "SoundManager", "AppInfo", "CharacterManager",
                             "DailyRewardController", "PremiumFeaturesManager"})
        EXPECT_EQ(engine::SceneObject::Find(name), nullptr) << name;
    EXPECT_NE(engine::SceneObject::Find("ScreenshotSharer"), nullptr) << "the sharer keeps its picture for later games";
}

TEST(Didireri, TheSharePanelFollowsTheGameOverPanelWithThePictureOfTheDeath) {
    struct Case {
        bool earlierPicture;  // the sharer holds a picture (headless captures fail and keep it)
        bool disableSharing;
    };
    // No picture, a held picture, and a held picture with sharing off; the last shows that the
    // switch wins even when there is something to share.
    for (Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "picture " << c.earlierPicture << ", disabled " << c.disableSharing);
        Didireri game;
        auto* sharer = framework::ScreenshotSharer::Instance.Get();
        ASSERT_TRUE(sharer);
        sharer->disableSharing = c.disableSharing;
        auto picture = std::make_shared<engine::ScreenImage>();
        picture->width = 54;
        picture->height = 96;
        // Three bytes for each pixel, 54 * 96 * 3 = 15552, all of one grey.
        picture->rgb.assign(54 * 96 * 3, 90);
        picture->ready = true;
        // Null is assigned as well, so the case without a picture doesn't depend on what the
        // sharer held before.
        sharer->CapturedScreenshot = c.earlierPicture ? picture : nullptr;
        game.Start();
        engine::Log::Clear();
        PlayerControllerbran::PlayerDie.Raise();
        PlayerControllerbran::PlayerDie.Raise();
        game.harness.RunFrames(2);
        // With no renderer each attempt to capture logs this line, so counting it counts the
        // attempts: one for the two deaths reported above.
        EXPECT_EQ(engine::Log::Count("screenshot needs a renderer"), c.disableSharing ? 0 : 1)
            << "the death is captured once, unless sharing is off";
        auto* ui = UIManagerbran::Instance.Get();
        game.harness.RunSeconds(0.6);
        ASSERT_TRUE(ui->menuButtons->activeInHierarchy());
        EXPECT_FALSE(ui->shareUI->activeInHierarchy()) << "the share panel comes 0.6 s after the game-over panel";
        // Just over the 0.6 s delay that follows the game-over panel, so the share panel is open
        // by now if it opens at all.
        game.harness.RunSeconds(0.65);
        if (c.disableSharing) {
            EXPECT_FALSE(ui->shareUI->activeInHierarchy());
            continue;
        }
        ASSERT_TRUE(ui->shareUI->activeInHierarchy());
        auto* panel = ui->shareUIController.Get();
        EXPECT_EQ(panel->noImageMsg->activeInHierarchy(), !c.earlierPicture);
        if (c.earlierPicture) {
            // Compares pointers: the panel must hold the sharer's very picture, not one that
            // merely looks the same.
            EXPECT_EQ(panel->ImgTex.get(), picture.get());
            ASSERT_TRUE(panel->staticImage->sprite);
            // The frame keeps its height and takes the picture's shape.
            engine::Vec2 frame = engine::EnsureRectTransform(*panel->container).size();
            // The float comes first, so this is not an integer division: 54 / 96 alone would give
            // 0 instead of 0.5625.
            EXPECT_FLOAT_EQ(frame.x, frame.y * 54 / 96);
        }
        ASSERT_TRUE(game.harness.Click("ShareButton"));
        game.harness.RunFrames(1);
        // The log was emptied before the death, so this counts only this click. The status bar
        // appears whether or not there was a picture.
        EXPECT_EQ(engine::Log::Count("SharePNG failed: no captured screenshot."), c.earlierPicture ? 0 : 1);
        EXPECT_TRUE(panel->statusbar->activeInHierarchy());
        game.harness.RunSeconds(2.1);
        ASSERT_TRUE(game.harness.Click("GifButton"));
        // No clip was recorded, so switching to GIF brings up the message about the missing clip.
        game.harness.RunFrames(2);
        EXPECT_EQ(panel->ImageType, framework::ImageFormat::GIF);
        EXPECT_TRUE(panel->noClipMsg->activeInHierarchy());
        // A second click on the same button must not toggle the format back.
        ASSERT_TRUE(game.harness.Click("GifButton"));
        game.harness.RunFrames(1);
        EXPECT_EQ(panel->ImageType, framework::ImageFormat::GIF) << "the lit format's button keeps it";
        ASSERT_TRUE(game.harness.Click("CloseShare"));
        game.harness.RunFrames(1);
        EXPECT_FALSE(ui->shareUI->activeInHierarchy());
    }
}

TEST(Didireri, SelectionSceneUnlocksAndSelectsACharacter) {
    Didireri game;
    // Exactly the price of the character unlocked below, which is why the balance ends at 0.
    CoinManagerbran::Instance->AddCoins(30);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kBranches.characterScene);
    auto* row = engine::SceneObject::Find("CharacterScroller")->GetComponent<CharacterScrollerbran>();
    ASSERT_EQ(row->listCharacter.size(), 5u);
    // Locked characters are greyed and wear a padlock; the free one does not.
    for (size_t i = 0; i < row->listCharacter.size(); ++i) {
        engine::SceneObject& c = row->listCharacter[i]->sceneObject();
        // Taken from the character itself rather than from its index, so the badge and the colour
        // are both held to its actual state.
        bool locked = !row->listCharacter[i]->IsUnlocked();
        EXPECT_EQ(LockBadgesbran::BadgeOf(c) != nullptr, locked) << i;
        if (auto* body = c.transform().Find("Body")) {
            engine::Color shown = body->sceneObject().GetComponent<engine::Renderer>()->GetColor();
            // The alpha of lockColor is left out: a locked body is drawn in its three channels at
            // full opacity, and the comparison below is exact.
            engine::Color grey{row->lockColor.r, row->lockColor.g, row->lockColor.b, 1};
            EXPECT_EQ(shown == grey, locked) << i;
            EXPECT_GT(shown.r + shown.g + shown.b, 0.6f) << "never a black silhouette";
        }
    }
    // 310 pixels to the left in 0.2 s moves the row on by one, from the free character to the one
    // at index 1. The second that follows lets it settle before the button is clicked.
    game.harness.Swipe({700, 960}, {390, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    game.harness.RunFrames(1);
    EXPECT_EQ(LockBadgesbran::BadgeOf(row->listCharacter[1]->sceneObject()), nullptr) << "the padlock comes off";
    EXPECT_EQ(engine::Prefs::GetInt("ACORN"), 1);
    EXPECT_EQ(CoinManagerbran::Instance->Coins, 0);
    // The name is spelled as the scene's button is, and a corrected spelling would not find it.
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunFrames(3);
    // The chosen index is stored before the game scene comes back, so the next run can start with
    // that character.
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER_BRAN"), 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), framework::kBranches.gameScene);
}

}  // namespace
}  // namespace games::branches
