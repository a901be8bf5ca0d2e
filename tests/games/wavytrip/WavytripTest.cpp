// Duve Rezo, headless: the real scene driven by holds, taps and clicks.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Definitions.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "games/wavytrip/CameraControllerWavy.h"
#include "games/wavytrip/Framework.h"
#include "games/wavytrip/GameManagerWavy.h"
#include "games/wavytrip/PlayerControllerWavy.h"
#include "games/wavytrip/Scene.h"
#include "games/wavytrip/Templates.h"
#include "games/wavytrip/UIManagerWavy.h"
#include "shell/Scene.h"

namespace games::wavytrip {
namespace {

using engine::SceneObject;
using engine::Vec3;
using framework::GameState;

// The launcher's scenes are registered beside the game's own because the fixture opens "Menu"
// first, and leaving the game goes back there.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

const std::string kGameScene(framework::kWavyTrip.gameScene);

// A fresh app with the game scene open, made anew by each test. The harness is a member with its
// own initialiser, so it is ready before the constructor calls Open. The accessors look the
// singletons up at each call, which keeps them right after a scene reload; a reference saved from
// before the reload would not be. They do not check for null, so call them with the game scene
// loaded.
class Wavytrip {
public:
    engine::testing::Harness harness{RegisterForTest};

    Wavytrip() { Open(); }
    // Through the launcher, so the ad service exists as in the app; ads load at once.
    void Open() {
        // The ad behaviour is set before the first scene loads, so that the game meets it from its
        // start. Open is also used after RestartApp to come in by the same way.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        EXPECT_TRUE(harness.Load(kGameScene));
        harness.RunFrames(2);
    }
    GameManagerWavy& manager() { return *GameManagerWavy::Instance.Get(); }
    PlayerControllerWavy& dart() { return *manager().player->GetComponent<PlayerControllerWavy>(); }
    Vec3 dartAt() { return dart().transform().position(); }
    // A failed ASSERT in here returns from Start and not from the test that called it, so the test
    // runs on with the failure recorded.
    void Start() {
        ASSERT_TRUE(harness.Click("TapToStart"));
        harness.RunFrames(1);
        ASSERT_EQ(manager().gameState(), GameState::Playing);
    }
    // An empty corridor from now on: no walls, obstacles, rings or gold ahead.
    void ClearWay() {
        // The path list governs the segments still to be built, while pieces already placed stand
        // in the scene, so those are found by tag and destroyed separately.
        manager().pathObjects = {FirstPathTemplate(Shapes::Make())};
        for (const char* tag : {"Obstacle", "Score", "Gold"})
            for (SceneObject* o : SceneObject::FindObjectsWithTag(tag)) engine::DestroyNow(o);
    }
    // Level flight: the lift held at the sinking speed.
    void FlyLevel() {
        // The dart's vertical speed is its lift minus its sinking speed, so equal values cancel
        // out. The lift changes at speedFactor a second, and at 0 neither a hold nor a release can
        // disturb the balance.
        dart().speedFactor = 0;
        dart().upSpeed = dart().speed;
    }
    // The distance counts from where the dart is at the moment of the call. At 10 units a second,
    // a ring placed 2 ahead is reached after about 0.2 s. The quarter turn matches the rings of
    // the corridor.
    SceneObject* RingAhead(float distance, float height) {
        return engine::Instantiate(manager().scoreCircle, dartAt() + Vec3(distance, height, 0), engine::Euler(0, 90, 0));
    }
    int score() { return ScoreManagerWavy::Instance->Score; }
};

Vec3 Size(SceneObject& o) { return o.GetComponent<engine::Renderer>()->bounds().size(); }

// The segments are the manager's direct children, given in child order. The tests take this as the
// order along the corridor: the oldest first, the farthest ahead last.
std::vector<SceneObject*> Segments(GameManagerWavy& m) {
    std::vector<SceneObject*> out;
    for (engine::Transform* child : m.transform().children()) out.push_back(&child->sceneObject());
    return out;
}

// The floor stands for the whole segment here. The edge strips have a fixed colour and would give
// the wrong answer.
engine::Color MainColour(SceneObject& segment) {
    return segment.transform().Find("Floor")->sceneObject().GetComponent<engine::Renderer>()->sharedMaterial()->color();
}

TEST(Wavytrip, BuildsTheCorridorInOneColourWithRingsAndGoldOnItsPoints) {
    Wavytrip game;
    GameManagerWavy& m = game.manager();
    std::vector<SceneObject*> segments = Segments(m);
    // The first segment, the initial ones and the upkeep's first.
    ASSERT_EQ(int(segments.size()), 2 + m.initialPath);
    // The spacing of the corridor comes from the measured width of a segment's first child, so a
    // change to that mesh moves each later segment too.
    EXPECT_FLOAT_EQ(m.xSize, Size(segments[0]->transform().children()[0]->sceneObject()).x);
    for (size_t i = 0; i < segments.size(); ++i) {
        // The first segment lies at x = 0, so the one at index 3 has to start at exactly three
        // widths.
        EXPECT_NEAR(segments[i]->transform().position().x, float(i) * m.xSize, 1e-4) << "end to end";
        EXPECT_EQ(MainColour(*segments[i]), m.color) << i;
        // The edge strips keep their own colour.
        engine::Transform* edge = segments[i]->transform().Find("Edge");
        EXPECT_EQ(edge->sceneObject().GetComponent<engine::Renderer>()->sharedMaterial()->color(), colors::edge);
    }
    EXPECT_EQ(m.color, m.pathColors[size_t(m.colorIndex)]);
    // Every ring hangs from its segment, every gold piece from its point, both at a
    // point and turned a quarter about the vertical.
    int placed = 0;
    for (const char* tag : {"Score", "Gold"})
        for (SceneObject* piece : SceneObject::FindObjectsWithTag(tag)) {
            ++placed;
            engine::Transform* parent = piece->transform().parent();
            ASSERT_NE(parent, nullptr);
            bool ring = std::string(tag) == "Score";
            // The parent is tagged "Point" for gold and must not be for a ring, hence the
            // comparison with the negated flag.
            EXPECT_EQ(parent->sceneObject().CompareTag("Point"), !ring) << tag;
            Vec3 e = engine::EulerAngles(piece->transform().rotation());
            EXPECT_NEAR(e.y, 90, 0.01) << tag;
        }
    // Without this count the loop above would pass on a corridor with nothing in it.
    EXPECT_GT(placed, 0) << "with a chance of 0.6 a point, some point has something";
}

TEST(Wavytrip, RecyclesSegmentsBehindTheCameraAndKeepsTheColour) {
    Wavytrip game;
    GameManagerWavy& m = game.manager();
    engine::Color colour = m.color;
    game.Start();
    // The dart flies on untouchable, so the corridor goes by.
    game.dart().GetComponent<engine::Collider>()->SetEnabled(false);
    game.FlyLevel();
    // About 80 units of flight at 10 units a second, long enough for old segments to fall behind
    // and be removed.
    game.harness.RunSeconds(8);
    ASSERT_EQ(m.gameState(), GameState::Playing);
    engine::Camera* camera = engine::Camera::main();
    float cameraX = camera->transform().position().x;
    // The camera leads the dart by 3.5 units in all, give or take 0.3.
    EXPECT_NEAR(cameraX - 0.5f, game.dartAt().x + 3, 0.3f) << "the camera keeps pace with the dart";
    // A removed segment keeps its slot in listPath and its reference reads null, so pathIndex goes
    // on counting from the start of the game.
    EXPECT_GT(m.pathIndex, 2u) << "the oldest segments were removed";
    EXPECT_EQ(m.listPath[0].Get(), nullptr);
    std::vector<SceneObject*> segments = Segments(m);
    EXPECT_LE(int(segments.size()), m.totalPathOnScene);
    for (SceneObject* s : segments) {
        EXPECT_GT(s->transform().position().x, cameraX - 26) << "none lingers far behind: one removal a half second";
        EXPECT_EQ(MainColour(*s), colour) << "one colour for the whole game";
    }
    float last = segments.back()->transform().position().x;
    EXPECT_GT(last, cameraX + m.xSize) << "the corridor reaches on ahead";
}

TEST(Wavytrip, HoldingLiftsTheDartAndReleasingLetsItSink) {
    Wavytrip game;
    game.Start();
    game.ClearWay();
    PlayerControllerWavy& dart = game.dart();
    // No touch: down at 45 degrees, right at its speed.
    Vec3 from = game.dartAt();
    // At speed 10, a fifth of a second takes the dart 2 units right and 2 down. The equal parts
    // give the 45 degrees, read as 315 because the angle is counted from 0 to 360.
    game.harness.RunSeconds(0.2);
    Vec3 moved = game.dartAt() - from;
    EXPECT_NEAR(moved.x, 2, 0.2f);
    EXPECT_NEAR(moved.y, -2, 0.2f);
    EXPECT_NEAR(engine::EulerAngles(dart.transform().rotation()).z, 315, 0.5) << "pointing down its path";
    // Held from rest, the lift reaches the sinking speed after a quarter second and the
    // dart flies level; held on, it climbs at up to 15 units a second.
    game.harness.Press(540, 900);
    game.harness.RunSeconds(0.25);
    EXPECT_NEAR(dart.upSpeed, dart.speed, 0.7f);
    // The lift grows by 40 a second, so 0.75 s of holding would give 30; the value has to stop at
    // the limit of 25 instead.
    game.harness.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(dart.upSpeed, dart.speedLimited);
    from = game.dartAt();
    game.harness.RunSeconds(0.1);
    // Lift 25 less sinking speed 10 leaves 15 units a second upward, which is 1.5 in a tenth of a
    // second. With 10 units a second forward, the slope is atan(15 / 10), or 56.3 degrees.
    EXPECT_NEAR(game.dartAt().y - from.y, 1.5f, 0.05f);
    EXPECT_NEAR(engine::EulerAngles(dart.transform().rotation()).z, 56.3, 0.5) << "pointing up its path";
    // Released, the lift drains at speedFactor a second down to nothing.
    game.harness.Release();
    // The lift has already begun to drain when Release returns, so the next check measures from
    // this reading and not from the limit.
    float released = dart.upSpeed;
    EXPECT_LT(released, dart.speedLimited);
    game.harness.RunSeconds(0.25);
    // A quarter second at 40 a second takes off 10.
    EXPECT_NEAR(dart.upSpeed, released - 10, 0.01f);
    // Less than 15 is left, and half a second could drain 20, so this also checks that the lift
    // stops at zero and does not go negative.
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(dart.upSpeed, 0);
}

TEST(Wavytrip, SpaceStartsTheGameAndHeldLiftsTheDart) {
    Wavytrip game;
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(3);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing) << "Space taps the start panel";
    game.ClearWay();
    // PushKey leaves the key down until it is pushed up again, unlike the PressKey above, which
    // stands for a tap. Half a second of holding gives a lift of about 20, twice the sinking
    // speed.
    game.harness.input().PushKey(engine::Key::Space, true);
    game.harness.RunSeconds(0.5);
    EXPECT_GT(game.dart().upSpeed, game.dart().speed) << "Space held is a held finger";
    game.harness.input().PushKey(engine::Key::Space, false);
}

TEST(Wavytrip, CleanPassesBuildAComboAndAnEdgeResetsIt) {
    Wavytrip game;
    // A stored best of 3 is more than the first ring's 2 points and less than the final 12, so the
    // run has to pass it and write a new one.
    engine::Prefs::SetInt("HIGHSCOREWavy", 3);
    ScoreManagerWavy::Instance->Reset();
    game.Start();
    game.ClearWay();
    game.FlyLevel();
    struct Pass {
        float height;  // of the ring's centre above the dart
        int points, combo;
    };
    // Through the middle: combo + 1 points; at the rim: 1 point and the combo gone.
    for (Pass p : {Pass{0, 2, 1}, Pass{0.3f, 3, 2}, Pass{-0.4f, 4, 3}, Pass{1.5f, 1, 0}, Pass{0, 2, 1}}) {
        int before = game.score();
        SceneObject* ring = game.RingAhead(2, p.height);
        // The ring destroys itself once scored. The reference then turns false, where the plain
        // pointer would be left dangling.
        engine::Ref<SceneObject> watch = ring;
        // The ring is reached after about 0.2 s; the rest is margin, still short enough to read
        // the score and combo before the next ring is placed.
        game.harness.RunSeconds(0.45);
        EXPECT_EQ(game.score() - before, p.points) << "ring at " << p.height;
        EXPECT_EQ(game.manager().combo, p.combo) << "ring at " << p.height;
        // The combo text follows the manager's state, so it gets one more frame before it is read.
        game.harness.RunFrames(1);
        engine::Text& shown = *UIManagerWavy::Instance->comboText;
        EXPECT_EQ(shown.sceneObject().activeSelf(), p.combo > 0) << "ring at " << p.height;
        // A combo of 1 shows the text object, but its wording is checked from 2 upward, where the
        // multiplier appears.
        if (p.combo > 1) {
            EXPECT_EQ(shown.text(), "PERFECT x" + std::to_string(p.combo));
        }
        game.harness.RunSeconds(0.2);
        EXPECT_FALSE(watch) << "a scored ring shrinks away";
    }
    // The five passes add up: 2 + 3 + 4 + 1 + 2.
    EXPECT_EQ(game.score(), 12);
    EXPECT_EQ(engine::Prefs::GetInt("HIGHSCOREWavy"), 12) << "the best is kept under the game's key";
    EXPECT_TRUE(engine::SceneObject::Find("ScoreParticle(Clone)") == nullptr) << "the flashes are gone too";
}

TEST(Wavytrip, ARingFlownPastForgetsTheCombo) {
    Wavytrip game;
    game.Start();
    game.ClearWay();
    game.FlyLevel();
    game.manager().combo = 3;
    // Far above the dart: it goes by untouched and stays full size.
    game.RingAhead(1, 5);
    // The dart is now about 1 unit past the ring, yet the combo still stands: passing does not
    // clear it by itself, the periodic upkeep does. The next wait is longer than the half second
    // between upkeep runs, so one falls within it.
    game.harness.RunSeconds(0.2);
    EXPECT_EQ(game.manager().combo, 3);
    game.harness.RunSeconds(0.55);
    EXPECT_EQ(game.manager().combo, 0) << "at the next upkeep run";
}

TEST(Wavytrip, GoldAddsACoinUnderTheGamesKeyWithABurst) {
    Wavytrip game;
    game.Start();
    game.ClearWay();
    game.FlyLevel();
    engine::Instantiate(game.manager().gold, game.dartAt() + Vec3(2, 0, 0));
    SceneObject* burst = nullptr;
    // Stepping by single frames finds the burst in the frame it appears, so the wait of 1.05 s
    // below starts from its birth. The gold is due after about 12 of these frames at 60 a second;
    // the limit of 30 ends the search if it is missed.
    for (int frame = 0; frame < 30 && !burst; ++frame) {
        game.harness.RunFrames(1);
        burst = SceneObject::Find("HitGold(Clone)");
    }
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINSWavy"), 1);
    EXPECT_TRUE(SceneObject::FindObjectsWithTag("Gold").empty());
    game.harness.RunSeconds(1.05);
    EXPECT_EQ(SceneObject::Find("HitGold(Clone)"), nullptr) << "gone after a second";
}

// The ways a flight ends: into the floor, into the ceiling, into a heap of obstacles.
TEST(Wavytrip, EveryDeathEndsTheGameOnceWithOneInterstitial) {
    enum class Path { Floor, Ceiling, Heap };
    for (Path path : {Path::Floor, Path::Ceiling, Path::Heap}) {
        SCOPED_TRACE(int(path));
        Wavytrip game;
        // GameCount is static and carries over from one game to the next, so it is compared with
        // its value before this flight and not with a fixed number.
        int count = GameManagerWavy::GameCount;
        int deaths = 0, overs = 0;
        // These events are static and outlive the game, while the handlers hold references to this
        // pass's counters. Both must be removed before the counters go out of scope, or the next
        // pass would call into dead variables.
        auto died = PlayerControllerWavy::PlayerDied.Add([&] { ++deaths; });
        auto states = GameManagerWavy::GameStateChanged.Add([&](GameState now, GameState) {
            if (now == GameState::GameOver) ++overs;
        });
        game.Start();
        if (path == Path::Ceiling) game.harness.Press(540, 900);
        if (path == Path::Heap) {
            game.FlyLevel();
            // Four boxes set close together, each 0.3 farther and 0.2 higher than the last, give
            // the dart several obstacles to touch at nearly the same time. The death must still be
            // reported once.
            for (int i = 0; i < 4; ++i) {
                SceneObject* block = engine::CreateObject("Heap");
                block->tag = "Obstacle";
                block->transform().SetPosition(game.dartAt() + Vec3(1.5f + 0.3f * float(i), 0.2f * float(i), 0));
                engine::physics3d::AddBox(*block, {});
            }
        }
        // Cleared after the start, so that the ad lines counted below belong to this game's end.
        engine::Log::Clear();
        game.harness.RunSeconds(2.5);
        if (path == Path::Ceiling) game.harness.Release();
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(overs, 1);
        EXPECT_EQ(game.manager().gameState(), GameState::GameOver);
        EXPECT_EQ(GameManagerWavy::GameCount, count) << "this game never counts its games";
        EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner at game over";
        // The dart is switched off and not destroyed: the manager can still reach it, but the
        // search by tag no longer finds it.
        EXPECT_FALSE(game.manager().player->activeSelf()) << "the dart is gone";
        EXPECT_EQ(SceneObject::FindObjectsWithTag("Player").size(), 0u);
        auto* ui = UIManagerWavy::Instance.Get();
        EXPECT_TRUE(ui->menuButtons->activeInHierarchy());
        EXPECT_EQ(ui->finalScore->text(), std::to_string(game.score()));
        PlayerControllerWavy::PlayerDied.Remove(died);
        GameManagerWavy::GameStateChanged.Remove(states);
    }
}

TEST(Wavytrip, TheDeathBurstTakesTheDartsColourOnce) {
    Wavytrip game;
    game.Start();
    // With no touch the dart sinks at 10 units a second and meets the floor well within this time.
    game.harness.RunSeconds(1.2);
    ASSERT_EQ(game.manager().gameState(), GameState::GameOver);
    SceneObject* burst = SceneObject::Find("PlayerDie(Clone)");
    ASSERT_NE(burst, nullptr);
    // The colour can be read after the death because the dart object still exists, merely
    // inactive.
    EXPECT_EQ(burst->GetComponent<engine::ParticleSystem>()->main.startColor, game.dart().DartColor());
    game.harness.RunSeconds(2.1);
    EXPECT_EQ(SceneObject::Find("PlayerDie(Clone)"), nullptr);
}

TEST(Wavytrip, TheEndButtonEndsTheGameAndAnObstacleAfterItChangesNothing) {
    Wavytrip game;
    game.Start();
    int deaths = 0;
    auto died = PlayerControllerWavy::PlayerDied.Add([&] { ++deaths; });
    // Ending by the button goes to GameOver without passing through a death, so the counter has to
    // stay at 0.
    ASSERT_TRUE(game.harness.Click("EndGameButton"));
    game.harness.RunFrames(1);
    EXPECT_EQ(game.manager().gameState(), GameState::GameOver);
    EXPECT_FALSE(UIManagerWavy::Instance->endGameButton->activeSelf()) << "shown only during a flight";
    Vec3 at = game.dartAt();
    SceneObject* block = engine::CreateObject("Block");
    block->tag = "Obstacle";
    // The block lies right on the stopped dart, so a contact is certain to be tried, and it is the
    // finished game that must make it count for nothing.
    block->transform().SetPosition(at);
    engine::physics3d::AddBox(*block, {});
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(game.dartAt(), at) << "the dart stops with the game";
    PlayerControllerWavy::PlayerDied.Remove(died);
}

TEST(Wavytrip, RestartReloadsTheSceneReadyToStart) {
    Wavytrip game;
    game.Start();
    // The dart has to sink to the floor and the end screen has to come up before its button can be
    // clicked.
    game.harness.RunSeconds(2.2);
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunSeconds(0.4);
    EXPECT_EQ(game.manager().gameState(), GameState::Prepare);
    EXPECT_TRUE(game.dart().sceneObject().activeSelf());
    EXPECT_EQ(game.manager().combo, 0);
    EXPECT_EQ(game.score(), 0);
}

TEST(Wavytrip, TheChosenDartFliesTheNextRunWithItsTrailTinted) {
    Wavytrip game;
    // Exactly the price of the second dart is added, so the balance must come back to 0 after the
    // unlocking.
    CoinManagerWavy::Instance->AddCoins(Looks()[1].price);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), framework::kWavyTrip.characterScene);
    auto* row = SceneObject::Find("CharacterScroller")->GetComponent<CharacterScrollerWavy>();
    ASSERT_EQ(row->listCharacter.size(), Looks().size());
    // A drag of 310 to the left brings the next dart to the middle, number 1 counting from 0. The
    // second of waiting lets the row settle.
    game.harness.Swipe({700, 960}, {390, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_EQ(row->currentCharacter->characterSequenceNumber, 1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    game.harness.RunFrames(1);
    EXPECT_EQ(engine::Prefs::GetInt("BOLT"), 1);
    EXPECT_EQ(CoinManagerWavy::Instance->Coins, 0);
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunFrames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kGameScene);
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER"), 1);
    // Fetched here and not earlier, because the game scene has been left and loaded again, with a
    // new dart in it.
    PlayerControllerWavy& dart = game.dart();
    Shapes shapes = Shapes::Make();
    EXPECT_EQ(dart.dartRenderer->mesh(), LookMesh(shapes, Looks()[1].shape));
    EXPECT_EQ(dart.DartColor(), Looks()[1].color);
    EXPECT_EQ(dart.trailRenderer->material().GetColor("_TintColor"), Looks()[1].color);
}

TEST(Wavytrip, TheSharedCharacterKeyIsClampedToTheseDarts) {
    struct Case {
        int stored;
        size_t shown;
    };
    // The key is shared with games of longer catalogues, and a damaged store may hold anything.
    for (Case c : {Case{2, 2}, Case{9, Looks().size() - 1}, Case{-4, 0}}) {
        Wavytrip game;
        // The fixture has already opened the game scene, so the value is stored first and the
        // scene loaded again to make it read the key.
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", c.stored);
        ASSERT_TRUE(game.harness.Load(kGameScene));
        game.harness.RunFrames(2);
        EXPECT_EQ(game.dart().DartColor(), Looks()[c.shown].color) << "stored " << c.stored;
        // The selection scene reads the same key on its own, so it must arrive at the same dart: 9
        // becomes the last one and -4 the first.
        ASSERT_TRUE(game.harness.Load(std::string(framework::kWavyTrip.characterScene)));
        game.harness.RunFrames(2);
        auto* row = SceneObject::Find("CharacterScroller")->GetComponent<CharacterScrollerWavy>();
        EXPECT_EQ(size_t(row->currentCharacter->characterSequenceNumber), c.shown) << "stored " << c.stored;
    }
}

TEST(Wavytrip, BestScoreAndCoinsSurviveAnAppRestart) {
    Wavytrip game;
    game.Start();
    game.ClearWay();
    game.FlyLevel();
    // Ring and gold lie 2 and 5 units ahead, reached after about 0.2 s and 0.5 s, so one second
    // collects both. The single clean ring pays 2.
    game.RingAhead(2, 0);
    engine::Instantiate(game.manager().gold, game.dartAt() + Vec3(5, 0, 0));
    game.harness.RunSeconds(1);
    ASSERT_EQ(game.score(), 2);
    ASSERT_EQ(CoinManagerWavy::Instance->Coins, 1);
    game.harness.RestartApp();
    game.Open();
    EXPECT_EQ(ScoreManagerWavy::Instance->HighScore, 2);
    // The best and the coins come back from the store, while the score of the run starts from
    // zero.
    EXPECT_EQ(ScoreManagerWavy::Instance->Score, 0);
    EXPECT_EQ(CoinManagerWavy::Instance->Coins, 1);
    game.harness.RunFrames(1);
    EXPECT_EQ(UIManagerWavy::Instance->startBest->text(), "BEST 2");
    EXPECT_EQ(UIManagerWavy::Instance->coinText->text(), "1");
}

TEST(Wavytrip, TheBackKeyAndTheMenuButtonLeaveForTheLauncher) {
    for (bool button : {false, true}) {
        Wavytrip game;
        game.Start();
        if (button) {
            // The menu button belongs to the end screen, so the flight must finish first. The back
            // key is pressed in the middle of the flight.
            game.harness.RunSeconds(2.2);
            ASSERT_TRUE(game.harness.Click("HomeButton"));
        } else {
            game.harness.Back();
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << "button " << button;
        // The launcher has to be left with none of the game's managers in it, whichever way the
        // player went out.
        for (const char* name : {"ScoreManager", "CoinManager", "SoundManager", "AppInfo", "CharacterManagerWavy"})
            EXPECT_EQ(SceneObject::Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace games::wavytrip
