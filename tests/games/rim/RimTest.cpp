// The Rim scene, headless: the real "ball" scene driven by taps, keys and clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/rim/CameraManager.h"
#include "games/rim/CanvasManagerRim.h"
#include "games/rim/GameManagerRim.h"
#include "games/rim/ObstacleLogic.h"
#include "games/rim/PlayerRim.h"
#include "games/rim/Scene.h"
#include "games/rim/UtiRim.h"
#include "shell/Scene.h"

namespace games::rim {
namespace {

// The launcher's scenes are registered too, because some tests load or return to "Menu" and not
// just the ring game's own scene.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// A tap on the world, away from any button, on either half of the screen.
constexpr float kLeftX = 200, kRightX = 880, kTapY = 1200;

// Owns a headless app with the ring game open. The accessors look their object up again on each
// call instead of keeping a pointer, so one RimScene stays usable when the scene is reloaded under
// it, as happens after a game over.
class RimScene {
public:
    engine::testing::Harness harness{RegisterForTest};

    explicit RimScene(bool fromLauncher = false) {
        // From the launcher, the ad service is there as in the app.
        if (fromLauncher) {
            EXPECT_TRUE(harness.Load("Menu"));
            harness.RunFrames(2);
        }
        Open();
    }
    // Also called after RestartApp, to bring the scene back before the accessors are used again.
    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }

    // These four dereference the search result unchecked, so they may be called only while the
    // game's scene is loaded.
    GameManagerRim& manager() { return *engine::FindObjectOfType<GameManagerRim>(); }
    PlayerRim& player() { return *engine::FindObjectOfType<PlayerRim>(); }
    CanvasManagerRim& canvas() { return *engine::FindObjectOfType<CanvasManagerRim>(); }
    CameraManager& camera() { return *engine::FindObjectOfType<CameraManager>(); }
    // Local x of the sprite under the turning player object. The sign tells the lane: negative is
    // inner, positive is outer, and a hop flips it.
    float TokenX() { return player().sr->transform().localPosition().x; }
    std::vector<ObstacleLogic*> notches() { return engine::FindObjectsOfType<ObstacleLogic>(); }

    // START, then the zoom in and its pause; with `notches` off, the spawner is stopped
    // so the test places its own.
    void StartPlaying(bool spawning = false) {
        // An ASSERT in a helper returns from the helper alone. The calling test carries on, though
        // it is already marked as failed.
        ASSERT_TRUE(harness.Click("StartButton"));
        // Waits out the zoom, since a hop that lands while the camera is tweening scores nothing.
        harness.RunSeconds(CameraManager::kZoomSeconds + 0.3);
        ASSERT_FALSE(camera().IsTweening());
        if (!spawning) {
            // The spawner is stopped before the notches are cleared, so none can be added after
            // the sweep.
            manager().StopAllRoutines();
            for (auto* n : notches()) engine::DestroyNow(&n->sceneObject());
        }
    }
    // One hop, landed.
    void Hop(float x = kLeftX) {
        harness.Tap(x, kTapY);
        // The extra 0.1 s puts the landing, and the point it may score, behind the caller's next
        // check.
        harness.RunSeconds(PlayerRim::kHopSeconds + 0.1);
    }
    // A notch placed `ahead` degrees in front of the token.
    ObstacleLogic* PlaceNotch(bool isDown, float ahead = GameManagerRim::kNotchLeadDegrees) {
        engine::SceneObject* o = engine::Instantiate(manager().obstacleTemplate);
        auto* logic = o->GetComponent<ObstacleLogic>();
        // The token's angle falls as it turns clockwise, so "ahead" is subtracted: with the token
        // at 350 degrees and a lead of 30, the notch goes to 320.
        logic->Place(player().transform().eulerAngles().z - ahead, isDown);
        return logic;
    }
    bool TokenInInnerLane() { return TokenX() < 0; }
};

// ---- lanes and points ------------------------------------------------------------------

TEST(RimLanes, TheTokenStartsInTheInnerLaneOnTheRingAndTurnsClockwise) {
    RimScene game;
    GameManagerRim& m = game.manager();
    engine::Camera* cam = engine::Camera::main();
    // An orthographic size of 5 shows 10 units of height, and the aspect turns that into the
    // width. At an aspect of 0.5625 the radius is 10 * 0.5625 * 0.4 = 2.25 units.
    EXPECT_NEAR(m.radiusBorder, 2 * 5 * cam->aspect() * 0.4f, 1e-4f) << "40 % of the visible width at the start";
    EXPECT_FLOAT_EQ(game.player().defaultPosition.x, m.radiusBorder);
    EXPECT_LT(game.TokenX(), 0) << "inner lane";
    EXPECT_GT(game.player().jumpWidth(), 0);
    EXPECT_LT(game.player().jumpWidth(), 0.15f) << "inside the ring's band";
    float before = game.player().transform().eulerAngles().z;
    game.harness.RunSeconds(1);
    // Adding 360 before the remainder keeps the result positive when the angle wraps: from 10 to
    // 334 gives 10 - 334 + 360 = 36.
    float turned = std::fmod(before - game.player().transform().eulerAngles().z + 360, 360.0f);
    EXPECT_NEAR(turned, 36, 1.5) << "36 degrees a second, clockwise, on the title too";
}

TEST(RimLanes, TapsBeforeStartDoNothing) {
    RimScene game;
    float x = game.TokenX();
    game.Hop(kLeftX);
    game.harness.PressKey(engine::Key::Left);
    game.harness.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(game.TokenX(), x);
    EXPECT_EQ(game.manager().point, 0);
}

TEST(RimLanes, SpaceOnTheTitleStartsPlayWithoutAHop) {
    RimScene game;
    float x = game.TokenX();
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunSeconds(0.3);
    EXPECT_TRUE(game.canvas().started());
    EXPECT_FLOAT_EQ(game.TokenX(), x) << "the key that starts the game is no hop";
    game.harness.RunSeconds(1);
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunSeconds(0.2);
    // One hop mirrors the token to the other lane, so the expected x is the starting one with its
    // sign changed.
    EXPECT_NEAR(game.TokenX(), -x, 1e-5f) << "the next one is";
}

TEST(RimLanes, EveryHopSwitchesLaneWhateverSideAndScores) {
    RimScene game;
    game.StartPlaying();
    float jump = game.player().jumpWidth();
    struct Step {
        const char* how;
        float tapX;          // 0: a key instead
        engine::Key key;
    } steps[] = {{"tap left", kLeftX, engine::Key::None},   {"tap left again", kLeftX, engine::Key::None},
                 {"tap right", kRightX, engine::Key::None}, {"right arrow", 0, engine::Key::Right},
                 {"right arrow again", 0, engine::Key::Right}, {"space", 0, engine::Key::Space}};
    // The token starts in the inner lane, at minus the jump width. The sign is flipped before each
    // check, so the six steps expect outer, inner, outer and so on, with points running from 1 to
    // 6.
    float expected = -jump;
    int points = 0;
    for (const Step& s : steps) {
        // A tapX of 0 marks a key step. Both branches wait equally long, so taps and keys are held
        // to the same result.
        if (s.tapX > 0) game.Hop(s.tapX);
        else {
            game.harness.PressKey(s.key);
            game.harness.RunSeconds(PlayerRim::kHopSeconds + 0.1);
        }
        expected = -expected;
        ++points;
        EXPECT_NEAR(game.TokenX(), expected, 1e-5f) << s.how;
        EXPECT_EQ(game.manager().point, points) << s.how;
        EXPECT_EQ(game.manager().pointText->text(), std::to_string(points)) << s.how;
    }
}

TEST(RimLanes, AHopLandingWhileTheCameraZoomsOrPulsesScoresNothing) {
    RimScene game;
    // During the zoom in.
    ASSERT_TRUE(game.harness.Click("StartButton"));
    // Tapped straight after START, so the landing comes while the zoom is still running.
    game.Hop();
    EXPECT_TRUE(game.camera().IsTweening());
    EXPECT_EQ(game.manager().point, 0) << "landed during the zoom";
    EXPECT_GT(game.TokenX(), 0) << "it still hopped";
    // Lets the zoom finish, then stops the spawner so that no new notch can disturb the second
    // half.
    game.harness.RunSeconds(1);
    game.manager().StopAllRoutines();
    // During a scored hop's pulse: a second hop three frames after the first lands
    // inside the first one's 0.08 s pulse.
    game.harness.Tap(kLeftX, kTapY);
    game.harness.Tap(kLeftX, kTapY);
    game.harness.RunSeconds(0.4);
    // The hop during the zoom gave 0, the first of these two gave 1 and the second, landing in the
    // pulse, gave 0, so the total is 1.
    EXPECT_EQ(game.manager().point, 1);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, game.camera().orthoSize) << "the pulse ends on the zoom";
}

// ---- notches ---------------------------------------------------------------------------

TEST(RimNotches, SpawnAheadOfTheTokenEveryFifthToHalfSecondOncePlayStarts) {
    RimScene game;
    game.harness.RunSeconds(2);
    EXPECT_TRUE(game.notches().empty()) << "none on the title";
    game.StartPlaying(true);
    // Only the notch under the token matters; keep the game going by dodging nothing:
    // count spawns over a short window right after play starts.
    size_t first = game.notches().size();
    EXPECT_GE(first, 1u);
    game.harness.RunSeconds(0.5);
    // The longest gap between spawns is half a second, so a window of that length must bring at
    // least one more notch.
    EXPECT_GE(game.notches().size(), first + 1) << "another within 0.5 s";
    for (ObstacleLogic* n : game.notches()) {
        float z = n->transform().eulerAngles().z;
        // Gives the counter-clockwise angle from token to notch. A notch at 320 with the token at
        // 350 yields -30 + 720 = 690, which leaves 330, or 30 degrees ahead. The value climbs
        // towards 360 as the token closes in and drops to a few degrees once it has passed, which
        // would fail the check.
        float ahead = std::fmod(z - game.player().transform().eulerAngles().z + 720, 360.0f);
        // 30 degrees ahead when placed; the token has run on since (36 degrees a second).
        EXPECT_GT(ahead, 360 - 30 - 1) << "ahead (clockwise) of the token";
    }
}

TEST(RimNotches, PopInWithinAFewFramesAtAnyAngleAndSlideIntoTheirLane) {
    RimScene game;
    game.StartPlaying();
    // The leads are uneven on purpose, so the placement is not tried at round angles alone. 359.9
    // puts the notch a tenth of a degree behind the token.
    for (float ahead : {30.0f, 47.3f, 133.7f, 271.1f, 359.9f}) {
        for (bool isDown : {true, false}) {
            ObstacleLogic* n = game.PlaceNotch(isDown, ahead);
            game.harness.RunFrames(ObstacleLogic::kMaxPlacementFrames + 2);
            EXPECT_TRUE(n->popped()) << "ahead " << ahead << (isDown ? " inner" : " outer");
            EXPECT_TRUE(n->obstacleSprite->activeSelf());
            EXPECT_FLOAT_EQ(n->sr->color.a, 1);
            game.harness.RunSeconds(ObstacleLogic::kSlideSeconds + 0.05);
            float r = game.manager().radiusBorder;
            // The sprite comes to rest beside the ring's radius, by its decal: with a radius of
            // 2.25 and a decal of 0.1 that would be 2.15 for the inner lane and 2.35 for the
            // outer.
            float expected = isDown ? r - n->decal : r + n->decal;
            EXPECT_NEAR(n->sr->transform().localPosition().x, expected, 1e-4f) << "ahead " << ahead;
            // Removed before the next round, so the notches of different rounds never share the
            // ring.
            engine::DestroyNow(&n->sceneObject());
        }
    }
}

TEST(RimNotches, ANotchLeftBehindIsDestroyedOnceOutOfView) {
    RimScene game;
    game.StartPlaying();
    // In the outer lane, with the token in the inner one: it passes by harmlessly.
    engine::Ref<ObstacleLogic> notch = game.PlaceNotch(false);
    // In one second the token turns 36 degrees and so has just passed the notch placed 30 ahead.
    game.harness.RunSeconds(1);
    ASSERT_TRUE(notch);
    EXPECT_TRUE(notch->sr->isVisible());
    // After seven seconds in all the token has turned 252 degrees. It would meet the notch again
    // only after 390, so the notch can go by leaving the view but not by a second meeting.
    game.harness.RunSeconds(6);
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    EXPECT_FALSE(notch) << "gone a second after leaving the camera";
    EXPECT_FALSE(game.manager().isGameOver);
}

TEST(RimNotches, OnlyANotchInTheTokensLaneEndsTheGame) {
    for (bool tokenInner : {true, false}) {
        for (bool notchInner : {true, false}) {
            RimScene game;
            game.StartPlaying();
            if (!tokenInner) game.Hop();
            ASSERT_EQ(game.TokenInInnerLane(), tokenInner);
            game.PlaceNotch(notchInner);
            // The token needs 30 / 36 = 0.83 s to reach the notch. 1.2 s covers that and still
            // reads isGameOver before the scene reloads.
            game.harness.RunSeconds(1.2);
            EXPECT_EQ(game.manager().isGameOver, tokenInner == notchInner)
                << "token " << (tokenInner ? "inner" : "outer") << ", notch " << (notchInner ? "inner" : "outer");
        }
    }
}

// ---- game over -------------------------------------------------------------------------

TEST(RimGameOver, OnceStoresTheScoreShowsTheInterstitialAndReloadsByIndex) {
    RimScene game(true);
    game.StartPlaying();
    game.Hop();
    game.Hop();
    ASSERT_EQ(game.manager().point, 2);
    ASSERT_TRUE(game.TokenInInnerLane());
    // The ad count is compared as a difference, so interstitials made earlier do not matter.
    int adsBefore = engine::Services().ads().interstitialsCreated();
    game.PlaceNotch(true);
    game.harness.RunSeconds(1.0);
    ASSERT_TRUE(game.manager().isGameOver);
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1) << "ShowBanner at game over";
    // The default of -1 tells a score that was never stored from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("_LASTSCORE", -1), 2);
    // A second contact, and taps, change nothing.
    game.manager().GameOver();
    // Calls the contact handler directly, as a second notch would, to show that a finished game
    // ignores it.
    game.player().OnHit({});
    game.Hop();
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1);
    EXPECT_EQ(game.manager().point, 2);
    EXPECT_TRUE(game.canvas().canvasGroupStart->sceneObject().activeSelf()) << "the scores show again";
    EXPECT_EQ(game.canvas().lastScoreText->text(), "LAST 2");
    game.harness.RunSeconds(1.2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "ball");
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 11);
    // The accessor now finds the reloaded scene's manager. The best score below must come from the
    // stored value, since the old objects are gone.
    EXPECT_EQ(game.manager().point, 0) << "a fresh game";
    EXPECT_FALSE(game.canvas().started());
    EXPECT_EQ(game.canvas().bestScoreText->text(), "BEST 2");
}

TEST(RimGameOver, BuildIndexElevenIsTheBall) {
    engine::testing::Harness harness{RegisterForTest};
    ASSERT_TRUE(harness.runtime().LoadSceneNow(11));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "ball");
}

TEST(RimScores, OwnBestIsSeededFromTheSharedKeyAndBothAreKeptAcrossRestarts) {
    struct Case {
        int shared, own;  // -1: never stored
        int score;
        int ownAfter, sharedAfter;
    } cases[] = {
        {-1, -1, 0, 0, 0}, {-1, -1, 4, 4, 4}, {9, -1, 4, 9, 9},
        {9, 2, 4, 4, 9},   {3, 7, 5, 7, 5},   {3, 7, 8, 8, 8},
    };
    // Row three: own is missing, so it starts from the shared 9, and a score of 4 changes neither.
    // Row four: own exists as 2, so it is not seeded; 4 raises it and leaves the shared 9. Row
    // five: 5 raises the shared 3 but not the own 7. The rows with -1 need a new harness to start
    // with neither key stored.
    for (const Case& c : cases) {
        RimScene game;
        if (c.shared >= 0) engine::Prefs::SetInt("_BESTSCORE", c.shared);
        if (c.own >= 0) engine::Prefs::SetInt("RIM_BESTSCORE", c.own);
        game.manager().point = c.score;
        game.manager().GameOver();
        // The restart comes before the keys are read back, so values held just in memory would not
        // pass.
        game.harness.RestartApp();
        EXPECT_EQ(engine::Prefs::GetInt("RIM_BESTSCORE", 0), c.ownAfter) << "score " << c.score << " own " << c.own;
        EXPECT_EQ(engine::Prefs::GetInt("_BESTSCORE", 0), c.sharedAfter) << "score " << c.score << " shared " << c.shared;
        EXPECT_EQ(engine::Prefs::GetInt("_LASTSCORE", -1), c.score);
        game.Open();
        EXPECT_EQ(game.canvas().bestScoreText->text(), "BEST " + std::to_string(c.ownAfter));
        EXPECT_EQ(game.canvas().lastScoreText->text(), "LAST " + std::to_string(c.score));
    }
}

// ---- leaving ---------------------------------------------------------------------------

TEST(RimMenu, TheMenuButtonAndTheBackKeyOpenTheLauncher) {
    struct Case {
        const char* moment;
        bool playing, byBack;
    } cases[] = {{"MENU on the title", false, false}, {"back key on the title", false, true},
                 {"back key in play", true, true}};
    for (const Case& c : cases) {
        RimScene game;
        if (c.playing) game.StartPlaying();
        if (c.byBack) game.harness.Back();
        else ASSERT_TRUE(game.harness.Click("MenuButton"));
        // The change of scene is given two frames to take effect before the active scene is read.
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << c.moment;
    }
}

}  // namespace
}  // namespace games::rim
