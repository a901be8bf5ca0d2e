// The Rezir Odavu scene, headless: the real "SpaceOrbit" scene driven by taps and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/services/ServicesSystem.h"
#include "engine/services/ShareSheet.h"
#include "games/spaceorbit/AdManager.h"
#include "games/spaceorbit/AdmobPlugin.h"
#include "games/spaceorbit/Effects.h"
#include "games/spaceorbit/GameController.h"
#include "games/spaceorbit/LauncherController.h"
#include "games/spaceorbit/MissileController.h"
#include "games/spaceorbit/PlayerControllerOrbit.h"
#include "games/spaceorbit/Scene.h"
#include "games/spaceorbit/SharingSystem.h"
#include "games/spaceorbit/UserInputManager.h"
#include "shell/Scene.h"

namespace games::spaceorbit {
namespace {

using engine::Vec3;
using Ship = PlayerControllerOrbit;

// Both sets of scenes go into one catalogue, so a test can start at "Menu", or leave the game for
// it, without a second harness.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// A pixel on empty sky, clear of the MENU button and the 3D buttons.
constexpr float kSkyX = 900, kSkyY = 1000;

// The fixture each test builds for itself. Run one of the Open methods first: the accessors
// dereference what they find, so they need a loaded scene. They look the object up again on every
// call because a reload replaces the scene's objects, so a reference kept across a reload would
// point at the old ones.
class SpaceOrbitScene {
public:
    engine::testing::Harness harness{RegisterForTest};

    SpaceOrbitScene() { engine::Log::SetEcho(false); }

    // The launcher first, so the app's ad service is there as in the app.
    void OpenFromLauncher() {
        // The scene name and the 2 frames let the launcher start up before Open() replaces it;
        // tests that count ads through engine::Services() come this way.
        ASSERT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        Open();
    }
    // Opens the scene and waits until the coins are laid out.
    void Open() {
        ASSERT_TRUE(harness.Load(kSceneName));
        harness.RunSeconds(0.7);
        // Copied out while the launcher exists. StopLauncher() destroys the launcher, and
        // AddMissile() still has to work after that.
        missileTemplate = engine::FindObjectOfType<LauncherController>()->missile;
    }
    engine::Prefab missileTemplate;
    void OpenAtLevel(int level) {
        // The level must be stored before the load, since the scene takes its level from Prefs as
        // it starts.
        engine::Prefs::SetInt(kGameLevelKey, level);
        Open();
    }

    GameController& game() { return *GameController::instance.Get(); }
    Ship& ship() { return *engine::FindObjectOfType<Ship>(); }
    engine::SceneObject& shipObject() { return ship().sceneObject(); }
    // The vector is a snapshot of pointers, so a loop may destroy the coins it walks over without
    // disturbing the walk.
    std::vector<engine::SceneObject*> coins() { return engine::SceneObject::FindObjectsWithTag("Coin"); }
    std::vector<MissileController*> missiles() { return engine::FindObjectsOfType<MissileController>(); }
    // An empty Ref, or one whose object was destroyed, counts as not active instead of being
    // dereferenced.
    bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    bool ShipShown() {
        // One disabled renderer anywhere under the ship is enough to call it hidden. Only the
        // enabled flags are read, not whether the objects are active.
        for (auto* r : shipObject().GetComponentsInChildren<engine::Renderer>(true))
            if (!r->enabled()) return false;
        return true;
    }

    void TapSky() { harness.Tap(kSkyX, kSkyY); }
    // No missiles: for tests of the orbit and the coins alone.
    void StopLauncher() { engine::DestroyNow(&engine::FindObjectOfType<LauncherController>()->sceneObject()); }
    // A missile of the scene's template where the launcher would fire it.
    MissileController* AddMissile(Vec3 at) {
        // The missile has chosen its moveDirection by the time Instantiate returns, so a test can
        // read the aim without running a frame, or overwrite it to steer the missile.
        auto* o = engine::Instantiate(missileTemplate, at);
        return o->GetComponent<MissileController>();
    }
    // Screen pixels of a world point, as the main camera sees it.
    engine::Vec2 ScreenOf(Vec3 world) { return engine::Vec2(engine::Camera::main()->WorldToScreenPoint(world)); }
    // For buttons that are objects in the 3D world: the position is projected through the main
    // camera and tapped there. The object must already be in the scene and shown, so the end
    // panel's buttons need LoseWithScore() first. UI buttons such as "MenuButton" go through
    // harness.Click instead.
    void TapObject(const char* name) {
        engine::Vec2 at = ScreenOf(engine::SceneObject::Find(name)->transform().position());
        harness.Tap(at.x, at.y);
    }

    // Starts flying, then loses with `score` coins: a missile put on the ship.
    void LoseWithScore(int score) {
        // No coins to pick up on the way: the score is exactly `score`.
        for (auto* coin : coins()) engine::DestroyNow(coin);
        // A tap during flight would reverse the ship, so the tap is sent only if the game still
        // waits for its first one.
        if (!GameController::isGameStarted) TapSky();
        // Set after the tap and before the hit, because the score shown on the panel is the one
        // held when the missile strikes.
        GameController::totalGatheredCoin = score;
        AddMissile(shipObject().transform().position());
        harness.RunFrames(3);
        // An ASSERT in a helper leaves only the helper, so after a failure here the calling test
        // still runs its own checks.
        ASSERT_TRUE(GameController::isGameOver);
        // Just longer than the 0.75 s the finish panel waits before it appears.
        harness.RunSeconds(0.8);
        ASSERT_TRUE(Active(game().uiFinishPlane));
    }
};

// ---- the orbit and taps -----------------------------------------------------------------

TEST(SpaceOrbitShip, WaitsForTheFirstTapThenOrbitsFasterOnHigherLevels) {
    for (int level : {1, 3, 8}) {
        SpaceOrbitScene s;
        s.OpenAtLevel(level);
        s.StopLauncher();
        Vec3 start = s.shipObject().transform().position();
        EXPECT_NEAR(start.x, 0, 1e-4) << "level " << level;
        EXPECT_NEAR(start.y, Ship::orbitRadius, 1e-4);
        s.harness.RunSeconds(0.5);
        EXPECT_EQ(s.shipObject().transform().position(), start) << "still before the first tap";
        EXPECT_FALSE(GameController::isGameStarted);

        s.TapSky();
        EXPECT_TRUE(GameController::isGameStarted);
        EXPECT_EQ(Ship::dir, 1) << "the tap that starts does not reverse";
        s.harness.RunSeconds(1);
        // The angle grows with the flight clock times this factor, in half turns. At level 1 the
        // factor is 0.35, so a clock of 1.05 s gives 1.05 * 0.35 * pi, about 1.15 rad. At level 8
        // it is 0.7, about 2.31 rad.
        float k = Ship::rotationSpeed + float(level) / 20;
        float angle = Ship::rotationBaseTime * k * engine::Mathf::PI;
        Vec3 p = s.shipObject().transform().position();
        EXPECT_NEAR(std::hypot(p.x, p.y), Ship::orbitRadius, 1e-3) << "level " << level;
        // The angle is measured from the top of the orbit, so x takes the sine and y the cosine,
        // the reverse of the usual layout.
        EXPECT_NEAR(p.x, Ship::orbitRadius * std::sin(angle), 1e-3);
        EXPECT_NEAR(p.y, Ship::orbitRadius * std::cos(angle), 1e-3);
        // This sign test works only while the ship is within its first half turn. The fastest
        // case, level 8, has covered about 0.74 of one.
        EXPECT_GT(p.x, 0) << "clockwise from the top";
        // The clock has already advanced a little by the time TapSky() returns, so the expected
        // value lies slightly above the 1 s run afterwards.
        EXPECT_NEAR(Ship::rotationBaseTime, 1.05, 0.1);
    }
}

TEST(SpaceOrbitShip, EveryFurtherTapReversesButTapsCloserThanAFewFramesCountOnce) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.TapSky();
    s.harness.RunSeconds(0.5);
    float before = Ship::rotationBaseTime;
    s.TapSky();
    EXPECT_EQ(Ship::dir, -1);
    s.harness.RunSeconds(0.3);
    // rotationBaseTime is a position along the flight, not elapsed time: it runs backwards while
    // dir is -1.
    EXPECT_LT(Ship::rotationBaseTime, before) << "flying back";
    // A second press inside the 0.05 s rest is ignored.
    s.harness.RunSeconds(0.2);
    // The touches are pushed by hand to fix their spacing. Two frames at 60 a second are about
    // 0.033 s, inside the 0.05 s rest.
    s.harness.input().PushTouchDown(0, {kSkyX, kSkyY});
    s.harness.input().PushTouchUp(0);
    s.harness.RunFrames(2);
    s.harness.input().PushTouchDown(0, {kSkyX, kSkyY});
    s.harness.input().PushTouchUp(0);
    s.harness.RunFrames(2);
    // dir was -1 before the pair, so one reversal gives 1, while two, or none, would leave it at
    // -1.
    EXPECT_EQ(Ship::dir, 1) << "two presses 2 frames apart reverse once";
}

TEST(SpaceOrbitShip, NosePointsAlongTheFlightInBothSenses) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.TapSky();
    for (int sense : {1, -1}) {
        // The first pass already flies with dir 1 after the starting tap, so only the second pass
        // needs a tap to turn round.
        if (Ship::dir != sense) s.TapSky();
        s.harness.RunSeconds(0.4);
        Vec3 before = s.shipObject().transform().position();
        s.harness.RunFrames(1);
        engine::Transform& t = s.shipObject().transform();
        // The step between two neighbouring frames stands for the direction of flight. The ship
        // must be moving, or the vector would have no length to normalise.
        Vec3 motion = glm::normalize(t.position() - before);
        // The ship's art has its nose along local -X.
        Vec3 nose = -t.right();
        // A dot product above 0.99 allows about 8 degrees between nose and motion, which covers
        // the bend of the orbit within one frame.
        EXPECT_GT(glm::dot(motion, nose), 0.99f) << "sense " << sense;
    }
}

TEST(SpaceOrbitShip, SpaceKeyTapsAndTheMenuButtonLeavesForTheLauncher) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.harness.PressKey(engine::Key::Space);
    // A few frames give the key press time to reach the game as a tap.
    s.harness.RunFrames(4);
    EXPECT_TRUE(GameController::isGameStarted) << "Space is a tap";
    ASSERT_TRUE(s.harness.Click("MenuButton"));
    s.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST(SpaceOrbitShip, BackKeyLeavesForTheLauncher) {
    SpaceOrbitScene s;
    s.Open();
    s.harness.Back();
    s.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

// ---- coins and levels ----------------------------------------------------------------------

TEST(SpaceOrbitCoins, ThirtyCoinsCoverMostOfTheOrbitFromJustClockwiseOfTheTop) {
    SpaceOrbitScene s;
    s.Open();
    auto coins = s.coins();
    ASSERT_EQ(coins.size(), 30u);
    // The first, middle and last coin are enough to fix both the spacing and where the ring begins
    // and ends.
    for (int i : {1, 15, 30}) {
        engine::SceneObject* coin = engine::SceneObject::Find("Coin-" + std::to_string(i));
        ASSERT_NE(coin, nullptr) << i;
        // Each coin sits 19 / (30 * pi), about 0.2016 rad, after the one before. Coin 1 is
        // therefore 0.2016 rad past the top and coin 30 is at 6.05 rad, short of the full 6.28,
        // which leaves a gap at the ship's starting place.
        float angle = float(i) / ((30.0f / 19) * engine::Mathf::PI);
        Vec3 p = coin->transform().position();
        EXPECT_NEAR(p.x, Ship::orbitRadius * std::sin(angle), 1e-3) << "coin " << i;
        EXPECT_NEAR(p.y, Ship::orbitRadius * std::cos(angle), 1e-3) << "coin " << i;
        EXPECT_NEAR(p.z, 0.1f, 1e-4);
    }
    EXPECT_NEAR(1 / ((30.0f / 19) * engine::Mathf::PI), 0.2016f, 1e-4);
}

TEST(SpaceOrbitCoins, GatheringEveryCoinFinishesTheLevelAndTheNextIsFasterWithoutTheLogo) {
    SpaceOrbitScene s;
    s.Open();
    EXPECT_TRUE(s.Active(s.game().uiLogo)) << "level 1 shows the logo";
    EXPECT_EQ(s.game().uiLevelNumber->text, "LEVEL 1");
    // The default of -1 cannot pass for a skin, so the next check proves that opening level 1
    // stored one.
    int skin = engine::Prefs::GetInt(kPlayerImageIdKey, -1);
    ASSERT_GE(skin, 0);
    s.StopLauncher();
    s.TapSky();
    s.harness.RunSeconds(2);
    // Two seconds at level 1 cover about 2.2 rad, or some ten coins, so the bound of 3 leaves
    // plenty of room.
    EXPECT_GT(GameController::totalGatheredCoin, 3);
    // The sum is 30 only on the first level from a fresh start. The total carries over, so on
    // level 2 it would be 60.
    EXPECT_EQ(GameController::remainingCoins + GameController::totalGatheredCoin, 30);
    EXPECT_EQ(int(s.coins().size()), GameController::remainingCoins) << "gathered coins are gone";
    // A whole turn at level 1 takes 1 / 0.35 * 2 s.
    s.harness.RunSeconds(4.5);
    EXPECT_EQ(GameController::level, 2);
    EXPECT_EQ(engine::Prefs::GetInt(kGameLevelKey), 2);
    EXPECT_EQ(engine::Prefs::GetInt(kTotalGatheredCoinKey), 30);
    // The new level lays its coins out after a delay too, so this is the same wait as in Open().
    s.harness.RunSeconds(0.7);
    EXPECT_EQ(s.coins().size(), 30u) << "a fresh ring on the new level";
    EXPECT_EQ(GameController::remainingCoins, 30);
    EXPECT_EQ(GameController::totalGatheredCoin, 30) << "the score carries over";
    EXPECT_FALSE(GameController::isGameStarted);
    EXPECT_FALSE(s.Active(s.game().uiLogo)) << "later levels hide the logo";
    EXPECT_EQ(s.game().uiLevelNumber->text, "LEVEL 2");
    EXPECT_EQ(engine::Prefs::GetInt(kPlayerImageIdKey), skin) << "the skin is drawn only on level 1";
    // Each level adds 1/20 to the factor: 0.35 on level 1 becomes 0.4 on level 2.
    EXPECT_NEAR(Ship::SpeedFactor(), 0.4f, 1e-6);
}

TEST(SpaceOrbitCoins, QuittingMidGameResumesAtTheLevelWithTheTotalItBeganWith) {
    SpaceOrbitScene s;
    engine::Prefs::SetInt(kGameLevelKey, 3);
    engine::Prefs::SetInt(kTotalGatheredCoinKey, 61);
    s.Open();
    s.StopLauncher();
    s.TapSky();
    s.harness.RunSeconds(1.5);
    // The coins gathered so far raise only the total in memory. The stored total stays 61 until
    // the level is finished, and that is what the restarted app reads back.
    EXPECT_GT(GameController::totalGatheredCoin, 61);
    s.harness.RestartApp();
    s.Open();
    EXPECT_EQ(GameController::level, 3);
    EXPECT_EQ(GameController::totalGatheredCoin, 61);
    EXPECT_EQ(s.game().uiLevelNumber->text, "LEVEL 3");
}

// ---- missiles ------------------------------------------------------------------------------

TEST(SpaceOrbitLauncher, ReloadWaitShortensWithTheLevelDownToAFloor) {
    // The wait is 0.75 s less a twelfth of a second per level. Level 4 gives 0.417 s; level 5
    // would give 0.333 s, below the floor, so it and every later level wait 0.35 s.
    struct Case { int level; double delay; } cases[] = {{1, 0.75 - 1 / 12.0}, {4, 0.75 - 4 / 12.0}, {5, 0.35}, {12, 0.35}};
    for (auto c : cases) {
        SpaceOrbitScene s;
        s.OpenAtLevel(c.level);
        // No ship to hit and no coins to touch: the missiles only count the launcher's pace.
        engine::DestroyNow(&s.shipObject());
        for (auto* coin : s.coins()) engine::DestroyNow(coin);
        // Set directly because the ship is gone and the test needs no tap, only a launcher that is
        // free to fire.
        GameController::isGameStarted = true;
        // Frames at which a new missile appears.
        std::vector<int> fired;
        size_t alive = 0;
        // The 120 frames, 2 s, are a limit that ends the loop if the launcher never fires twice.
        // The longest wait tested is 0.667 s.
        for (int frame = 0; frame < 120 && fired.size() < 2; ++frame) {
            s.harness.RunFrames(1);
            size_t now = s.missiles().size();
            if (now > alive) fired.push_back(frame);
            // The count is followed downwards as well, so that once a missile has gone, the next
            // launch still shows as a rise.
            alive = now;
        }
        ASSERT_EQ(fired.size(), 2u) << "level " << c.level;
        double between = (fired[1] - fired[0]) * s.harness.runtime().VirtualFrameSeconds();
        // Launches are seen only at whole frames, so the gap may be off by a frame or so at either
        // end; 2.5 frames of tolerance absorb that.
        EXPECT_NEAR(between, c.delay, 2.5 / 60) << "level " << c.level;
    }
}

TEST(SpaceOrbitLauncher, FiresOnlyOnceTheGameHasStarted) {
    SpaceOrbitScene s;
    s.Open();
    s.harness.RunSeconds(2);
    EXPECT_TRUE(s.missiles().empty());
    s.TapSky();
    bool fired = false;
    // Thirty frames are half a second, less than the 0.667 s reload wait of level 1: the first
    // shot is expected sooner than a full reload after the tap.
    for (int frame = 0; frame < 30 && !fired; ++frame) {
        s.harness.RunFrames(1);
        for (auto* m : s.missiles()) fired = fired || m->sceneObject().name == "Missile";
    }
    EXPECT_TRUE(fired);
}

TEST(SpaceOrbitMissiles, StepPerFrameGrowsEveryFiveLevels) {
    // The step is 0.1 times one plus the whole number of fives in the level: 9 / 5 gives 1, so
    // 0.2, and 14 / 5 gives 2, so 0.3.
    struct Case { int level; float step; } cases[] = {{1, 0.1f}, {4, 0.1f}, {5, 0.2f}, {9, 0.2f}, {10, 0.3f}, {14, 0.3f}};
    for (auto c : cases) {
        SpaceOrbitScene s;
        s.OpenAtLevel(c.level);
        s.StopLauncher();
        for (auto* coin : s.coins()) engine::DestroyNow(coin);
        MissileController* m = s.AddMissile({0, -1, 0});
        m->moveDirection = {1, 0, 0};
        // The first frame is run before measuring, so that starting up is not counted as flight.
        s.harness.RunFrames(1);
        float x0 = m->transform().position().x;
        s.harness.RunFrames(5);
        // The step belongs to a frame, not to a second: five frames at level 5 must move the
        // missile by 1.0.
        EXPECT_NEAR(m->transform().position().x - x0, 5 * c.step, 1e-4) << "level " << c.level;
    }
}

TEST(SpaceOrbitMissiles, AimsNearTheShipsPredictedPlace) {
    SpaceOrbitScene s;
    s.Open();
    MissileController* m = s.AddMissile({0, 0, 0});
    Vec3 ship = s.shipObject().transform().position();
    Vec3 expected = ship + Vec3(m->positionPredictionX, m->positionPredictionY, 0);
    // moveDirection is not a unit vector here. From the origin it equals the aimed point itself,
    // the ship's place plus the prediction offset, so its length matters to the comparison.
    EXPECT_NEAR(glm::length(m->moveDirection - expected), 0, 1e-4);
    // Offsets of up to one orbit radius on each axis reach at most the corner of a square, the
    // radius times the square root of 2.
    EXPECT_LE(std::hypot(m->positionPredictionX, m->positionPredictionY), Ship::orbitRadius * std::sqrt(2.0f) + 1e-4);
}

TEST(SpaceOrbitMissiles, ATouchedCoinStaysAndTheMissileFliesOnForTwoSeconds) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.TapSky();
    // Coin 15 lies at about 3.02 rad, which the ship reaches only after some 2.75 s at level 1.
    // The ship therefore cannot have gathered it by the check at 1.8 s.
    engine::SceneObject* coin = engine::SceneObject::Find("Coin-15");
    // Slowed, so that 2 s of flight stay inside the play area.
    struct RestoreSpeed {
        float speed = MissileController::missileSpeed;
        // missileSpeed is static and would carry over into later tests. The destructor puts it
        // back however the test ends.
        ~RestoreSpeed() { MissileController::missileSpeed = speed; }
    } restore;
    MissileController::missileSpeed = 0.05f;
    // Starting 0.4 to the left, the missile touches the coin shortly after launch, so 2 s from the
    // touch falls between the checks at 1.8 s and 2.2 s.
    MissileController* m = s.AddMissile(coin->transform().position() + Vec3(-0.4f, 0, 0));
    m->moveDirection = {1, 0, 0};
    // The Ref turns empty when the object is destroyed, whereas the raw pointer m would be left
    // dangling.
    engine::Ref<engine::SceneObject> missile = &m->sceneObject();
    s.harness.RunSeconds(1.8);
    EXPECT_TRUE(missile) << "still flying";
    EXPECT_NE(engine::SceneObject::Find("Coin-15"), nullptr) << "the coin stays";
    s.harness.RunSeconds(0.4);
    EXPECT_FALSE(missile) << "gone 2 s after the coin";
}

TEST(SpaceOrbitMissiles, MissedMissilesAreClearedOnceTheyLeaveThePlayArea) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    // A coin on the way would start the 2 s countdown of a touched coin, and the missile could
    // then vanish for the wrong reason.
    for (auto* coin : s.coins()) engine::DestroyNow(coin);
    MissileController* m = s.AddMissile({0, -1, 0});
    m->moveDirection = {1, -1, 0};
    engine::Ref<engine::SceneObject> missile = &m->sceneObject();
    s.harness.RunSeconds(1.2);
    EXPECT_TRUE(missile) << "inside the area";
    s.harness.RunSeconds(0.6);
    EXPECT_FALSE(missile) << "9 units out it is gone";
}

TEST(SpaceOrbitMissiles, AHitEndsTheGameOnceAndResetsTheStoredLevelAndScore) {
    SpaceOrbitScene s;
    s.OpenFromLauncher();
    for (auto* coin : s.coins()) engine::DestroyNow(coin);
    s.TapSky();
    // The score and the stored level are moved off their reset values, so that the 0 and the 1
    // checked below can only come from the hit.
    GameController::totalGatheredCoin = 4;
    engine::Prefs::SetInt(kGameLevelKey, 2);
    engine::Log::Clear();
    // The service's counter may already be above zero after the launcher, so only the difference
    // is compared.
    int adsBefore = engine::Services().ads().interstitialsCreated();
    s.AddMissile(s.shipObject().transform().position());
    s.harness.RunFrames(3);
    EXPECT_TRUE(GameController::isGameOver);
    EXPECT_TRUE(GameController::isGameFinished);
    EXPECT_EQ(engine::Log::Count("Game Over..."), 1);
    EXPECT_NE(engine::SceneObject::Find("ExplosionFx"), nullptr);
    EXPECT_FALSE(s.ShipShown());
    EXPECT_EQ(engine::Prefs::GetInt(kGameLevelKey), 1);
    EXPECT_EQ(engine::Prefs::GetInt(kTotalGatheredCoinKey), 0);
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1) << "ShowBanner once at game over";
    EXPECT_FALSE(s.Active(s.game().uiFinishPlane)) << "the panel waits 0.75 s";
    Vec3 shipAt = s.shipObject().transform().position();
    s.harness.RunSeconds(0.8);
    EXPECT_TRUE(s.Active(s.game().uiFinishPlane));
    EXPECT_TRUE(s.Active(s.game().uiRestartBtn));
    EXPECT_TRUE(s.Active(s.game().uiLogo));
    EXPECT_EQ(s.shipObject().transform().position(), shipAt) << "the ship stops";
    // The panel still shows the score of the lost game although the stored total has been reset to
    // 0.
    EXPECT_EQ(s.game().uiYourScore->text, "4");
    // Later missiles no longer count.
    engine::Ref<engine::SceneObject> late = &s.AddMissile(shipAt)->sceneObject();
    s.harness.RunFrames(3);
    EXPECT_EQ(engine::Log::Count("Game Over..."), 1);
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1);
    EXPECT_FALSE(late) << "a missile touching anything after the end goes";
}

TEST(SpaceOrbitMissiles, AHitAfterTheLevelIsFinishedHasNoEffect) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.TapSky();
    // Finished but not over is the state of a completed level. The missile that hits is still
    // removed, but it must not turn the win into a loss.
    GameController::isGameFinished = true;
    s.AddMissile(s.shipObject().transform().position());
    s.harness.RunFrames(3);
    EXPECT_FALSE(GameController::isGameOver);
    EXPECT_FALSE(engine::Log::Contains("Game Over..."));
    EXPECT_TRUE(s.missiles().empty());
}

TEST(SpaceOrbitMissiles, TheLastCoinAndAHitInOneStepLoseTheGameRatherThanAdvance) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.TapSky();
    GameController::remainingCoins = 0;  // as if the last coin went in this step
    s.AddMissile(s.shipObject().transform().position());
    // Both flags are set before any frame runs, so the controller sees a lost game and an empty
    // ring together. The loss has to win: the level stays 1 and no scene change follows.
    GameController::isGameOver = GameController::isGameFinished = true;
    s.harness.RunFrames(3);
    EXPECT_EQ(GameController::level, 1);
    EXPECT_EQ(engine::Prefs::GetInt(kGameLevelKey, 1), 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);
}

// ---- score, restart ------------------------------------------------------------------------

TEST(SpaceOrbitScore, BestIsRaisedOnlyByAHigherGameAndKeptAcrossAppRestarts) {
    SpaceOrbitScene s;
    s.Open();
    s.LoseWithScore(7);
    EXPECT_EQ(kBest.Get(), 7);
    EXPECT_TRUE(s.Active(s.game().uiNewBestScore));
    EXPECT_EQ(s.game().uiBestScore->text, "7");

    s.harness.RestartApp();
    s.Open();
    // The controller reads the best score from storage when the scene opens, before any game is
    // played.
    EXPECT_EQ(s.game().bestSavedScore, 7);
    s.LoseWithScore(3);
    EXPECT_EQ(kBest.Get(), 7) << "a lower game keeps the best";
    EXPECT_FALSE(s.Active(s.game().uiNewBestScore));
    EXPECT_EQ(s.game().uiBestScore->text, "7");
    EXPECT_EQ(s.game().uiYourScore->text, "3");
}

TEST(SpaceOrbitScore, RestartButtonAndRKeyReloadAndALostGameStartsOverAtLevelOne) {
    SpaceOrbitScene s;
    engine::Prefs::SetInt(kGameLevelKey, 4);
    engine::Prefs::SetInt(kTotalGatheredCoinKey, 90);
    s.Open();
    s.LoseWithScore(95);
    // Kept only to compare addresses. After the reload the old controller is gone and this pointer
    // must not be followed.
    GameController* before = &s.game();
    s.TapObject(kRestartButtonName);
    s.harness.RunSeconds(0.7);
    EXPECT_NE(&s.game(), before) << "the scene was reloaded";
    // The hit had already put the stored level and total back to their start values, so the reload
    // does not return to level 4 or to the 90 coins.
    EXPECT_EQ(GameController::level, 1);
    EXPECT_EQ(GameController::totalGatheredCoin, 0);
    EXPECT_TRUE(s.Active(s.game().uiLogo));

    before = &s.game();
    s.harness.PressKey(engine::Key::R);
    s.harness.RunFrames(3);
    EXPECT_NE(&s.game(), before) << "R reloads too";
}

// ---- the game's own ads ----------------------------------------------------------------

TEST(SpaceOrbitAds, OnePluginManagerForTheRunLoggingItsLinesAndShowingOnlyWhenAsked) {
    SpaceOrbitScene s;
    engine::Log::Clear();
    AdmobPlugin& plugin = AdmobPlugin::Instance();
    // The plugin is reached through a single instance that can carry counts from before, so the
    // test works with differences.
    int shownBefore = plugin.interstitialsShown();
    s.Open();
    EXPECT_EQ(engine::Log::Count("Admob Inited."), 1);
    EXPECT_TRUE(engine::Log::Contains("handler onAdmobBannerEvent---onAdLoaded   defaultBanner"));
    EXPECT_EQ(plugin.bannerName(), "defaultBanner");
    EXPECT_TRUE(plugin.IsInterstitialReady());
    EXPECT_EQ(plugin.interstitialsShown(), shownBefore) << "no interstitial the player did not reach";

    // Each reload would bring another manager and another set of handlers if the first did not
    // stay the only one. The counts of 1 below would then rise with every pass.
    for (int reload = 0; reload < 3; ++reload) {
        s.harness.PressKey(engine::Key::R);
        s.harness.RunFrames(3);
    }
    EXPECT_EQ(engine::FindObjectsOfType<AdManager>().size(), 1u);
    EXPECT_EQ(engine::Log::Count("Admob Inited."), 1) << "initialised once per run";
    EXPECT_EQ(engine::Log::Count("handler onAdmobBannerEvent---onAdLoaded   defaultBanner"), 1);
    ASSERT_NE(s.game().adManager, nullptr) << "the controller reaches the live manager";

    engine::Log::Clear();
    s.game().adManager->GetComponent<AdManager>()->ShowInterstitial();
    EXPECT_TRUE(engine::Log::Contains("Request for Full AD."));
    EXPECT_EQ(plugin.interstitialsShown(), shownBefore + 1);
    EXPECT_EQ(engine::Log::Count("handler onAdmobEvent---onAdShowed   ca-app-pub-3940256099942544/1033173712"), 1)
        << "one handler answers";
    EXPECT_TRUE(plugin.IsInterstitialReady()) << "the next one is loaded once this one closes";

    // The other two handlers log with their own prefixes.
    plugin.rewardedVideoEventHandler.Raise("onRewarded", "coins");
    plugin.nativeBannerEventHandler.Raise("onAdLoaded", "native");
    EXPECT_TRUE(engine::Log::Contains("handler onRewardedVideoEvent---onRewarded   coins"));
    EXPECT_TRUE(engine::Log::Contains("handler onAdmobNativeBannerEvent---onAdLoaded   native"));
}

// ---- share -------------------------------------------------------------------------------

TEST(SpaceOrbitShare, ShareButtonHandsTheEndToTheShareSheetAndRestoresThePanel) {
    SpaceOrbitScene s;
    s.Open();
    s.LoseWithScore(2);
    engine::Log::Clear();
    int sharedBefore = engine::ShareSheet::SharedCount();
    s.TapObject(kShareButtonName);
    auto* sharing = engine::FindObjectOfType<SharingSystem>();
    // The button locks itself with the tap, so a second tap cannot start another share while this
    // one is under way.
    EXPECT_FALSE(sharing->canTap);
    // The hit had hidden the ship. It is shown, and the finish label hidden, only while the
    // picture is taken; both are back as they were once the share is done.
    EXPECT_TRUE(s.ShipShown()) << "the picture shows the ship";
    EXPECT_FALSE(sharing->uiGameFinishLabel->activeSelf());
    s.harness.RunSeconds(1.6);
    EXPECT_TRUE(engine::Log::Contains("Save Completed!!"));
    EXPECT_TRUE(engine::Log::Contains(SharingSystem::ScreenshotPath()));
    EXPECT_EQ(SharingSystem::ScreenshotPath(), (s.harness.dataDir() / "gameshot.png").string());
    // Headless there is no picture: the text goes alone.
    EXPECT_TRUE(engine::Log::Contains("File exist : False"));
    EXPECT_EQ(engine::ShareSheet::SharedCount() - sharedBefore, 1);
    EXPECT_TRUE(engine::Log::Contains("share: ACTION_SEND image/* subject \"Rezir Odavu!\" title \"Rezir Odavu!\" "
                                      "text \"I'm enjoying Rezir Odavu! !!\" stream none"));
    EXPECT_FALSE(s.ShipShown());
    EXPECT_TRUE(sharing->uiGameFinishLabel->activeSelf());
    // Together with the 1.6 s above this makes 2.1 s, just past the 2 s lock.
    s.harness.RunSeconds(0.5);
    EXPECT_TRUE(sharing->canTap) << "the button answers again 2 s later";
}

}  // namespace
}  // namespace games::spaceorbit

namespace games::spaceorbit {
namespace {

// ---- effects ------------------------------------------------------------------------------

TEST(SpaceOrbitEffects, TheExplosionFlashPlaysItsSheetRowByRowFromTheTopThenGoes) {
    SpaceOrbitScene s;
    s.Open();
    s.StopLauncher();
    s.TapSky();
    s.AddMissile(s.shipObject().transform().position());
    s.harness.RunFrames(2);
    engine::SceneObject* fx = engine::SceneObject::Find("ExplosionFx");
    ASSERT_NE(fx, nullptr);
    auto* atlas = fx->GetComponentInChildren<AnimatedAtlas>();
    ASSERT_NE(atlas, nullptr);
    // The flash destroys itself at the end, so the loop below tests this Ref before each use of
    // atlas or renderer.
    engine::Ref<engine::SceneObject> flash = &atlas->sceneObject();
    auto* renderer = atlas->GetComponent<engine::Renderer>();
    struct Seen { int index; engine::Vec2 offset; };
    std::vector<Seen> seen;
    for (int frame = 0; frame < 60 && flash; ++frame) {
        // A tile may stay up for several frames, so it is recorded only when the index changes.
        if (seen.empty() || seen.back().index != atlas->index) seen.push_back({atlas->index, atlas->offset});
        EXPECT_EQ(renderer->material().mainTextureOffset(), atlas->offset);
        s.harness.RunFrames(1);
    }
    EXPECT_FALSE(flash) << "gone after the last tile";
    // The sheet has 4 columns and 2 rows, 8 tiles. One may be missed, since the flash has been
    // running before the loop starts.
    ASSERT_GE(seen.size(), 7u);
    for (const Seen& f : seen) {
        // Offsets count from the bottom of the texture, so the top row has the larger one. Tile 0
        // gives (0, 0.5) and tile 5, in column 1 of the second row, gives (0.25, 0).
        engine::Vec2 expected{float(f.index % 4) * 0.25f, 1 - 0.5f - float(f.index / 4) * 0.5f};
        EXPECT_EQ(f.offset, expected) << "frame " << f.index;
    }
}

// A first scene with an InitManager hands over to "Game" half a second after it starts.
TEST(SpaceOrbitEffects, InitManagerOpensTheGameSceneHalfASecondAfterItStarts) {
    // A catalogue of its own with two tiny scenes: the InitManager needs only something named
    // "Game" to open.
    engine::testing::Harness harness([](engine::SceneCatalogue& catalogue) {
        catalogue.Add("Init", 0, [] { engine::CreateObject("InitManager")->AddComponent<InitManager>(); });
        catalogue.Add("Game", 1, [] { engine::CreateObject("GameRoot"); });
    });
    ASSERT_TRUE(harness.Load("Init"));
    // The checks at 0.4 s and 0.6 s enclose the half second from both sides, so a change that is
    // too early fails as well as one that is too late.
    harness.RunSeconds(0.4);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Init");
    harness.RunSeconds(0.2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
}

}  // namespace
}  // namespace games::spaceorbit
