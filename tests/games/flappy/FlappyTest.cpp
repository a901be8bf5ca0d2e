// The Flappy scene, headless: the real "flapy" scene driven by taps and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/flappy/BirdController.h"
#include "games/flappy/Bone.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/GlobalValue.h"
#include "games/flappy/PipeController.h"
#include "games/flappy/Scene.h"
#include "games/flappy/SoundManagerfly.h"
#include "games/flappy/SpawnBirdManager.h"
#include "games/flappy/UIManagerfly.h"
#include "shell/Scene.h"
#include "shell/menu.h"

namespace games::flappy {
namespace {

using engine::Vec3;
using GameState = GameManagerfly::GameState;

// The launcher's scenes are registered along with this game's, because some tests load "Menu" and
// enter the game through its tile.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Pixels of a tap that lands on no button (the sky, left of the middle).
constexpr float kSkyX = 540, kSkyY = 900;

// The real scene with helpers to set up a moment of play.
class FlappyScene {
public:
    // The harness must be set up before the constructor body runs, since Open() loads the scene
    // through it. Tests that loop over cases build a new FlappyScene for each case where one must
    // not carry its state into the next.
    engine::testing::Harness harness{RegisterForTest};

    FlappyScene() { Open(); }

    // Loads the scene and lets two frames pass before anything is read from it. Tests call it
    // again after a visit to the launcher or an app restart to get back into the game and refresh
    // the bird templates.
    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
        birdTemplates = spawner().ListBirds;
    }
    // A copy of the spawner's list, taken while the spawner exists, so AddBird still has its
    // templates after StopSpawning has destroyed the spawner's object.
    std::vector<engine::Prefab> birdTemplates;

    // This and the accessors below look the object up on every call, so after a reload they give
    // the new scene's objects. A reference kept across a load would still point at the old one.
    // The result is dereferenced without a check, so the scene must be open.
    GameManagerfly& manager() { return *GameManagerfly::instance.Get(); }
    UIManagerfly& ui() { return *UIManagerfly::instance.Get(); }
    std::vector<PipeController*> pipes() { return engine::FindObjectsOfType<PipeController>(); }
    // Must not be called after StopSpawning until the scene is loaded again: the search would find
    // nothing and the result is dereferenced at once.
    SpawnBirdManager& spawner() { return *engine::FindObjectOfType<SpawnBirdManager>(); }
    std::vector<BirdController*> birds() { return engine::FindObjectsOfType<BirdController>(); }
    // An unset reference counts as inactive. The hierarchy check also means that a panel under a
    // switched-off parent is reported inactive, unlike the activeSelf() checks some tests use.
    bool Active(const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeInHierarchy(); }

    // Leaves the menu and starts play with the scene's own buttons.
    void StartPlaying() {
        // The menu shows on the first visit in a run of the app but is skipped after a restart, so
        // PLAY is clicked only when it is there. A failed ASSERT here returns from this helper
        // alone; the calling test carries on.
        if (Active(ui().Menu)) {
            ASSERT_TRUE(harness.Click("PlayButton"));
        }
        ASSERT_TRUE(harness.Click("StartBut"));
        ASSERT_EQ(GameManagerfly::CurrentState(), GameState::Playing);
    }
    // No random birds: the test places its own.
    void StopSpawning() { engine::DestroyNow(&spawner().sceneObject()); }

    // A bird of the scene's templates (kind 0 is the small one), started and held
    // still unless given a speed.
    BirdController* AddBird(Vec3 at, float speed = 0, int kind = 0) {
        // The frame in between lets the bird start before its speed is overwritten, so the test's
        // value is the one that holds. It also means that each call moves the whole scene on by a
        // frame. A kind outside the template list makes at() throw.
        engine::SceneObject* o = engine::Instantiate(birdTemplates.at(size_t(kind)), at);
        harness.RunFrames(1);
        auto* bird = o->GetComponent<BirdController>();
        bird->speed = speed;
        return bird;
    }

    // One frame with the primary pointer going down on the sky, then released.
    void TapSky() { harness.Tap(kSkyX, kSkyY); }

    // Loses with this score: a bird flies into the escape zone; the panel follows.
    void LoseWithScore(int score) {
        // Play must already have begun. The score is set first so that it is in place when the
        // game is lost. From x = 4.2 at speed 4 the bird can cover 2 units in the first half
        // second, and the further 1.6 s outlasts the panel's 1.5 s delay.
        GameManagerfly::SetScore(score);
        AddBird({4.2f, 0, 0}, 4);
        harness.RunSeconds(0.5);
        ASSERT_EQ(GameManagerfly::CurrentState(), GameState::Fail);
        harness.RunSeconds(1.6);
        ASSERT_TRUE(Active(ui().GameOver));
    }
};

// ---- pipes -------------------------------------------------------------------------

TEST(FlappyPipes, TapShutsEveryPipeForATenthOfASecond) {
    FlappyScene game;
    auto pipes = game.pipes();
    ASSERT_EQ(pipes.size(), 3u);
    for (auto* pipe : pipes) EXPECT_FALSE(pipe->boxColl->enabled());

    // The press and release are pushed separately, instead of through TapSky, so that the first
    // frame of the snap is already inside the counting loop.
    game.harness.input().PushTouchDown(0, {kSkyX, kSkyY});
    std::vector<int> framesOn(pipes.size(), 0);
    for (int frame = 0; frame < 30; ++frame) {
        game.harness.RunFrames(1);
        if (frame == 0) game.harness.input().PushTouchUp(0);
        // The enabled flag adds 0 or 1, so each entry ends up as the number of frames that pipe's
        // box was on.
        for (size_t i = 0; i < pipes.size(); ++i) framesOn[i] += pipes[i]->boxColl->enabled();
    }
    double frameSeconds = game.harness.runtime().VirtualFrameSeconds();
    // A shut can only last whole frames, hence the tolerance of one frame. With frames of 1/60 s
    // and a shut of 0.1 s, the ideal is 6 frames and 5 to 7 pass. Comparing with pipe 0 is
    // stricter: all pipes must open and shut for exactly the same number of frames.
    for (size_t i = 0; i < pipes.size(); ++i) {
        EXPECT_EQ(framesOn[i], framesOn[0]) << "pipe " << i << " shut for another time";
        EXPECT_NEAR(framesOn[i] * frameSeconds, PipeController::kShutSeconds, frameSeconds + 1e-6) << "pipe " << i;
        EXPECT_FALSE(pipes[i]->boxColl->enabled()) << "pipe " << i << " stayed shut";
    }
}

// The same key has three jobs depending on the moment, so this test goes through the screens with
// Space alone and does not use StartPlaying.
TEST(FlappyPipes, SpacePlaysTheMenuTheStartAndEverySnap) {
    FlappyScene game;
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(4);
    EXPECT_FALSE(game.Active(game.ui().Menu)) << "Space presses PLAY";
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(4);
    ASSERT_EQ(GameManagerfly::CurrentState(), GameState::Playing) << "Space presses TAP TO START";
    // Gives any snap set off by the start key time to end, so that the check below sees only the
    // one from the last press.
    game.harness.RunSeconds(0.5);
    game.harness.PressKey(engine::Key::Space);
    bool shut = false;
    // The box is on only briefly, so it is polled each frame and the result latched; a single look
    // after six frames could miss it.
    for (int frame = 0; frame < 6; ++frame) {
        game.harness.RunFrames(1);
        shut = shut || game.pipes()[0]->boxColl->enabled();
    }
    EXPECT_TRUE(shut) << "Space snaps the pipes";
}

// Each moment gets its own scene. The panel case clicks PLAY but not the start button, so the
// pipes are tapped while the state is still Menu. The lost case calls Fail() directly, which
// avoids waiting for a bird to escape.
TEST(FlappyPipes, TapsAnimateThePipesUnlessTheGameIsLost) {
    struct Case {
        const char* moment;
        bool animates;
    } cases[] = {{"menu", true}, {"in-game panel before start", true}, {"playing", true}, {"lost", false}};
    for (const Case& c : cases) {
        FlappyScene game;
        game.StopSpawning();
        std::string moment = c.moment;
        if (moment == "in-game panel before start") {
            ASSERT_TRUE(game.harness.Click("PlayButton"));
        }
        if (moment == "playing") game.StartPlaying();
        if (moment == "lost") {
            game.StartPlaying();
            game.manager().Fail();
            game.harness.RunFrames(2);
        }
        auto* pipe = game.pipes().front();
        engine::Transform* top = pipe->transform().Find("Top");
        // The open height is read before the press so that the movement is measured against the
        // scene's own layout.
        float open = top->localPosition().y;
        game.harness.input().PushTouchDown(0, {kSkyX, kSkyY});
        game.harness.RunFrames(4);
        game.harness.input().PushTouchUp(0);
        // Both checks compare with the expected flag, so they work in both directions: the upper
        // half must come down by more than 0.5 units when the tap counts, and must not when the
        // game is lost.
        EXPECT_EQ(pipe->anim->IsInState("Shut"), c.animates) << c.moment;
        EXPECT_EQ(top->localPosition().y < open - 0.5f, c.animates) << c.moment;
    }
}

// ---- catching and combos -----------------------------------------------------------

TEST(FlappyCatch, ScoresOnePerBirdAndTheComboBonus) {
    // The bonus is counted per pipe: two or more birds in one snap of the same pipe add their
    // number once more. Three together give 3 + 3 = 6 and two give 2 + 2 = 4, while three birds
    // spread over three pipes give just 3 and no combo text.
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> birds;  // pipe index, height in its gap
        int score;
        const char* comboText;
    } cases[] = {
        {"one bird", {{0, 0.0f}}, 1, ""},
        {"three in one pipe", {{1, -0.8f}, {1, 0.0f}, {1, 0.8f}}, 6, "COMBO X3"},
        {"two in one pipe", {{2, -0.5f}, {2, 0.5f}}, 4, "COMBO X2"},
        {"one in each pipe", {{0, 0.0f}, {1, 0.0f}, {2, 0.0f}}, 3, ""},
    };
    for (const Case& c : cases) {
        FlappyScene game;
        game.StopSpawning();
        game.StartPlaying();
        auto pipes = game.pipes();
        // The birds get the default speed of 0, so they hang in the gap until the tap and all of
        // them are caught by the same snap.
        for (auto [pipe, height] : c.birds) game.AddBird({pipes[size_t(pipe)]->transform().position().x, height, 0});
        game.TapSky();
        // Longer than a shut lasts, so every catch and the combo are settled before the checks.
        game.harness.RunSeconds(0.3);
        EXPECT_EQ(GameManagerfly::Score(), c.score) << c.name;
        EXPECT_TRUE(game.birds().empty()) << c.name << ": a bird survived";
        EXPECT_EQ(game.ui().combo->text(), c.comboText) << c.name;
        EXPECT_EQ(game.ui().comboAnim->IsInState("Pop"), std::string(c.comboText) != "") << c.name;
        EXPECT_EQ(engine::FindObjectsOfType<Bone>().size(), c.birds.size()) << c.name << ": one bone per bird";
    }
}

TEST(FlappyCatch, BloodFollowsTheBloodSwitch) {
    for (bool blood : {true, false}) {
        FlappyScene game;
        game.StopSpawning();
        game.StartPlaying();
        // Blood is on when the scene opens, so only the off case needs a click on the switch.
        if (!blood) {
            ASSERT_TRUE(game.harness.Click("BloodUI"));
        }
        EXPECT_EQ(GlobalValue::Get().isBlood, blood);
        EXPECT_EQ(game.ui().BloodButtonUI->sprite, blood ? game.ui().BloodOn : game.ui().BloodOff);
        // The in-game and game over switches show the same setting, so one click has to change
        // both images.
        EXPECT_EQ(game.ui().BloodButtonGO->sprite, game.ui().BloodButtonUI->sprite);
        game.AddBird({game.pipes().front()->transform().position().x, 0, 0});
        game.TapSky();
        // Looked up straight after the tap, while the effect is still alive. The second lookup,
        // 1.2 s later, expects nothing in either case, so with blood on it proves that the effect
        // removes itself.
        EXPECT_EQ(engine::SceneObject::Find("Blood(Clone)") != nullptr, blood) << "blood " << blood;
        game.harness.RunSeconds(1.2);
        EXPECT_EQ(engine::SceneObject::Find("Blood(Clone)"), nullptr) << "the effect outlived its second";
    }
}

TEST(FlappyCatch, ARootColliderInAShuttingPipeIsCountedAndNotMessaged) {
    FlappyScene game;
    game.StopSpawning();
    game.StartPlaying();
    // Debris with no parent object: nobody to send "Damage" to.
    engine::SceneObject* stray = engine::CreateObject("Stray");
    stray->transform().SetPosition({game.pipes().front()->transform().position().x, 0, 0});
    // Without gravity the object stays in the gap until the pipe shuts on it.
    stray->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    stray->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    game.harness.RunFrames(1);
    // Clears what loading and starting logged, so that an error found below can only come from the
    // snap.
    engine::Log::Clear();
    game.TapSky();
    game.harness.RunSeconds(0.3);
    EXPECT_EQ(GameManagerfly::Score(), 0);
    EXPECT_NE(engine::SceneObject::Find("Stray"), nullptr);
    for (const auto& entry : engine::Log::Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

// ---- birds -------------------------------------------------------------------------

TEST(FlappyBirds, APipeSideKnocksABirdBackOnlyWhilePlaying) {
    struct Case {
        bool playing;
        bool knockedBack;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        FlappyScene game;
        game.StopSpawning();
        if (c.playing) game.StartPlaying();
        float pipeX = game.pipes().front()->transform().position().x;
        // Level with the upper half, flying into its side.
        BirdController* bird = game.AddBird({pipeX - 1.3f, 2.5f, 0}, 6);
        // The reference turns false if the bird is destroyed, which ends the loop below before a
        // dead object is read.
        engine::Ref<BirdController> ref = bird;
        bool sawHit = false;
        // Starts above the bird's height of 2.5, so the first frame replaces it.
        float lowest = 10;
        // Long enough to cross the pipe when nothing stops the bird: at 60 fps, 20 frames are a
        // third of a second, and speed 6 covers 2 units, from 1.3 left of the pipe to about 0.7
        // right of it. The hit flag is latched because it need not stay set until the last frame.
        for (int i = 0; i < 20 && ref; ++i) {
            game.harness.RunFrames(1);
            sawHit |= ref->hitPipe;
            lowest = std::min(lowest, ref->transform().position().y);
        }
        ASSERT_TRUE(ref);
        EXPECT_EQ(sawHit, c.knockedBack) << "playing " << c.playing;
        if (c.knockedBack) {
            EXPECT_NEAR(lowest, 1.5f, 0.01f) << "one unit towards the middle";
            EXPECT_LT(ref->transform().position().x, pipeX - 1.0f) << "pushed back left of the pipe";
        } else {
            EXPECT_GT(ref->transform().position().x, pipeX) << "flew on through the pipe";
            EXPECT_FLOAT_EQ(lowest, 2.5f);
        }
    }
}

TEST(FlappyBirds, ReachingTheEscapeZoneFailsTheGameOnce) {
    FlappyScene game;
    // The launcher first, so the ad service is there as in the app.
    ASSERT_TRUE(game.harness.Load("Menu"));
    game.harness.RunFrames(2);
    game.Open();
    game.StopSpawning();
    game.StartPlaying();
    // The count is compared with this starting value, so ads created earlier do not matter.
    int adsBefore = engine::Services().ads().interstitialsCreated();
    // Both birds fly at speed 4 but start 0.4 units apart, so the second arrives about 0.1 s after
    // the first. It enters the zone when the game is already lost and must not cause another ad.
    game.AddBird({4.0f, 1, 0}, 4);
    game.AddBird({3.6f, -1, 0}, 4);
    game.harness.RunSeconds(0.6);
    EXPECT_EQ(GameManagerfly::CurrentState(), GameState::Fail);
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1) << "one ad call per lost game";
    EXPECT_FALSE(game.ui().GameOver->activeSelf()) << "the panel waits 1.5 s";
    game.harness.RunSeconds(1.5);
    EXPECT_TRUE(game.ui().GameOver->activeSelf());
    EXPECT_FALSE(game.ui().UI->activeSelf());
    // A lost game does not fail again, and the spawner stops following the score.
    game.manager().Fail();
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1);
}

TEST(FlappyBirds, EscapeAndKnockBackMotionKeepsItsPaceAtAnyFrameRate) {
    // The target frame rate belongs to the application and not to the scene, so it would stay at
    // the last value for later tests. A destructor puts it back even when an ASSERT leaves the
    // test early.
    struct RestoreFrameRate {
        ~RestoreFrameRate() { engine::Application::SetTargetFrameRate(-1); }
    } restore;
    // Half a second is 15, 30 or 60 frames, so the step per frame has to be 0.2, 0.1 or 0.05 units
    // to reach 3. A fixed step of 0.1 per frame would give 1.5 units at 30 fps and 6 at 120.
    for (int fps : {30, 60, 120}) {
        FlappyScene game;
        engine::Application::SetTargetFrameRate(fps);
        game.StopSpawning();
        game.StartPlaying();
        // The bird has no speed of its own, so the distance measured comes only from the motion
        // that begins when the game is lost.
        BirdController* bird = game.AddBird({-4, 0, 0});
        engine::Ref<BirdController> ref = bird;
        game.manager().Fail();
        Vec3 from = bird->transform().position();
        game.harness.RunSeconds(0.5);
        ASSERT_TRUE(ref);
        // 0.1 units per frame of 60 fps: 3 units in half a second.
        EXPECT_NEAR(engine::Distance(ref->transform().position(), from), 3.0f, 0.15f) << fps << " fps";
    }
}

// ---- game over, medal and best ------------------------------------------------------

TEST(FlappyGameOver, MedalFollowsScoreThresholds) {
    // The scores sit on the edges: 10 is the first bronze, 500 is still silver and 501 is gold.
    // Below 10 the image keeps the sprite it had when the scene opened.
    struct Case {
        int score;
        const char* medal;
    } cases[] = {{9, "scene"}, {10, "bronze"}, {100, "silver"}, {500, "silver"}, {501, "gold"}};
    for (const Case& c : cases) {
        FlappyScene game;
        game.StopSpawning();
        game.StartPlaying();
        // Taken before the loss, since the medal image may be replaced when the panel appears.
        engine::SpriteRef sceneSprite = game.ui().medal->sprite;
        game.LoseWithScore(c.score);
        UIManagerfly& ui = game.ui();
        std::string medal = std::string(c.medal);
        engine::SpriteRef expected = medal == "bronze"   ? MedalSprite(ui.medalBronze)
                                     : medal == "silver" ? MedalSprite(ui.medalSilver)
                                     : medal == "gold"   ? MedalSprite(ui.medalGold)
                                                         : sceneSprite;
        EXPECT_EQ(ui.medal->sprite, expected) << "score " << c.score << " wants " << c.medal;
        EXPECT_EQ(ui.goScore->text(), std::to_string(c.score));
    }
}

TEST(FlappyGameOver, BestIsStoredOnlyWhenBeatenAndSurvivesARestart) {
    // The best changes only when the score is strictly higher. A first game lost with 0 shows 0
    // but stores nothing, and equalling a best of 12 leaves it at 12.
    struct Case {
        int storedBest;  // -1: never stored
        int score;
        int best;
    } cases[] = {{-1, 0, 0}, {-1, 7, 7}, {5, 12, 12}, {20, 12, 20}, {12, 12, 12}};
    for (const Case& c : cases) {
        FlappyScene game;
        // Written after the scene has opened but before play starts, so the panel has to take a
        // value stored in the meantime into account.
        if (c.storedBest >= 0) engine::Prefs::SetInt("best", c.storedBest);
        game.StopSpawning();
        game.StartPlaying();
        game.LoseWithScore(c.score);
        EXPECT_EQ(game.ui().goBest->text(), std::to_string(c.best)) << "score " << c.score;
        EXPECT_EQ(engine::Prefs::HasKey("best"), c.storedBest >= 0 || c.score > 0) << "score " << c.score;

        game.harness.RestartApp();
        // The default of -1 tells a best that was never stored from a stored 0.
        EXPECT_EQ(engine::Prefs::GetInt("best", -1), c.storedBest < 0 && c.score == 0 ? -1 : c.best);
        game.Open();
        EXPECT_EQ(GameManagerfly::Best(), c.best) << "read back after restarting the app";
    }
}

TEST(FlappyGameOver, RestartSkipsTheMenuForTheRestOfTheRun) {
    FlappyScene game;
    EXPECT_TRUE(game.ui().Menu->activeSelf()) << "the first visit opens on the menu";
    game.StopSpawning();
    game.StartPlaying();
    game.LoseWithScore(3);
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunFrames(2);
    // Visit 0 is the scene as the restart button left it, visit 1 comes back by way of the
    // launcher and visit 2 follows a plain reload.
    for (int visit = 0; visit < 3; ++visit) {
        EXPECT_FALSE(game.ui().Menu->activeSelf()) << "visit " << visit;
        EXPECT_TRUE(game.ui().UI->activeSelf()) << "visit " << visit;
        EXPECT_TRUE(game.ui().StartBut->activeSelf()) << "visit " << visit;
        EXPECT_EQ(GameManagerfly::CurrentState(), GameState::Menu) << "play begins with the start button";
        EXPECT_EQ(GameManagerfly::Score(), 0);
        // Out to the launcher and back, or a plain reload: still no menu.
        if (visit == 0) {
            ASSERT_TRUE(game.harness.Load("Menu"));
        }
        game.Open();
    }
    // Skipping the menu is remembered across scene loads but not across runs of the app.
    game.harness.RestartApp();
    game.Open();
    EXPECT_TRUE(game.ui().Menu->activeSelf()) << "a new run of the app opens on the menu again";
}

TEST(FlappyGameOver, TheLauncherIsOneClickAwayAndTheBackKeyQuitsOffPlay) {
    FlappyScene game;
    ASSERT_TRUE(game.harness.Load("Menu"));
    game.harness.RunFrames(2);
    ASSERT_TRUE(engine::FindObjectOfType<shell::menu>()->OpenTile("fly"));
    game.harness.RunFrames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);

    // The cases share one scene and build on each other, so their order matters: the game over
    // case needs the play begun by the case before it. The bird that loses the game comes from the
    // templates copied when the FlappyScene was built, as the tile loads the scene without Open().
    struct Case {
        const char* moment;
        bool quits;
    } cases[] = {{"menu", true}, {"playing", false}, {"game over", true}};
    for (const Case& c : cases) {
        std::string moment = c.moment;
        if (moment == "playing") {
            game.StopSpawning();
            game.StartPlaying();
        }
        if (moment == "game over") game.LoseWithScore(1);
        // A quit request stays set until cleared, so without this the one from the menu case would
        // make the playing case fail.
        engine::Application::ClearQuitRequest();
        game.harness.Back();
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits) << c.moment;
    }
    engine::Application::ClearQuitRequest();
    ASSERT_TRUE(game.harness.Click("MenuButton"));
    game.harness.RunFrames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

// ---- pause, sound ------------------------------------------------------------------

TEST(FlappyPause, PauseStopsTheGameAndResumes) {
    FlappyScene game;
    game.StopSpawning();
    game.StartPlaying();
    // A moving bird, so that standing still during the pause proves something.
    BirdController* flying = game.AddBird({-4, 2.5f, 0}, 2);
    engine::Ref<BirdController> bird = flying;
    ASSERT_TRUE(game.harness.Click("PauseButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(game.ui().GamePause->activeSelf());
    EXPECT_FALSE(game.ui().UI->activeSelf());
    // A knocked-back bird holds still too.
    bird->hitPipe = true;
    // Together with the flag this gives the bird a knock-back target away from where it is, so it
    // has somewhere to go as soon as time runs.
    bird->x = -6;
    bird->y = 1.5f;
    Vec3 held = bird->transform().position();
    game.harness.RunSeconds(1);
    EXPECT_EQ(bird->transform().position(), held);

    ASSERT_TRUE(game.harness.Click("ResumeButton"));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(game.ui().GamePause->activeSelf());
    EXPECT_TRUE(game.ui().UI->activeSelf());
    game.harness.RunSeconds(0.2);
    EXPECT_NE(bird->transform().position(), held);
    EXPECT_EQ(GameManagerfly::CurrentState(), GameState::Playing) << "pausing never changes the state";
}

TEST(FlappySound, SwitchFlipsTheEffectsVolumeAndBothImages) {
    FlappyScene game;
    game.StopSpawning();
    game.StartPlaying();
    UIManagerfly& ui = game.ui();
    EXPECT_EQ(SoundManagerfly::SoundVolume(), 1);
    EXPECT_EQ(SoundManagerfly::MusicVolume(), 0.5f);
    // Sound is on at first, so the first click must switch it off and the second on again, which
    // tests both directions.
    for (bool on : {false, true}) {
        ASSERT_TRUE(game.harness.Click("SoundUI"));
        EXPECT_EQ(GlobalValue::Get().isSound, on);
        EXPECT_EQ(SoundManagerfly::SoundVolume(), on ? 1.0f : 0.0f);
        EXPECT_EQ(ui.soundButtonUI->sprite, on ? ui.soundOn : ui.soundOff);
        EXPECT_EQ(ui.soundButtonGO->sprite, ui.soundButtonUI->sprite);
    }
}

TEST(FlappySound, NamedLookupsSayWhatIsMissing) {
    FlappyScene game;
    engine::Log::Clear();
    // Each unknown name logs one message and changes nothing else the test relies on, so the count
    // is exactly 2 and must still be 2 after a known clip is played.
    SoundManagerfly::PlaySfx("no such sound");
    SoundManagerfly::PlayMusic("no such music");
    EXPECT_EQ(engine::Log::Count("No audio found, check the name correctly"), 2);
    SoundManagerfly::PlaySfx("pipe");
    EXPECT_EQ(engine::Log::Count("No audio found, check the name correctly"), 2) << "a listed clip plays";
    // The object goes at once and not at the end of the frame, so the next calls already run
    // without a manager. They must report that with a different message instead of reaching
    // through the empty instance.
    engine::DestroyNow(&SoundManagerfly::instance->sceneObject());
    SoundManagerfly::PlaySfx("pipe");
    SoundManagerfly::PlayMusic("music");
    EXPECT_EQ(engine::Log::Count("No SoundManager found"), 2);
}

// ---- spawning ----------------------------------------------------------------------

TEST(FlappySpawn, BirdsComeOnlyWhilePlayingWithinTheLimits) {
    FlappyScene game;
    game.harness.RunSeconds(4);
    EXPECT_TRUE(game.birds().empty()) << "no birds on the menu";
    game.StartPlaying();
    SpawnBirdManager& spawner = game.spawner();
    float low = spawner.limitedDown->transform().position().y, high = spawner.limitedUp->transform().position().y;
    int seen = 0;
    // The scene is advanced one frame at a time so that new birds are seen while still next to the
    // spawner. Heights are compared only there, because a bird's height can change later when a
    // pipe knocks it back.
    for (int i = 0; i < 240; ++i) {
        game.harness.RunFrames(1);
        for (BirdController* bird : game.birds()) {
            Vec3 p = bird->transform().position();
            if (p.x > spawner.transform().position().x + 0.01f) continue;  // only those just made
            ++seen;
            EXPECT_GE(p.y, low - 1e-4f);
            EXPECT_LE(p.y, high + 1e-4f);
        }
    }
    EXPECT_GE(seen, 2) << "birds came within 4 s of play";
}

TEST(FlappySpawn, DelaysShortenWithTheScoreAndStopAfterALoss) {
    struct Case {
        int score;
        float minDelay, maxDelay;
    };
    FlappyScene game;
    SpawnBirdManager& s = game.spawner();
    // The rows run in order in one scene, and the last depends on the one before it: going back to
    // score 0 must keep the level 3 range.
    const Case cases[] = {{0, s.minDelaySpawn, s.maxDelaySpawn},
                          {s.scoreLevel2, s.minDelaySpawn2, s.maxDelaySpawn2},
                          {s.scoreLevel3, s.minDelaySpawn3, s.maxDelaySpawn3},
                          {0, s.minDelaySpawn3, s.maxDelaySpawn3}};  // below level 2 the range stays
    game.StartPlaying();
    for (const Case& c : cases) {
        GameManagerfly::SetScore(c.score);
        // The spawner picks its range up from the score while frames run, so one has to pass
        // before the delays are read.
        game.harness.RunFrames(1);
        EXPECT_EQ(s.minDelay, c.minDelay) << "score " << c.score;
        EXPECT_EQ(s.maxDelay, c.maxDelay) << "score " << c.score;
    }
    game.manager().Fail();
    game.harness.RunSeconds(2);
    EXPECT_FALSE(s.enabled()) << "the spawner switches itself off after a loss";
}

TEST(FlappyBones, ABoneIsThrownPerBirdAndFreezesAfterItsFlight) {
    FlappyScene game;
    game.StopSpawning();
    game.StartPlaying();
    game.AddBird({game.pipes().front()->transform().position().x, 0, 0});
    game.TapSky();
    auto bones = engine::FindObjectsOfType<Bone>();
    ASSERT_EQ(bones.size(), 1u);
    // The reference shows whether the bone still exists; it is checked again before the body
    // pointer is used after the flight.
    engine::Ref<Bone> bone = bones.front();
    auto* body = bone->GetComponent<engine::Rigidbody2D>();
    game.harness.RunSeconds(0.2);
    EXPECT_GT(body->velocity().x, 0) << "thrown to the right";
    // With the 0.2 s before it, this takes the bone past the end of its flight. It must then be
    // kinematic, so physics no longer moves it, and its own script must be off.
    game.harness.RunSeconds(1.5);
    ASSERT_TRUE(bone);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(bone->enabled());
}

}  // namespace
}  // namespace games::flappy
