// Dozi Vi, headless: the real scene driven by taps and clicks.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/flapup/CameraController.h"
#include "games/flapup/Framework.h"
#include "games/flapup/GameManagerup.h"
#include "games/flapup/ObstacleController.h"
#include "games/flapup/PlayerController.h"
#include "games/flapup/Scene.h"
#include "games/flapup/Templates.h"
#include "games/flapup/UIManager.h"
#include "shell/Scene.h"

namespace games::flapup {
namespace {

using engine::Vec3;
using framework::GameState;

// Both catalogues are filled, the launcher's first, so that tests can load "Menu" as well as the
// game's own scenes. The unqualified call resolves to this namespace's RegisterScenes.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Each test builds its own instance and gets a freshly loaded game scene, not yet started. The
// accessors look the manager and the bird up again at every call, so they follow the scene reloads
// some tests make; a reference kept across a reload would not.
class DoziVi {
public:
    engine::testing::Harness harness{RegisterForTest};

    DoziVi() {
        // Through the launcher, so the ad service exists as in the app; ads load at once.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        // A constructor cannot use ASSERT_TRUE, which returns from the function on failure, so a
        // failed load is only recorded here and the test goes on.
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        EXPECT_TRUE(harness.Load(std::string(framework::kFlapUp.gameScene)));
        harness.RunFrames(2);
    }
    GameManagerup& manager() { return *GameManagerup::Instance.Get(); }
    // The controller and the rigid body sit on parentPlayer. The visible model, with its animator
    // and its parts such as "Main", is the separate object in the controller's player field.
    PlayerController& bird() { return *manager().parentPlayer->GetComponent<PlayerController>(); }
    float BirdY() { return bird().transform().position().y; }
    // Leaves the game in Playing, with the bird already flapping from the start tap. A failed
    // ASSERT returns from this helper alone; the calling test runs on.
    void Start() {
        ASSERT_TRUE(harness.Click("TapToStart"));
        harness.RunFrames(2);
        ASSERT_EQ(manager().gameState(), GameState::Playing);
    }
    void Tap() { harness.Tap(540, 900); }
    // Every gate's bars pushed far out: the way up is clear.
    void OpenAllGates() {
        // A removed gate leaves an empty slot in the list, hence the null check. Only gates listed
        // at the time of the call are opened; one added later by scoring keeps its bars where they
        // are.
        for (auto& gate : manager().listObstacle)
            if (gate)
                if (auto* slider = gate->GetComponent<ObstacleController>()) {
                    slider->leftOb->transform().Translate(Vec3(-30, 0, 0));
                    slider->rightOb->transform().Translate(Vec3(30, 0, 0));
                }
    }
    // Carries the bird, held still, to a height (between gates it touches nothing).
    void HoldBirdAt(float y) {
        // Kinematic, the body neither falls nor keeps its old speed, so it stays at the height
        // given. The one frame lets the manager see the new height and score it. The body is left
        // kinematic afterwards.
        auto* body = bird().GetComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetPosition({0, y, 0});
        harness.RunFrames(1);
    }
    // A gate of this kind placed on the bird: its closed bars overlap it.
    void GateOnBird(const engine::Prefab& kind) {
        // The gate takes the bird's position at this moment. The hit shows only after some frames,
        // so callers run two or three before they look.
        engine::Instantiate(kind, bird().transform().position(), engine::IdentityRotation);
    }
    int Score() { return ScoreManager::Instance->Score; }
    // The slot is not checked, so the index must belong to a gate that still stands: slot 0 is
    // empty from score 5 on.
    float GateY(size_t i) { return manager().listObstacle[i]->transform().position().y; }
};

// Counts the bird's death reports while it lives.
struct DeathCounter {
    int deaths = 0;
    // PlayerDied is static and outlives this object, and the handler holds its address. The
    // destructor must therefore take the handler off, and a counter must not be copied. Declared
    // after the game in a test, it is destroyed before it.
    engine::EventToken token = PlayerController::PlayerDied.Add([this] { ++deaths; });
    ~DeathCounter() { PlayerController::PlayerDied.Remove(token); }
};

// Covers the stack as the scene builds it, before any tap.
TEST(DoziVi, StacksFourGatesAboveTheGroundTheFirstWithoutACoin) {
    DoziVi game;
    auto& m = game.manager();
    ASSERT_EQ(m.listObstacle.size(), 4u);
    float ground = m.theGround->transform().position().y;
    for (size_t i = 0; i < 4; ++i) {
        // The first gate stands 13 above the ground and each next one 7 higher: 13, 20, 27 and 34.
        EXPECT_FLOAT_EQ(game.GateY(i), ground + 13 + 7 * float(i)) << i;
        EXPECT_EQ(m.listObstacle[i]->transform().parent(), &m.transform()) << "gates are the manager's children";
        auto* slider = m.listObstacle[i]->GetComponent<ObstacleController>();
        // Range and speed are tested against bounds, not fixed values. The speed bounds 1 and 1.5
        // are the manager's factors before the tenth point.
        EXPECT_GE(slider->fluctuationRange, 3);
        EXPECT_LE(slider->fluctuationRange, 4);
        EXPECT_GE(slider->movingSpeed, 1);
        EXPECT_LE(slider->movingSpeed, 1.5f);
    }
    EXPECT_EQ(m.listObstacle[0]->transform().Find("Gold(Clone)"), nullptr) << "the first gate gets no coin";
}

// The bird is carried past the gates by hand, so the result depends on heights alone and not on
// flying.
TEST(DoziVi, PassingAGateScoresAndAddsOneOnTopAndLowGatesMakeWayForTheGround) {
    DoziVi game;
    game.Start();
    auto& m = game.manager();
    game.HoldBirdAt(game.GateY(0) - 1);
    EXPECT_EQ(game.Score(), 0) << "not yet above the first gate";
    // Half the spacing of 7, which puts the bird midway between two gates, clear of the bars of
    // both.
    game.HoldBirdAt(game.GateY(0) + 3.5f);
    EXPECT_EQ(game.Score(), 1) << "the first point, 13 units above the ground";
    EXPECT_EQ(m.listObstacle.size(), 5u);
    EXPECT_FLOAT_EQ(game.GateY(4), game.GateY(3) + 7) << "a new gate on top";
    // Up to score 5: the lowest gate goes and the ground takes its place.
    for (size_t i = 1; i < 5; ++i) game.HoldBirdAt(game.GateY(i) + 3.5f);
    // The loop passes gates 1 to 4 for scores 2 to 5. Gate 4 exists by then only because passing
    // gate 0 added it.
    ASSERT_EQ(game.Score(), 5);
    game.harness.RunFrames(1);
    // The slot is emptied but not erased, so the indices of the other gates do not shift and
    // GateY(5) below still means the sixth gate.
    EXPECT_FALSE(m.listObstacle[0]) << "the lowest gate is removed at score 5";
    EXPECT_TRUE(m.listObstacle[1]);
    // The ground climbs from here to 20 at the next removal, the same 7 units that lie between two
    // gates.
    EXPECT_FLOAT_EQ(m.theGround->transform().position().y, 13);
    EXPECT_EQ(m.obstacleCounter, 5);
    game.HoldBirdAt(game.GateY(5) + 3.5f);
    game.harness.RunFrames(1);
    EXPECT_EQ(game.Score(), 6);
    EXPECT_FALSE(m.listObstacle[1]) << "the next removal comes at score 6";
    EXPECT_FLOAT_EQ(m.theGround->transform().position().y, 20);
    // A gate may be of any of four kinds, so all four tags are added up. Each gate has two tagged
    // bars: 4 gates at the start plus 6 added for 6 points, less 2 removed, leaves 8 gates and 16
    // bars.
    EXPECT_EQ(int(engine::SceneObject::FindObjectsWithTag("NormalObstacle").size() +
                  engine::SceneObject::FindObjectsWithTag("FireObstacle").size() +
                  engine::SceneObject::FindObjectsWithTag("IceObstacle").size() +
                  engine::SceneObject::FindObjectsWithTag("ElectricObstacle").size()),
              2 * 8) << "ten gates placed, two removed";
}

// A smaller factor means a faster slide. Both bounds drop by 0.05 at every tenth point, until the
// lower one rests at 0.4 and the upper one at 0.7.
TEST(DoziVi, NewGatesSlideFasterEveryTenPointsDownToTheirFloors) {
    struct Case {
        int score;
        float min, max;
    };
    // Score 9 is just before the first step and 10 just on it. At 120, twelve steps take off 0.6:
    // 1 becomes 0.4 and 1.5 becomes 0.9. At 160 the upper bound has lost 0.8 and reaches 0.7 while
    // the lower stays at 0.4; at 300 neither has moved further.
    for (Case c : {Case{9, 1, 1.5f}, Case{10, 0.95f, 1.45f}, Case{120, 0.4f, 0.9f}, Case{160, 0.4f, 0.7f},
                   Case{300, 0.4f, 0.7f}}) {
        DoziVi game;
        auto& m = game.manager();
        m.obstacleCounter = 1000;  // no removals: the bank alone drives the steps
        // Points come one at a time with a frame after each, so the manager meets every multiple
        // of ten on the way.
        for (int s = 1; s <= c.score; ++s) {
            ScoreManager::Instance->AddScore(1);
            // No gate is passed here, so the flag is cleared by hand to have the manager examine
            // the new score in the next frame.
            m.hasCheckedScore = false;
            game.harness.RunFrames(1);
        }
        // The bounds are reached by many small float steps, so they are compared with a tolerance.
        EXPECT_NEAR(m.minObstacleSpeedFactor, c.min, 1e-4) << "score " << c.score;
        EXPECT_NEAR(m.maxObstacleSpeedFactor, c.max, 1e-4) << "score " << c.score;
        // Gates placed earlier were given their speed under the old bounds, so a new one is needed
        // to see the present bounds at work. AddObstacle leaves it in currentObstacle.
        game.manager().AddObstacle();
        float speed = m.currentObstacle->GetComponent<ObstacleController>()->movingSpeed;
        EXPECT_GE(speed, c.min - 1e-4) << "score " << c.score;
        EXPECT_LE(speed, c.max + 1e-4) << "score " << c.score;
    }
}

// Flies the bird by real taps; the gates are opened first so that no bar can end the run.
TEST(DoziVi, ATapKicksTheBirdUpThroughAnOpenGate) {
    DoziVi game;
    game.OpenAllGates();
    float rest = game.BirdY();
    game.Start();
    game.harness.RunFrames(3);
    EXPECT_GT(game.BirdY(), rest + 0.3f) << "the start tap flaps";
    auto* body = game.bird().GetComponent<engine::Rigidbody>();
    game.harness.RunSeconds(0.5);
    // The start flap must have worn off first, or the next check could not tell a fresh kick from
    // leftover speed.
    ASSERT_LT(body->velocity().y, 10);
    game.Tap();
    // The speed is replaced, not added to: whatever the bird had left, it ends up near jumpForce.
    // The margin of 0.5 allows for gravity.
    EXPECT_NEAR(body->velocity().y, game.bird().jumpForce, 0.5f) << "a tap sets the upward speed";
    // At most 12 taps, 3.6 seconds in all, and none after the first point, because gates added by
    // scoring have not been opened.
    for (int i = 0; i < 12 && game.Score() == 0; ++i) {
        game.Tap();
        game.harness.RunSeconds(0.3);
    }
    EXPECT_GE(game.Score(), 1);
    EXPECT_GT(game.BirdY(), game.GateY(0));
    EXPECT_EQ(game.manager().gameState(), GameState::Playing);
    EXPECT_FLOAT_EQ(game.bird().transform().position().x, 0) << "the bird only moves vertically";
}

// The key has to do both jobs of a tap: leave the waiting state, then kick the bird during play.
TEST(DoziVi, SpaceStartsTheGameAndFlapsLikeATap) {
    DoziVi game;
    game.OpenAllGates();
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(4);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing);
    game.harness.RunSeconds(0.6);
    auto* body = game.bird().GetComponent<engine::Rigidbody>();
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(3);
    // In the tap test the speed is below 10 half a second after a flap, so a speed above 11 after
    // 0.6 seconds can only come from a new one.
    EXPECT_GT(body->velocity().y, 11) << "Space flaps as a tap does";
}

TEST(DoziVi, ScoresAndCoinsGoUnderTheGamesKeysAndACoinDoesNotShakeTheCamera) {
    DoziVi game;
    // The best score is cleared before the first point, so the 1 read below must have been written
    // by this run.
    engine::Prefs::SetInt("HIGHSCORE", 0);
    game.Start();
    game.HoldBirdAt(game.GateY(0) + 3.5f);
    EXPECT_EQ(engine::Prefs::GetInt("HIGHSCORE"), 1);
    // HoldBirdAt left the bird kinematic, so it stays on the coin through the frames that follow.
    engine::Instantiate(game.manager().goldTemplate, game.bird().transform().position(), engine::IdentityRotation);
    game.harness.RunFrames(3);
    // The stored total and the manager's own count are both checked, since the game has to keep
    // them in step.
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINS"), 1);
    EXPECT_EQ(CoinManager::Instance->Coins, 1);
    EXPECT_NE(engine::SceneObject::Find("GoldBurst(Clone)"), nullptr) << "a pickup leaves a burst";
    EXPECT_FALSE(game.bird().cameraController->isShaking);
    EXPECT_FALSE(game.bird().IsDead());
    // Runs just past the five seconds the burst lives.
    game.harness.RunSeconds(5.1);
    EXPECT_EQ(engine::SceneObject::Find("GoldBurst(Clone)"), nullptr) << "effects go after five seconds";
}

TEST(DoziVi, ABarEndsTheGameOnceWithItsKindsEffectThenTheBirdDrops) {
    struct Case {
        // A pointer to member lets the table name a prefab before there is a manager to read it
        // from. Each case builds its own game, and m.*c.gate then picks the field out of that
        // manager.
        engine::Prefab GameManagerup::*gate;
        const char* tag;
        const char* effect;  // what the hit leaves, and whether it rides on the bird
        bool onBird;
    };
    for (Case c : {Case{&GameManagerup::normalObstacle, "NormalObstacle", nullptr, false},
                   Case{&GameManagerup::fireObstacle, "FireObstacle", "FireBurst(Clone)", false},
                   Case{&GameManagerup::iceObstacle, "IceObstacle", "IceBlock(Clone)", true},
                   Case{&GameManagerup::electricObstacle, "ElectricObstacle", "Sparks(Clone)", true}}) {
        // Adds the tag to every failure message in the loop body, which otherwise would not tell
        // which kind failed.
        SCOPED_TRACE(c.tag);
        DoziVi game;
        auto& m = game.manager();
        game.Start();
        game.harness.RunSeconds(0.4);
        DeathCounter counter;
        // GameCount is static and carries over from earlier games and cases, so only its growth is
        // compared.
        int games = GameManagerup::GameCount;
        // Emptied just before the hit, so the "AdsOk" counts below cover this death alone.
        engine::Log::Clear();
        game.GateOnBird(m.*c.gate);
        game.harness.RunFrames(3);
        EXPECT_EQ(counter.deaths, 1) << "both bars touch it: one death";
        EXPECT_EQ(GameManagerup::GameCount, games + 1);
        EXPECT_EQ(m.gameState(), GameState::GameOver);
        EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner at game over";
        EXPECT_TRUE(game.bird().hitObstacle);
        EXPECT_TRUE(game.bird().cameraController->isShaking) << "a bar hit shakes the camera";
        auto* body = game.bird().GetComponent<engine::Rigidbody>();
        // The hit makes the body kinematic for half a second, which stops gravity until the drop
        // tested further down.
        EXPECT_TRUE(body->isKinematic()) << "held where it was hit";
        if (c.effect) {
            engine::SceneObject* effect = engine::SceneObject::Find(c.effect);
            ASSERT_NE(effect, nullptr);
            // One comparison covers both outcomes: ice and sparks must be children of the bird and
            // move with it, while the fire burst must not be.
            EXPECT_EQ(effect->transform().parent() == &game.bird().transform(), c.onBird);
        }
        if (std::string(c.tag) == "FireObstacle") {
            auto* main = game.bird().player->transform().Find("Main")->sceneObject().GetComponent<engine::Renderer>();
            EXPECT_EQ(main->GetColor(), game.bird().gray) << "burnt";
        }
        // A second gate on the falling bird changes nothing.
        game.GateOnBird(m.normalObstacle);
        // Together with the three frames above this passes the half second of holding, so the drop
        // and its "rotate" animation have begun.
        game.harness.RunSeconds(0.6);
        EXPECT_FALSE(body->isKinematic()) << "half a second later it drops";
        EXPECT_TRUE(game.bird().player->GetComponent<engine::Animator>()->IsInState("rotate"));
        EXPECT_EQ(counter.deaths, 1);
        EXPECT_EQ(GameManagerup::GameCount, games + 1);
        EXPECT_EQ(engine::Log::Count("AdsOk"), 1);
    }
}

// The reverse order of the test above: the bird first sinks out of view, which is a death of its
// own, and only then meets a bar.
TEST(DoziVi, ABirdThatSankDiesOnceAndFallsThroughGatesUnharmed) {
    DoziVi game;
    game.Start();
    game.harness.RunSeconds(0.4);
    DeathCounter counter;
    int games = GameManagerup::GameCount;
    engine::Log::Clear();
    // The camera far above: the bird is below the bottom of the screen.
    engine::Camera::main()->transform().Translate(Vec3(0, 60, 0));
    game.harness.RunFrames(2);
    EXPECT_EQ(counter.deaths, 1);
    // The two ways to die have separate flags: playerFallDown for sinking, hitObstacle for a bar.
    // The second must stay false when a bar is touched after the first.
    EXPECT_TRUE(game.bird().playerFallDown);
    EXPECT_EQ(game.manager().gameState(), GameState::GameOver);
    EXPECT_TRUE(game.bird().player->GetComponent<engine::Animator>()->IsInState("rotate"));
    // On its way down it falls into a gate's bars.
    game.GateOnBird(game.manager().fireObstacle);
    game.harness.RunFrames(3);
    EXPECT_EQ(counter.deaths, 1) << "a bird that already sank does not die again";
    EXPECT_FALSE(game.bird().hitObstacle);
    EXPECT_EQ(engine::SceneObject::Find("FireBurst(Clone)"), nullptr);
    EXPECT_FALSE(game.bird().GetComponent<engine::Rigidbody>()->isKinematic()) << "it keeps falling";
    EXPECT_EQ(GameManagerup::GameCount, games + 1) << "one count";
    EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "one interstitial at game over";
}

// The wait is tested from both sides: two frames plus 2.8 seconds is still short of three seconds,
// and 0.3 more is past it.
TEST(DoziVi, GameOverStopsTheMusicAndShowsThePanelThreeSecondsLater) {
    DoziVi game;
    game.Start();
    auto* sound = SoundManagerup::Instance.Get();
    EXPECT_EQ(sound->musicState, framework::PlayingState::Playing) << "the background loop starts with the game";
    game.harness.RunSeconds(0.4);
    engine::Log::Clear();
    game.GateOnBird(game.manager().normalObstacle);
    game.harness.RunFrames(2);
    EXPECT_EQ(sound->musicState, framework::PlayingState::Stopped);
    auto* ui = engine::FindObjectOfType<UIManager>();
    game.harness.RunSeconds(2.8);
    EXPECT_FALSE(ui->menuButtons->activeInHierarchy());
    game.harness.RunSeconds(0.3);
    EXPECT_TRUE(ui->menuButtons->activeInHierarchy());
    EXPECT_EQ(ui->finalScore->text(), "0");
    EXPECT_EQ(engine::Log::Count("AdsOk"), 2) << "the manager's at game over, then the panel's";
}

TEST(DoziVi, GatesStopAtGameOverAndOpenWide) {
    DoziVi game;
    game.Start();
    game.harness.RunSeconds(0.4);
    // A gate from the stack, well away from the bird. The gate that kills is a separate one, so
    // this bar's movement is undisturbed by the hit.
    auto* gate = game.manager().listObstacle[1]->GetComponent<ObstacleController>();
    game.GateOnBird(game.manager().normalObstacle);
    game.harness.RunFrames(2);
    float stoppedAt = gate->rightOb->transform().localPosition().x;
    game.harness.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(gate->rightOb->transform().localPosition().x, stoppedAt) << "no slide after game over";
    // With the 0.25 above and a factor of 1 at score 0, this comes to 1.05 seconds after game
    // over: the pause first, then the opening slide.
    game.harness.RunSeconds(0.3 + game.manager().minObstacleSpeedFactor / 2);
    // Taken from the right bar's starting place plus the full travel. The left bar mirrors it, so
    // its open position is the negative.
    float open = gate->firstRightObPosition + gate->maxLengthMove;
    EXPECT_GE(gate->rightOb->transform().localPosition().x, open - 0.05f);
    EXPECT_LE(gate->leftOb->transform().localPosition().x, -open + 0.05f) << "both bars open";
}

TEST(DoziVi, ACoinSwingsAcrossAndHidesAfterTheSweepThatEndsDuringGameOver) {
    DoziVi game;
    game.Start();
    game.harness.RunSeconds(0.4);
    // Height 40 keeps the coin out of the bird's reach, so it can only vanish by its own rule.
    engine::SceneObject* coin =
        engine::Instantiate(game.manager().goldTemplate, Vec3(-3, 40, 0), engine::IdentityRotation);
    auto* swing = coin->GetComponent<GoldController>();
    // Set before the coin's first frame, so its first sweep already uses them: from -3 to 3 in 2
    // seconds. It is near 0 after 1 second, beyond 2 after 1.8, and has ended by 2.1.
    swing->fluctuationRange = 3;
    swing->movingSpeed = 2;
    game.harness.RunSeconds(1);
    EXPECT_NEAR(coin->transform().position().x, 0, 0.2f) << "half way across";
    game.GateOnBird(game.manager().normalObstacle);
    game.harness.RunSeconds(0.8);
    EXPECT_TRUE(coin->activeSelf()) << "the sweep under way goes on";
    EXPECT_GT(coin->transform().position().x, 2);
    game.harness.RunSeconds(0.3);
    // The coin is switched off, not destroyed, which is why its position can still be read below.
    EXPECT_FALSE(coin->activeSelf()) << "hidden once it ends";
    EXPECT_NEAR(coin->transform().position().x, 3, 1e-3) << "at the far end";
}

TEST(DoziVi, TheCameraFollowsTheBirdUpAndDownToTheGroundThenStops) {
    DoziVi game;
    game.OpenAllGates();
    auto* follow = engine::Camera::main()->GetComponent<CameraController>();
    float camera = follow->transform().position().y;
    // The distance the camera keeps is the reference for the rest of the test.
    EXPECT_NEAR(camera - game.BirdY(), follow->initialPlayerDistance, 0.05f) << "the bird has settled on the ground";
    game.Start();
    for (int i = 0; i < 6; ++i) {
        game.Tap();
        game.harness.RunSeconds(0.35);
    }
    EXPECT_GT(follow->transform().position().y, camera + 5) << "up with the bird";
    // Killed high up: it drops back to the ground, and the camera with it.
    game.GateOnBird(game.manager().normalObstacle);
    // Long enough for the half second of holding, the fall and the camera's stop.
    game.harness.RunSeconds(6);
    EXPECT_TRUE(game.bird().hasHitGround);
    EXPECT_TRUE(follow->isStopMoving);
    float gap = follow->transform().position().y - game.BirdY();
    // On the ground the camera comes at least one unit nearer to the bird than the distance it
    // kept at first, give or take 0.2.
    EXPECT_LT(gap, follow->initialPlayerDistance - 1 + 0.2f);
    EXPECT_GT(gap, 0) << "the bird on the ground stays in view";
    float stopped = follow->transform().position().y;
    game.harness.RunSeconds(1);
    EXPECT_FLOAT_EQ(follow->transform().position().y, stopped) << "stopped for good";
}

TEST(DoziVi, TheBirdChosenInTheSelectionFliesTheNextRun) {
    DoziVi game;
    // Exactly the price of the second bird: the unlock below brings the bank down to 0. The coins
    // are added in the game scene and must still be there in the selection.
    CoinManager::Instance->AddCoins(25);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kFlapUp.characterScene);
    auto* row = engine::SceneObject::Find("CharacterScroller")->GetComponent<CharacterScroller>();
    ASSERT_EQ(row->listCharacter.size(), 5u);
    // A drag of 400 to the left brings up the next character, from number 0 to number 1. The
    // second that follows lets the row come to rest.
    game.harness.Swipe({700, 960}, {300, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_EQ(row->currentCharacter->characterSequenceNumber, 1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    game.harness.RunFrames(1);
    // An unlocked bird is remembered under a key of its own, apart from the key that holds the
    // chosen index.
    EXPECT_EQ(engine::Prefs::GetInt("SUNNY"), 1);
    EXPECT_EQ(SoundManagerup::Instance->unlock.simultaneousPlayCount, 1) << "the unlock sound plays";
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINS"), 0);
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunFrames(3);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER_CROSY"), 1);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kFlapUp.gameScene);
    const Shapes shapes = Shapes::Make();
    // Looks is indexed by the same number the selection stored, so entry 1 is the bird just
    // chosen.
    const Look& sunny = Looks()[1];
    auto part = [&](const char* name) {
        return game.bird().player->transform().Find(name)->sceneObject().GetComponent<engine::MeshRenderer>();
    };
    EXPECT_EQ(part("Main")->mesh(), shapes.sphere);
    EXPECT_EQ(part("RightWing")->mesh(), shapes.capsule) << "Sunny's tall wings";
    EXPECT_EQ(part("LeftWing")->mesh(), shapes.capsule);
    for (const char* name : {"Main", "RightWing", "LeftWing"}) EXPECT_EQ(part(name)->GetColor(), sunny.color) << name;
}

// An index past the end becomes the last look, a negative one becomes the first, and one within
// range is kept.
TEST(DoziVi, AStoredCharacterIndexOutsideTheCatalogueIsClamped) {
    // The key is shared with games whose catalogues differ.
    struct Case {
        int stored;
        size_t look;
    };
    for (Case c : {Case{99, Looks().size() - 1}, Case{-4, 0}, Case{2, 2}}) {
        DoziVi game;
        // The constructor has already loaded the scene with the old value, so the scene is loaded
        // again to read this one.
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER_CROSY", c.stored);
        ASSERT_TRUE(game.harness.Load(std::string(framework::kFlapUp.gameScene)));
        game.harness.RunFrames(2);
        auto* main = game.bird().player->transform().Find("Main")->sceneObject().GetComponent<engine::Renderer>();
        EXPECT_EQ(main->GetColor(), Looks()[c.look].color) << "stored " << c.stored;
        // The selection scene reads the same key on its own and has to clamp it the same way.
        ASSERT_TRUE(game.harness.Load(std::string(framework::kFlapUp.characterScene)));
        game.harness.RunFrames(2);
        auto* row = engine::SceneObject::Find("CharacterScroller")->GetComponent<CharacterScroller>();
        EXPECT_EQ(row->currentCharacter->characterSequenceNumber, int(c.look)) << "stored " << c.stored;
    }
}

TEST(DoziVi, BestScoreAndCoinsSurviveAnAppRestart) {
    DoziVi game;
    game.Start();
    for (size_t i = 0; i < 3; ++i) game.HoldBirdAt(game.GateY(i) + 3.5f);
    CoinManager::Instance->AddCoins(4);
    ASSERT_EQ(game.Score(), 3);
    // Only what went into the stored preferences can come back, so the run's own score starts
    // again at 0. The managers are then read through Instance, not through anything kept from
    // before.
    game.harness.RestartApp();
    ASSERT_TRUE(game.harness.Load(std::string(framework::kFlapUp.gameScene)));
    game.harness.RunFrames(2);
    EXPECT_EQ(ScoreManager::Instance->HighScore, 3);
    EXPECT_EQ(ScoreManager::Instance->Score, 0);
    EXPECT_EQ(CoinManager::Instance->Coins, 4);
    auto* ui = engine::FindObjectOfType<UIManager>();
    EXPECT_EQ(ui->startBest->text(), "BEST 3");
}

TEST(DoziVi, TheMenuButtonAndTheBackKeyLeaveForTheLauncher) {
    for (bool byKey : {false, true}) {
        DoziVi game;
        game.Start();
        if (byKey) {
            game.harness.Back();
        } else {
            game.GateOnBird(game.manager().normalObstacle);
            // The button belongs to the panel that appears three seconds after game over, so it
            // cannot be clicked sooner.
            game.harness.RunSeconds(3.2);
            ASSERT_TRUE(game.harness.Click("HomeButton"));
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << "by key " << byKey;
        // This object outlives scene changes within the game, so loading "Menu" alone would not
        // prove that it was cleaned up.
        EXPECT_EQ(engine::SceneObject::Find("ScoreManager"), nullptr) << "the persistent objects go too";
    }
}

TEST(DoziVi, RestartReloadsTheGameAndKeepsTheCount) {
    DoziVi game;
    game.Start();
    int games = GameManagerup::GameCount;
    game.GateOnBird(game.manager().normalObstacle);
    game.harness.RunSeconds(3.2);
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunSeconds(0.4);
    EXPECT_EQ(GameManagerup::Instance->gameState(), GameState::Prepare);
    // Being static, the count outlives the reload: the death added one, and the restart must
    // neither reset it nor add another.
    EXPECT_EQ(GameManagerup::GameCount, games + 1);
    EXPECT_EQ(GameManagerup::Instance->listObstacle.size(), 4u) << "a fresh stack";
}

}  // namespace
}  // namespace games::flapup
