// Comet, headless: the real scene driven by clicks, drags and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics3d/Definitions.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/comet/CameraControllerShip.h"
#include "games/comet/ColorManager.h"
#include "games/comet/Framework.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/InputManagerShip.h"
#include "games/comet/PartOfRoadManager.h"
#include "games/comet/PlaneController.h"
#include "games/comet/PlayerControllerShip.h"
#include "games/comet/RoadManager.h"
#include "games/comet/Scene.h"
#include "games/comet/SetShaderForPartRoad.h"
#include "games/comet/TriggerLayers.h"
#include "shell/Scene.h"

namespace games::comet {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Both catalogues are needed because CometGame loads "Menu" before "Comet", and the tests that
// leave the game check that they land back in "Menu".
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Drives one harness through the launcher into the game. The constructor leaves the scene waiting
// for PLAY with a craft already built; Start() begins the run. The helpers that place things ahead
// measure from the craft and dereference it unchecked, so they may be called before or during a
// run but not after a crash, when craft() is null.
class CometGame {
public:
    engine::testing::Harness harness{RegisterForTest};

    CometGame() { OpenFromLauncher(); }
    // Through the launcher, so the ad service exists as in the app; ads load at once.
    void OpenFromLauncher() {
        // Set before the first load, and again whenever a test reopens the game after
        // RestartApp(), since this function is the one place that asks for immediate ads.
        engine::Services().ads().SetInterstitialBehaviour(engine::AdFill::Loads, 0);
        EXPECT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        EXPECT_TRUE(harness.Load("Comet"));
        harness.RunFrames(3);
    }
    // Looked up through Instance on each call rather than stored, because tests load the scene
    // again through the same CometGame.
    GameManagerShip& manager() { return *GameManagerShip::Instance.Get(); }
    RoadManager& road() { return *RoadManager::Instance.Get(); }
    // Null once the craft has crashed and been destroyed, so a test that goes on after a crash
    // must not use CraftPosition().
    PlayerControllerShip* craft() { return manager().playerControllership.Get(); }
    Vec3 CraftPosition() { return craft()->transform().position(); }
    // The ASSERT macros return from this helper only. A failure here marks the test as failed, but
    // the calling test carries on with its next line.
    void Start() {
        ASSERT_TRUE(harness.Click("PlayButton"));
        harness.RunFrames(2);
        ASSERT_EQ(manager().gameState(), GameState::Playing);
        ASSERT_NE(craft(), nullptr);
    }
    // Nothing in the way from now on: the obstacles go, every reused part gets a coin.
    void ClearWay() {
        manager().coinFrequency = 2;
        // The tag alone is too wide: a pass zone made by ZoneAhead("Enemy", ...) carries it too,
        // under the name "EnemyZone". The prefix "Enemy_" picks out the obstacles.
        for (auto* o : SceneObject::FindObjectsWithTag("Enemy"))
            if (o->name.rfind("Enemy_", 0) == 0) engine::DestroyNow(o);
    }
    // An obstacle from the road's own list, `ahead` units in front of the craft.
    SceneObject* ObstacleAhead(float ahead, float dx = 0, int kind = 1) {
        // Any part's holder will do, as it is used only for its list of templates. The copy is
        // placed in world space and is not attached to that part. `kind` indexes listEnemys
        // without a range check.
        auto* holder = road().GetComponentInChildren<PlaneController>();
        Vec3 at = CraftPosition() + Vec3(dx, 0, ahead);
        return engine::Instantiate(holder->listEnemys[size_t(kind)], at);
    }
    SceneObject* CoinAhead(float ahead) {
        auto* holder = road().GetComponentInChildren<PlaneController>();
        // The coin takes the craft's own x and y, so a craft that is not steered flies straight
        // into it.
        return engine::Instantiate(holder->coin, CraftPosition() + Vec3(0, 0, ahead));
    }
    // A bare trigger of this tag, `ahead` units in front of the craft.
    SceneObject* ZoneAhead(const char* tag, float ahead) {
        SceneObject* o = engine::CreateObject(std::string(tag) + "Zone");
        o->tag = tag;
        o->transform().SetPosition(CraftPosition() + Vec3(0, 0, ahead));
        // The trigger has a radius of 0.5, so its near edge lies half a unit closer than `ahead`:
        // a zone asked for at 3 begins at 2.5.
        engine::physics3d::AddSphere(*o, {.radius = 0.5f, .isTrigger = true});
        return o;
    }
    // Needs a run in progress. The second covers both the flight to the obstacle and the crash
    // itself, so less than a second has passed since the crash on return. Tests that want the
    // game-over panel, due one second after the crash, therefore run a further 1.1 seconds.
    void Crash() {
        ObstacleAhead(1.5f);
        harness.RunSeconds(1);
        ASSERT_EQ(manager().gameState(), GameState::GameOver);
    }
};

TEST(Comet, TheRoadIsLaidOutBareAtTheStartAndRecycledAheadOfTheCraft) {
    CometGame game;
    auto& road = game.road();
    auto parts = road.sceneObject().GetComponentsInChildren<PartOfRoadManager>();
    ASSERT_EQ(int(parts.size()), road.lenghtRoad);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->sceneObject().name, "partOfRoad_" + std::to_string(i));
        // Parts are ten units apart, starting behind the origin: part 0 is at -5, part 1 at 5,
        // part 6 at 55.
        EXPECT_FLOAT_EQ(parts[i]->transform().position().z, -5 + 10.0f * float(i));
        // Parts 0 to 5, at z = -5 to 45, hold nothing, which gives the craft an empty stretch to
        // begin in. From part 6 on, each holder has exactly one child.
        EXPECT_EQ(parts[i]->Holder()->transform().childCount(), i < 6 ? 0 : 1) << "part " << i;
    }
    // Obstacles keep half a unit from every wall at their centre.
    for (auto* o : SceneObject::FindObjectsWithTag("Enemy")) {
        if (o->name.rfind("Enemy_", 0) != 0 || o->name == "Enemy_2") continue;  // the pylon hangs centred
        Vec3 p = o->transform().localPosition();
        // The limit is half the width less the half unit of clearance: a width of 4 would allow
        // centres up to 1.5 either side. The 1e-4 absorbs float rounding.
        EXPECT_LE(std::abs(p.x), road.tunnelWidth / 2 - 0.5f + 1e-4f) << o->name;
        EXPECT_LE(std::abs(p.y), road.tunnelHeight / 2 - 0.5f + 1e-4f) << o->name;
    }
    // Coins stay in their band across the middle of the tunnel (bobbing a tenth above).
    for (int i = 0; i < 20; ++i) parts[0]->Holder()->CreateItem();
    game.harness.RunFrames(1);
    // Guards the loop below, which would pass without checking anything if no coins were found.
    ASSERT_GE(SceneObject::FindObjectsWithTag("Gold").size(), 20u);
    for (auto* coin : SceneObject::FindObjectsWithTag("Gold")) {
        EXPECT_EQ(coin->name, "Coin(Clone)object");
        Vec3 p = coin->transform().localPosition();
        EXPECT_LE(std::abs(p.x), 1.0f);
        EXPECT_GE(p.y, -0.2f);
        EXPECT_LE(p.y, 0.6f);
    }
    // The children are copied into a vector first, because destroying one changes the list being
    // walked. Part 0 is emptied so that the twenty coins made above are gone before the flight
    // begins.
    for (engine::Transform* coin : std::vector<engine::Transform*>(parts[0]->Holder()->transform().children()))
        engine::DestroyNow(&coin->sceneObject());
    game.Start();
    game.ClearWay();
    // Where the next part would be laid before any has been reused. After the flight, parts at or
    // beyond this mark are the ones that were moved ahead.
    float firstEnd = road.posBegin.z;
    game.harness.RunSeconds(12);
    float z = game.CraftPosition().z;
    ASSERT_GT(z, 60) << "the craft flew on";
    // Fetched again so that the count reflects the road after the flight: a part created or lost
    // on the way would show here.
    parts = road.sceneObject().GetComponentsInChildren<PartOfRoadManager>();
    ASSERT_EQ(int(parts.size()), road.lenghtRoad) << "parts are moved, never made";
    int reused = 0;
    for (auto* part : parts) {
        float pz = part->transform().position().z;
        EXPECT_GE(pz, z - 21) << "nothing stays far behind the craft";
        // Half a unit of slack keeps the first reused part on the right side of the mark, while
        // the original parts stand a whole part's length or so before it.
        if (pz >= firstEnd - 0.5f) {
            ++reused;
            EXPECT_EQ(part->Holder()->transform().childCount(), 1) << "a reused part carries an item";
        }
    }
    EXPECT_GT(reused, 3);
    // The end of the road advances 9.97 for each reused part, not 10. With four reused parts it
    // must lie 39.88 beyond firstEnd.
    EXPECT_NEAR(road.posBegin.z, firstEnd + 9.97f * float(reused), 1e-3f) << "reused parts overlap by 0.03";
}

TEST(Comet, ADragSteersTheCraftWithinTheTunnelAndAStillFingerDoesNot) {
    CometGame game;
    game.Start();
    game.ClearWay();
    auto& input = game.harness.input();
    // The finger goes down at x = 540 and then moves 8 pixels a frame for five frames, ending at
    // 580.
    game.harness.Press(540, 900);
    float x0 = game.CraftPosition().x;
    for (int i = 1; i <= 5; ++i) {
        input.PushTouchMove(0, {540.0f + 8 * float(i), 900});
        game.harness.RunFrames(1);
    }
    float x1 = game.CraftPosition().x;
    EXPECT_GT(x1, x0 + 0.1f) << "a drag to the right moves it right";
    // The finger now rests 40 pixels from where it was pressed and no move events arrive. Steering
    // by distance from the press would keep the craft moving; steering by motion since the last
    // frame leaves it exactly where it was.
    game.harness.RunFrames(10);
    EXPECT_FLOAT_EQ(game.CraftPosition().x, x1) << "a finger held still gives no sideways motion";
    // Sixty more steps take the finger from 580 to 1068, far enough to push the craft against the
    // wall so that the limit, and not the drag, decides its position.
    for (int i = 1; i <= 60; ++i) {
        input.PushTouchMove(0, {588.0f + 8 * float(i), 900});
        game.harness.RunFrames(1);
    }
    game.harness.Release();
    auto* craft = game.craft();
    EXPECT_FLOAT_EQ(game.CraftPosition().x, game.road().tunnelWidth / 2 - craft->sizeX / 2)
        << "stopped by the wall, measured with its own size";
    // Without this the wall check could pass with a size of zero, which would put the craft's
    // centre on the wall itself.
    EXPECT_GT(craft->sizeX, 0.5f);
    EXPECT_EQ(InputManagerShip::Instance->touchX, 0) << "released";
}

TEST(Comet, TheArrowKeysDragTheCraftSideways) {
    CometGame game;
    game.Start();
    game.ClearWay();
    float x0 = game.CraftPosition().x;
    // The key stays down until the matching false is pushed, so the craft is dragged for the whole
    // half second.
    game.harness.input().PushKey(engine::Key::Left, true);
    game.harness.RunSeconds(0.5);
    game.harness.input().PushKey(engine::Key::Left, false);
    game.harness.RunFrames(2);
    EXPECT_LT(game.CraftPosition().x, x0 - 0.3f);
}

TEST(Comet, SpaceStartsTheGameAndReturnRestartsIt) {
    CometGame game;
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(3);
    ASSERT_EQ(game.manager().gameState(), GameState::Playing) << "Space taps PLAY";
    game.Crash();
    game.harness.RunSeconds(1.1);
    // The game-over interstitial covers the screen until closed.
    ASSERT_TRUE(engine::Services().ads().InterstitialShowing());
    // The rectangle gives a corner and a size, so half the size is added to reach the middle of
    // the close button. The ad has to be closed before Return is pressed.
    engine::AdRect close = engine::Services().ads().InterstitialCloseButtonRect();
    game.harness.Tap(close.x + close.width / 2, close.y + close.height / 2);
    game.harness.PressKey(engine::Key::Return);
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(game.manager().gameState(), GameState::Playing) << "Return taps RESTART; the new run starts by itself";
    EXPECT_EQ(ScoreManagerShip::Instance->Score, 0);
}

TEST(Comet, AnObstacleEndsTheGameOnceAndShowsTheGameOverPanelWithAnInterstitial) {
    CometGame game;
    game.Start();
    // GameCount is static and may already have counted other runs, so the test compares against
    // its value now rather than against a fixed number.
    int before = GameManagerShip::GameCount;
    int died = 0;
    // PlayerDied is shared by all tests and the handler holds a reference to a local variable, so
    // it must be removed before this test returns.
    auto token = PlayerControllerShip::PlayerDied.Add([&] { ++died; });
    // Two obstacles met at once, and the UI's end control after: one end.
    game.ObstacleAhead(1.5f, -0.3f);
    game.ObstacleAhead(1.5f, 0.3f);
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(game.manager().gameState(), GameState::GameOver);
    EXPECT_EQ(game.craft(), nullptr) << "the craft is destroyed after the crash";
    // The game is already over here, so this call must leave GameCount at a single step above
    // `before`.
    game.manager().GameOver();
    EXPECT_EQ(GameManagerShip::GameCount, before + 1);
    PlayerControllerShip::PlayerDied.Remove(token);
    // Cleared so that the count of "AdsOk" below covers only what is logged from here on.
    engine::Log::Clear();
    // The crash fell somewhere in the first half second. One second into the run the panel is
    // therefore not yet due, and at one and a half seconds it must be there.
    game.harness.RunSeconds(0.5);
    EXPECT_FALSE(engine::SceneObject::Find("RestartButton")) << "the panel comes one second after the crash";
    game.harness.RunSeconds(0.5);
    EXPECT_TRUE(engine::SceneObject::Find("RestartButton"));
    EXPECT_EQ(engine::Log::Count("AdsOk"), 1) << "ShowBanner shows the loaded interstitial";
}

TEST(Comet, CoinsAreWorthTenAndSpeedItemsAreTaken) {
    CometGame game;
    game.Start();
    game.ClearWay();
    SceneObject* coin = game.CoinAhead(2);
    // A Ref reads as null once its object is destroyed, whereas a plain pointer would be left
    // dangling. That is how the test sees that the coin and the item were taken.
    engine::Ref<SceneObject> item = game.ZoneAhead("ItemSpeedUp", 3);
    engine::Ref<SceneObject> coinRef = coin;
    game.harness.RunSeconds(1.5);
    EXPECT_EQ(coinRef.Get(), nullptr);
    EXPECT_EQ(item.Get(), nullptr);
    EXPECT_EQ(CoinManagerShip::Instance->Coins, 10);
    // The total is already in the preferences while the run is still going, without waiting for
    // the game to end.
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_COINSShip"), 10);
}

TEST(Comet, ScoreAndSpeedFollowTheirModes) {
    struct Case {
        ScoreMode score;
        AccelerationMode accel;
    };
    for (Case c : {Case{ScoreMode::Distance, AccelerationMode::Distance},
                   Case{ScoreMode::Obstacle, AccelerationMode::Obstacle}}) {
        SCOPED_TRACE(::testing::Message() << "score mode " << int(c.score) << ", accel mode " << int(c.accel));
        CometGame game;
        auto& m = game.manager();
        // The modes are set while the game still waits for PLAY, so that the whole run is scored
        // and accelerated in one mode.
        m._scoreMode = c.score;
        m._accelMode = c.accel;
        game.Start();
        game.ClearWay();
        float z0 = game.CraftPosition().z;
        // Two pass zones in the way.
        game.ZoneAhead("Enemy", 3);
        game.ZoneAhead("Enemy", 6);
        game.harness.RunSeconds(2.5);
        // Measured from z0, taken just after the start, so the few frames flown before that are
        // among the things the tolerances below allow for.
        float flown = game.CraftPosition().z - z0;
        int score = ScoreManagerShip::Instance->Score;
        float speed = game.craft()->speed;
        if (c.score == ScoreMode::Distance) {
            EXPECT_NEAR(score, flown, 1.5f) << "a point per unit";
            // Speed grows in proportion to the distance flown, up to the maximum. The two pass
            // zones are in the way in this mode too, and must not add to the score.
            EXPECT_NEAR(speed, std::min(m.maxMoveSpeed, m.minMoveSpeed + flown * m.accelIndex), 0.15f);
        } else {
            EXPECT_EQ(score, 2) << "only the pass zones count";
            // Two zones passed give exactly two steps of accelIndex, whatever the distance, hence
            // the much tighter tolerance.
            EXPECT_NEAR(speed, m.minMoveSpeed + 2 * m.accelIndex, 1e-4f);
        }
        // The way is clear, so the craft survives long enough for the distance mode to reach its
        // top speed.
        game.harness.RunSeconds(10);
        if (c.accel == AccelerationMode::Distance) {
            EXPECT_FLOAT_EQ(game.craft()->speed, m.maxMoveSpeed) << "capped";
        }
    }
}

TEST(Comet, ARestartStartsTheGameByItselfButAVisitFromTheLauncherWaits) {
    CometGame game;
    game.harness.RunSeconds(2);
    EXPECT_EQ(game.manager().gameState(), GameState::Prepare) << "the first load waits for PLAY";
    game.Start();
    game.Crash();
    game.harness.RunSeconds(1.1);
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(game.manager().gameState(), GameState::Playing) << "the restart skips the start panel";
    EXPECT_EQ(ScoreManagerShip::Instance->Score, 0) << "a fresh run";
    EXPECT_NE(game.craft(), nullptr);
    // A restart asked for just before leaving for the launcher.
    game.Crash();
    game.harness.RunSeconds(1.1);
    ASSERT_TRUE(game.harness.Click("RestartButton"));
    // Back follows the click directly, with no frames run in between by the test. Leaving must win
    // over the restart, and the wish to start by itself must not be carried into the next visit.
    game.harness.Back();
    game.harness.RunSeconds(0.5);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    ASSERT_TRUE(game.harness.Load("Comet"));
    game.harness.RunSeconds(1);
    EXPECT_EQ(game.manager().gameState(), GameState::Prepare) << "the next visit waits for PLAY";
}

TEST(Comet, TheBestScoreAndCoinsSurviveAnAppRestart) {
    int best = 0;
    {
        CometGame game;
        game.Start();
        game.ClearWay();
        game.CoinAhead(2);
        game.harness.RunSeconds(3);
        game.Crash();
        best = ScoreManagerShip::Instance->HighScore;
        // A best score well above zero makes the comparison after the restart meaningful, since a
        // lost value could otherwise look like a kept one.
        ASSERT_GT(best, 5);
        // RestartApp() does not reopen the game, so OpenFromLauncher() is called again. The
        // managers are then fetched anew through Instance, and what they show has to come from
        // storage.
        game.harness.RestartApp();
        game.OpenFromLauncher();
        EXPECT_EQ(ScoreManagerShip::Instance->HighScore, best);
        EXPECT_EQ(ScoreManagerShip::Instance->Score, 0);
        EXPECT_EQ(CoinManagerShip::Instance->Coins, 10);
    }
}

TEST(Comet, EveryStoredCharacterBuildsACraft) {
    struct Case {
        int stored;
        const char* craft;
    };
    // Stored values out of range are clamped: 99 gives the last of the four craft, Pulsar, and -3
    // gives the first. CreateNewCharacter() behaves differently, as the end of the test shows: an
    // index of 7 gives the first craft, not the last.
    for (Case c : {Case{0, "Comet(Clone)"}, Case{2, "Quasar(Clone)"}, Case{99, "Pulsar(Clone)"},
                   Case{-3, "Comet(Clone)"}}) {
        CometGame game;
        // The constructor has already opened the scene with the old value, so the scene is loaded
        // a second time to build the stored craft.
        engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", c.stored);
        ASSERT_TRUE(game.harness.Load("Comet"));
        game.harness.RunFrames(3);
        ASSERT_NE(game.craft(), nullptr) << "stored " << c.stored;
        EXPECT_EQ(game.craft()->sceneObject().name, c.craft) << "stored " << c.stored;
    }
    // An index past the catalogue from elsewhere makes the first craft, not none.
    CometGame game;
    game.manager().CreateNewCharacter(7);
    game.harness.RunFrames(2);
    ASSERT_NE(game.craft(), nullptr);
    EXPECT_EQ(game.craft()->sceneObject().name, "Comet(Clone)");
}

TEST(Comet, TheTrailAndTheCrashBurstTakeTheCraftsColour) {
    CometGame game;
    engine::Prefs::SetInt("HYPERKIT_CURRENT_CHARACTER", 1);
    ASSERT_TRUE(game.harness.Load("Comet"));
    game.harness.RunFrames(4);
    engine::Color c = game.craft()->GetComponent<CharacterShip>()->charColor;
    auto* trail = game.craft()->sceneObject().GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    // The trail keeps one colour along its length and only its opacity changes, from 0.7 at the
    // craft to nothing at the far end.
    EXPECT_EQ(trail->startColor, engine::Color(c.r, c.g, c.b, 0.7f));
    EXPECT_EQ(trail->endColor, engine::Color(c.r, c.g, c.b, 0));
    // The burst is found by its own tag rather than through the craft, and takes the same colour
    // at full opacity.
    auto* burst = SceneObject::FindWithTag("ParticleSystem")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(burst->main.startColor, engine::Color(c.r, c.g, c.b, 1));
}

TEST(Comet, TheShipPanelUnlocksAndSelectsACraftThatTheCameraThenFollows) {
    CometGame game;
    CoinManagerShip::Instance->AddCoins(40);
    ASSERT_TRUE(game.harness.Click("CharacterSelectBtn"));
    game.harness.RunFrames(3);
    SceneObject* panel = SceneObject::Find("CharacterSelectionUI");
    // The pointer is kept because the panel is checked again after it has been switched off.
    ASSERT_TRUE(panel && panel->activeSelf());
    EXPECT_FALSE(SceneObject::Find("MainCanvas")) << "the main canvas gives way";
    auto* ring = CharacterScrollerShip::Instance.Get();
    ASSERT_EQ(ring->listCharacter.size(), 4u);
    // A swipe of 140 pixels to the left turns the ring from the first craft to the second. The
    // second that follows lets it come to rest before currentCharacter is read.
    game.harness.Swipe({700, 960}, {560, 960}, 0.2);
    game.harness.RunSeconds(1);
    ASSERT_EQ(ring->currentCharacter->characterSequenceNumber, 1);
    ASSERT_TRUE(game.harness.Click("UnlockButton"));
    ASSERT_TRUE(game.harness.Click("SelectButon"));
    game.harness.RunFrames(3);
    // Two separate entries are written: the index of the selected craft, and a mark under the
    // craft's own name that it is unlocked.
    EXPECT_EQ(engine::Prefs::GetInt("HYPERKIT_CURRENT_CHARACTER"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("NOVA"), 1);
    EXPECT_FALSE(panel->activeSelf()) << "selecting closes the panel";
    ASSERT_NE(game.craft(), nullptr);
    EXPECT_EQ(game.craft()->sceneObject().name, "Nova(Clone)");
    EXPECT_EQ(SceneObject::FindObjectsWithTag("Player").size(), 1u) << "one craft; the ring's are put away";
    auto* camera = CameraControllerShip::Instance.Get();
    // Selecting replaces the craft object, so the camera must be pointed at the new one; the
    // flight below shows that it keeps its original distance from it.
    EXPECT_EQ(camera->playerTransform.Get(), &game.craft()->sceneObject());
    game.Start();
    game.harness.RunSeconds(1);
    EXPECT_NEAR(camera->transform().position().z - game.CraftPosition().z, camera->originalDistance.z, 0.05f)
        << "the camera follows the new craft";
}

TEST(Comet, TheFogAndTheMarkedMaterialsTakeTheRunsColours) {
    CometGame game;
    auto* colours = ColorManager::Instance.Get();
    ASSERT_TRUE(colours);
    engine::Color fog = engine::RenderSettings::fogColor;
    EXPECT_NE(std::find(colours->listColor.begin(), colours->listColor.end(), fog), colours->listColor.end());
    // What a material must show depends on its mode: the fog's colour, its own default, or any
    // colour from the list. Colours are compared exactly because they are taken over unblended.
    for (const ObjectColorData& entry : colours->ColorDataList) {
        engine::Color shown = entry.material->color();
        bool inList = std::find(colours->listColor.begin(), colours->listColor.end(), shown) != colours->listColor.end();
        switch (entry.colorMode) {
            case ColorMode::BaseOnFog: EXPECT_EQ(shown, fog); break;
            case ColorMode::UseDefault: EXPECT_EQ(shown, entry.defaultColor); break;
            case ColorMode::Random: EXPECT_TRUE(inList); break;
        }
    }
}

TEST(Comet, TheBackKeyAndTheMenuButtonLeaveForTheLauncher) {
    for (bool button : {false, true}) {
        // A new game for each way out, since the first pass ends in the launcher.
        CometGame game;
        if (button) ASSERT_TRUE(game.harness.Click("HomeButton"));
        else game.harness.Back();
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << "button " << button;
        for (const char* name : {"ScoreManagerShip", "CoinManagerShip", "SoundManagerShip", "CharacterManagerShip"})
            EXPECT_EQ(SceneObject::Find(name), nullptr) << name;
    }
}

// Every bent material (walls, obstacles, coins) shows the bend of the frame it is drawn
// in, though its many users hand it on once a frame between them.
TEST(Comet, EveryBentMaterialTakesEachFramesBend) {
    CometGame game;
    game.Start();
    // Puts a coin on the road so that its material is among those checked. ClearWay() is not
    // called, which leaves the obstacles in as well.
    game.CoinAhead(8);
    for (int frame = 0; frame < 4; ++frame) {
        game.harness.RunFrames(1);
        // Both values are read after the frame has run. The craft moves on each frame, so a
        // material still holding the previous frame's _BendFromZ would fail the exact comparison.
        engine::Vec4 offset = game.road().OffsetVector();
        float from = game.CraftPosition().z;
        int checked = 0;
        for (auto* part : engine::FindObjectsOfType<SetShaderForPartRoad>())
            for (const engine::MaterialRef& m : part->meshRenderer->sharedMaterials()) {
                EXPECT_EQ(m->GetVector("_OffSetV"), offset) << m->name << ", frame " << frame;
                EXPECT_EQ(m->GetFloat("_BendFromZ"), from) << m->name << ", frame " << frame;
                ++checked;
            }
        // Counts visits, not distinct materials, as shared ones are met once per user. It guards
        // against the loops finding nothing and the test passing empty.
        EXPECT_GT(checked, 20);
    }
}

// Pass zones and coins meet the craft only (their pairs with each other and with the
// obstacles cost a penetration test a step and told nothing); the world outlives the
// scene, so every layer meets again once the tunnel is gone.
TEST(Comet, PassZonesAndCoinsMeetOnlyTheCraftWhileTheTunnelIsUp) {
    CometGame game;
    game.Start();
    game.ClearWay();
    SceneObject* coin = game.CoinAhead(2);
    SceneObject* obstacle = game.ObstacleAhead(5);  // its pass zone holds the coin
    EXPECT_EQ(obstacle->layer, kObstacleLayer);
    EXPECT_EQ(coin->layer, kCraftTriggerLayer);
    // Read now, because the craft is destroyed in the crash further down while the layer number is
    // needed until the end.
    const int craft = game.craft()->sceneObject().layer;
    struct Case { int a, b; bool meet; } cases[] = {
        {kCraftTriggerLayer, kCraftTriggerLayer, false},
        {kCraftTriggerLayer, kObstacleLayer, false},
        {kCraftTriggerLayer, craft, true},
        {kObstacleLayer, craft, true},
    };
    // The engine reports whether a pair is ignored, the opposite of `meet`, hence the negation.
    for (auto [a, b, meet] : cases)
        EXPECT_EQ(engine::Physics::GetIgnoreLayerCollision(a, b), !meet) << "layers " << a << " and " << b;
    // The coin at 2 is reached before the obstacle at 5, so one flight shows both that the coin is
    // taken and that the crash still happens.
    game.harness.RunSeconds(2);
    EXPECT_EQ(CoinManagerShip::Instance->Coins, 10) << "the craft still takes the coin";
    EXPECT_EQ(game.manager().gameState(), GameState::GameOver) << "and still crashes into the obstacle";

    game.harness.Back();
    game.harness.RunFrames(2);
    // The ignored pairs belong to the physics world and not to the scene. The two that were
    // ignored above must read false again here, or they would stay switched off for whatever runs
    // next.
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    for (auto [a, b, meet] : cases)
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(a, b)) << "after the tunnel, layers " << a << " and " << b;
}

}  // namespace
}  // namespace games::comet
