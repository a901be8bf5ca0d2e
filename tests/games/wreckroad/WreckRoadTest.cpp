// Wreck Road, headless: the real "ZombieDriver" and "ZombieDmenu" scenes driven by keys,
// clicks and the messages the street's objects send.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "games/wreckroad/Scene.h"
#include "games/wreckroad/WRGGameController.h"
#include "games/wreckroad/WRGPlayer.h"
#include "games/wreckroad/WRGTouchable.h"
#include "shell/Scene.h"

namespace games::wreckroad {
namespace {

using engine::Vec3;
namespace SceneManager = engine::SceneManager;

// Both catalogues are filled because a drive starts in the launcher's "Menu" scene and some tests
// go back there. The unqualified call below resolves to this game's own RegisterScenes.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Fixture object for one run of the app. The tests that loop over cases build a fresh one per
// case, so heading, health or score left by one case can't reach the next. The accessors look the
// controller up on each call and keep no pointer, so they stay usable after a scene load has
// replaced it.
class Drive {
public:
    engine::testing::Harness harness;

    explicit Drive(uint64_t seed = 1) : harness(RegisterForTest, seed) {}

    // The launcher first, so the ad service is there as in the app; then the drive,
    // past its start delay.
    void Open() {
        // A failed ASSERT in a helper returns from the helper only. The calling test goes on, so
        // one failed load here can be followed by more failures further down.
        ASSERT_TRUE(harness.Load("Menu"));
        harness.RunFrames(2);
        ASSERT_TRUE(harness.Load(kGameSceneName));
        harness.RunSeconds(1.1);
    }
    // The car alone on the street, in the middle, heading straight on.
    void ClearStreet() {
        // Spawning goes off before the objects are destroyed, otherwise the frame run below could
        // put new ones on the street.
        game().isSpawning = false;
        for (const auto& object : game().placed()) engine::DestroyNow(object.Get());
        harness.RunFrames(1);
        // Heading and pose are reset after that frame, not before it, so whatever steering the
        // frame still did can't leave the car off centre. Only z is kept: the distance already
        // driven stays.
        game().turnDirection = 0;
        car().transform().SetPositionAndRotation({0, 0, car().transform().position().z}, engine::IdentityRotation);
    }

    // Dereferences the lookup directly, so a scene with a controller must be loaded before any
    // helper built on it is called.
    WRGGameController& game() { return *engine::FindObjectOfType<WRGGameController>(); }
    // Gives null once the car has been destroyed, which is how the wreck test sees that it is
    // gone. car() dereferences this result, so use it only while the car exists.
    WRGPlayer* carOrNull() { return game().playerObject.Get(); }
    WRGPlayer& car() { return *carOrNull(); }
    // Euler angles may come back as 0 to 360. Taking the difference from 0 brings them into the
    // range around zero, so a left turn stored as 330 reads as -30 and the signs can be compared.
    float Yaw() { return engine::Mathf::DeltaAngle(0, car().transform().eulerAngles().y); }
    // A ref whose object is destroyed tests false and counts as not shown. Activity is asked for
    // the whole hierarchy, so an object under an inactive parent isn't shown either.
    bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    // The path is relative to the game-over canvas. A path that isn't found gives an empty string,
    // so the comparison in the test fails with a readable message.
    std::string Label(const char* path) {
        engine::Transform* t = game().gameOverCanvas->transform().Find(path);
        return t ? std::string(t->sceneObject().GetComponent<engine::Text>()->text()) : "";
    }
    // This is a running total for the ad service, which may already have counted some by the time
    // a run starts. Tests therefore take the value first and compare the difference.
    int Interstitials() { return engine::Services().ads().interstitialsCreated(); }
    // Sends a touch component's message, as the street's objects do.
    void Send(const char* message, float value) {
        // The message is looked up by name and carries a float, even for scores, which the
        // controller keeps as whole numbers.
        engine::SceneObject::FindWithTag(kGameControllerTag)->SendMessage(message, value);
    }
    // One of the scene's placeables, placed `ahead` units in front of the car at x.
    engine::SceneObject* PlaceAhead(const engine::Prefab& prefab, float x, float ahead) {
        engine::SceneObject* o = engine::Instantiate(prefab);
        o->transform().SetPosition({x, 0, car().transform().position().z + ahead});
        return o;
    }
    // Searches the obstacles first, then the pick-ups. The result refers into the controller's own
    // lists, so it is good only while that scene is loaded. An unknown name records a failure and
    // still returns the first pick-up, because a reference has to refer to something.
    const engine::Prefab& Template(const std::string& name) {
        for (const auto& spawn : game().spawnObstacles)
            if (spawn.spawnObject.name() == name) return spawn.spawnObject;
        for (const auto& pickup : game().spawnPickups)
            if (pickup.name() == name) return pickup;
        ADD_FAILURE() << "no template " << name;
        return game().spawnPickups.front();
    }
};

// ---- steering ----------------------------------------------------------------------

TEST(WreckRoadSteering, TheButtonSwapsTheHeadingAndTheCarZigzags) {
    struct Case {
        const char* input;
        engine::Key key;
    } cases[] = {{"Space", engine::Key::Space}, {"Right arrow", engine::Key::Right}, {"Left arrow", engine::Key::Left}};
    for (const Case& c : cases) {
        Drive drive;
        drive.Open();
        drive.ClearStreet();
        // ClearStreet leaves the heading at 0. Starting from +turnRange, 30 here, gives the press
        // a side to swap: 30 becomes -30.
        drive.game().turnDirection = drive.car().turnRange;
        drive.harness.RunFrames(2);
        EXPECT_NEAR(drive.Yaw(), 30, 1e-3f) << c.input << ": turned to the right at the default turn speed";
        float x = drive.car().transform().position().x;
        // A tenth of a second at speed 10 is about one unit of road, half of it sideways at 30
        // degrees. That is enough to see the drift and too little to reach the street's edge,
        // which would change the heading by itself.
        drive.harness.RunSeconds(0.1);
        EXPECT_GT(drive.car().transform().position().x, x) << c.input;
        drive.harness.PressKey(c.key);
        drive.harness.RunFrames(2);
        EXPECT_FLOAT_EQ(drive.game().turnDirection, -30) << c.input;
        EXPECT_NEAR(drive.Yaw(), -30, 1e-3f) << c.input;
        x = drive.car().transform().position().x;
        drive.harness.RunSeconds(0.1);
        EXPECT_LT(drive.car().transform().position().x, x) << c.input << ": now drifting left";
    }
}

TEST(WreckRoadSteering, NoSteeringDuringTheStartDelayNorOverTheScreenButtons) {
    Drive drive;
    // Loads the drive directly instead of through Open(), which would already have run past the
    // start delay.
    ASSERT_TRUE(drive.harness.Load(kGameSceneName));
    drive.harness.RunFrames(2);
    drive.harness.PressKey(engine::Key::Space);
    // The scene starts with a heading of 30, so an accepted press would show as -30. The two
    // checks after it show that the car already rolls forward in the delay while its yaw stays 0.
    EXPECT_FLOAT_EQ(drive.game().turnDirection, 30) << "inside the start delay";
    EXPECT_NEAR(drive.Yaw(), 0, 1e-3f) << "straight on until play begins";
    EXPECT_GT(drive.car().transform().position().z, 0);
    drive.harness.RunSeconds(1);
    // A press on the pause button is not a turn.
    ASSERT_TRUE(drive.harness.Click("PauseButton"));
    EXPECT_FLOAT_EQ(drive.game().turnDirection, 30);
    EXPECT_TRUE(drive.game().isPaused);
}

TEST(WreckRoadSteering, ASmallTurnSpeedTurnsGraduallyTheShortWay) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    // At 60 frames a second the first step is 30 * 3 / 60 = 1.5 degrees, so the yaw lands near
    // -1.5. Going the long way round, towards 330, would give a positive yaw instead.
    drive.car().turnSpeed = 3;  // a twentieth of the turn per frame
    // Three seconds at speed 10 can carry the car up to 15 units sideways, far over the normal
    // edge, where a bounce would overwrite both yaw and heading.
    drive.game().streetEdge = 100;  // no bounce while it turns
    drive.game().turnDirection = -30;
    drive.harness.RunFrames(1);
    EXPECT_LT(drive.Yaw(), 0) << "left, not round through 180";
    EXPECT_GT(drive.Yaw(), -5);
    // Each frame closes a twentieth of what is left, so the yaw approaches -30 without a fixed
    // arrival time. After about 180 frames the remainder is a few thousandths of a degree, well
    // inside the tolerance.
    drive.harness.RunSeconds(3);
    EXPECT_NEAR(drive.Yaw(), -30, 0.5f);
}

// ---- the street's objects ----------------------------------------------------------

TEST(WreckRoadTouch, EachObjectSendsItsMessageAndDisappears) {
    struct Case {
        const char* name;
        int score;
        float health, fuel;  // after the touch, from 100 (health 50 for the repair kit)
    } cases[] = {{"Zombie", 100, 100, 0}, {"Barrel", 0, 90, 0}, {"Crate", 0, 80, 0},
                 {"FuelCan", 0, 100, 40}, {"RepairKit", 0, 80, 0}};
    for (const Case& c : cases) {
        Drive drive;
        drive.Open();
        drive.ClearStreet();
        WRGPlayer& car = drive.car();
        // From 50 the kit's 30 points show in full as 80.
        if (std::string(c.name) == "RepairKit") car.health = 50;
        car.fuel = 50;
        // A Ref is kept, not the raw pointer, because the object destroys itself on touch and the
        // ref then tests false. It stands 3 units ahead in the car's lane, and half a second at
        // speed 10 covers 5 units, so the car does reach it.
        engine::Ref<engine::SceneObject> item = drive.PlaceAhead(drive.Template(c.name), 0, 3);
        drive.harness.RunSeconds(0.5);
        EXPECT_FALSE(item) << c.name << " removed itself";
        EXPECT_EQ(drive.game().score, c.score) << c.name;
        EXPECT_NEAR(car.health, c.health, 1e-3f) << c.name;
        // Fuel: what the can gave, less what 0.5 s burnt (1 unit), capped at the tank.
        float expectedFuel = std::min(50 + c.fuel, 100.0f) - 1;
        EXPECT_NEAR(car.fuel, expectedFuel, 0.1f) << c.name;
    }
}

TEST(WreckRoadTouch, AnObjectBesideTheCarIsNotTouchedAndIsClearedOnceBehind) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    // ClearStreet turned spawning off. It is needed again here because the object has to come from
    // the controller itself: only then is it in placed() and subject to the clearing behind the
    // car.
    drive.game().isSpawning = true;
    drive.game().spawnGap = {1000, 1000};  // none of its own while we watch
    // A count of 0 makes a placement due on the next frame. After it the gap of 1000 units
    // applies, far more than the 35 or so driven in this test, so the list stays at one entry.
    drive.game().spawnGapCount = 0;
    drive.harness.RunFrames(1);  // one placement, registered as placed
    ASSERT_EQ(drive.game().placed().size(), 1u);
    engine::Ref<engine::SceneObject> placed = drive.game().placed().front();
    // The car drives straight along x = 0, so 1.8 to the side is out of its reach. With the object
    // placed 20 units ahead, 2.5 seconds put it about 5 behind the car and the extra second about
    // 15, on either side of the limit of 10.
    placed->transform().SetPosition({1.8f, 0, placed->transform().position().z});
    drive.harness.RunSeconds(2.5);  // 25 units: past it, not yet 10 behind
    EXPECT_TRUE(placed) << "missed, still on the street just behind the car";
    EXPECT_EQ(drive.game().score, 0);
    drive.harness.RunSeconds(1);
    EXPECT_FALSE(placed) << "cleared 10 units behind the car";
    EXPECT_TRUE(drive.game().placed().empty());
}

TEST(WreckRoadTouch, TheStreetNeverKeepsMuchBehindTheCar) {
    Drive drive;
    drive.Open();
    // Neither hits nor an empty tank may end the run within the 20 seconds. The maxima are raised
    // as well, since a pick-up caps the value at them and would cut it back to the normal size.
    drive.car().health = drive.car().healthMax = 1e6f;  // a long drive
    drive.car().fuel = drive.car().fuelMax = 1e6f;
    drive.harness.RunSeconds(20);
    // Each ref is followed without a check, so this also relies on touched objects having left the
    // list. The limit is 11, not 10, to leave room for the distance driven in the frame of the
    // clearing.
    for (const auto& ref : drive.game().placed())
        EXPECT_GT(ref->transform().position().z, drive.car().transform().position().z - 11) << ref->name;
    EXPECT_LT(drive.game().placed().size(), 40u);
}

// ---- placement ---------------------------------------------------------------------

TEST(WreckRoadPlacement, OnePlacementAFrameAndAPickupAfterEachRunOfObstacles) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    WRGGameController& game = drive.game();
    game.spawnPickupRate = 2;
    // With a rate of 2 and a full count, two obstacles come before each pick-up. Over six frames
    // the order is obstacle, obstacle, pick-up 0, obstacle, obstacle, pick-up 1.
    game.spawnPickupRateCount = 2;
    game.spawnPickupIndex = 0;
    game.spawnGap = {0, 0};
    game.isSpawning = true;
    // Obstacle records have a gap of their own, which would delay the next placement even with the
    // general gap at 0. The loop takes references so that the controller's entries change and not
    // copies.
    for (auto& spawn : game.spawnObstaclesList) spawn.spawnGap = 0;
    game.spawnGapCount = 0;
    std::vector<std::string> names;
    for (int frame = 0; frame < 6; ++frame) {
        // Comparing with the size before the frame works because nothing leaves the list in this
        // short stretch: six frames move the car about one unit, and the objects appear 20 ahead.
        size_t before = game.placed().size();
        drive.harness.RunFrames(1);
        ASSERT_EQ(game.placed().size(), before + 1) << "frame " << frame;
        names.push_back(game.placed().back()->name);
        const Vec3 at = game.placed().back()->transform().position();
        EXPECT_LE(std::abs(at.x), game.streetEdge);
        // The car may have moved on by a frame's distance, about 0.17 units, between the placement
        // and this check, hence the tolerance.
        EXPECT_NEAR(at.z, drive.car().transform().position().z + 20, 0.5f);
    }
    EXPECT_EQ(names[2], "FuelCan(Clone)");
    EXPECT_EQ(names[5], "RepairKit(Clone)");
    for (int i : {0, 1, 3, 4}) EXPECT_TRUE(names[size_t(i)] != "FuelCan(Clone)" && names[size_t(i)] != "RepairKit(Clone)");
}

TEST(WreckRoadPlacement, TheWeightedListRepeatsEachRecordByItsChance) {
    Drive drive;
    drive.Open();
    const WRGGameController& game = drive.game();
    // A record with a chance of 3 takes three places in the list, so the list's length is the sum
    // of the chances.
    size_t expected = 0;
    for (const auto& spawn : game.spawnObstacles) expected += size_t(spawn.spawnChance);
    EXPECT_EQ(game.spawnObstaclesList.size(), expected);
    EXPECT_EQ(game.spawnObstaclesList.front().spawnObject.name(), game.spawnObstacles.front().spawnObject.name());
}

TEST(WreckRoadPlacement, EmptyListsAreRefusedWithALoggedError) {
    for (bool noPickups : {false, true}) {
        Drive drive;
        drive.Open();
        // Cleared after the scene has started, so an error found below must come from the second
        // controller.
        engine::Log::Clear();
        auto* extra = engine::CreateObject("SecondController")->AddComponent<WRGGameController>();
        // The second controller starts without lists. The first case leaves both empty, the second
        // fills the obstacles and leaves only the pick-ups empty, so each list's absence has to be
        // enough for a refusal.
        if (noPickups) extra->spawnObstacles = drive.game().spawnObstacles;
        drive.harness.RunFrames(2);
        EXPECT_FALSE(extra->isSpawning) << "no pick-ups: " << noPickups;
        bool logged = false;
        for (const auto& line : engine::Log::Entries())
            logged |= line.level == engine::LogLevel::Error && line.text.find("spawning needs") != std::string::npos;
        EXPECT_TRUE(logged);
        EXPECT_TRUE(drive.game().isSpawning) << "the scene's own lists are full";
    }
}

// ---- edges, fuel, speed --------------------------------------------------------------

TEST(WreckRoadStreet, AnEdgeBouncesTheCarBackAndCostsHealth) {
    // x lies just past an edge, insideX is where the bounce must put the car, heading points back
    // to the middle. The second case mirrors the first, down to the effect's x scale.
    struct Case {
        float x, insideX, heading, effectScale;
    } cases[] = {{2.05f, 1.8f, -30, 1}, {-2.05f, -1.8f, 30, -1}};
    for (const Case& c : cases) {
        Drive drive;
        drive.Open();
        drive.ClearStreet();
        WRGPlayer& car = drive.car();
        car.transform().SetPosition({c.x, 0, car.transform().position().z});
        drive.harness.RunFrames(1);
        // The tolerance is tighter than the sideways travel of one frame at a yaw of 1 degree,
        // about 0.003 units. The car must therefore still be exactly where the bounce put it at
        // the end of that frame.
        EXPECT_NEAR(car.transform().position().x, c.insideX, 1e-4f) << c.x;
        EXPECT_FLOAT_EQ(drive.game().turnDirection, c.heading) << c.x;
        EXPECT_NEAR(drive.Yaw(), 1, 1e-3f) << c.x << ": a yaw of 1 degree, turning from the next frame";
        EXPECT_FLOAT_EQ(car.health, 95) << c.x;
        EXPECT_FLOAT_EQ(drive.game().streetEdgeEffect->transform().localScale().x, c.effectScale);
        drive.harness.RunFrames(1);
        EXPECT_NEAR(drive.Yaw(), c.heading, 1e-3f) << c.x;
        // A second bounce inside the hit window still costs health.
        car.transform().SetPosition({c.x * 1.2f, 0, car.transform().position().z});
        drive.harness.RunFrames(1);
        EXPECT_FLOAT_EQ(car.health, 90) << c.x;
    }
}

TEST(WreckRoadStreet, FuelBurnsWithDistanceAndTheBarFollows) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    WRGPlayer& car = drive.car();
    float before = car.fuel;
    drive.harness.RunSeconds(5);
    EXPECT_NEAR(before - car.fuel, 10, 0.1f) << "2 a second at speed 10";
    // One frame burns about 0.033 units, which is 0.00033 of the bar and more than the tolerance.
    // The bar has to be updated in the same frame as the fuel, not one later.
    EXPECT_NEAR(drive.game().fuelCanvas->fillAmount, car.fuel / 100, 1e-4f);
    // Faster burns faster.
    car.speed = 20;
    before = car.fuel;
    drive.harness.RunSeconds(1);
    EXPECT_NEAR(before - car.fuel, 4, 0.1f);
}

TEST(WreckRoadStreet, EveryFiveHundredPointsTheCarGetsFasterOneStepAtATime) {
    // Each message takes at most one step of 500 off the count. The 1200 points leave 700 and
    // raise the speed once, from 10.1 to 10.2. The message of 0 points then takes the next 500,
    // leaving 200, and 300 more make exactly 500, which counts as reached.
    struct Step {
        float points;
        int score;
        float speed;
        int towardsNext;
    } steps[] = {{400, 400, 10, 400}, {100, 500, 10.1f, 0}, {1200, 1700, 10.2f, 700}, {0, 1700, 10.3f, 200},
                 {300, 2000, 10.4f, 0}};
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    for (const Step& s : steps) {
        drive.Send("ChangeScore", s.points);
        EXPECT_EQ(drive.game().score, s.score) << s.points;
        EXPECT_NEAR(drive.car().speed, s.speed, 1e-4f) << s.points;
        EXPECT_EQ(drive.game().increaseCount, s.towardsNext) << s.points;
    }
    EXPECT_EQ(std::string(drive.game().scoreText->text()), "2000");
}

// ---- the two ways to lose ----------------------------------------------------------

TEST(WreckRoadGameOver, HealthGoneWrecksTheCarAndTheScreenFollowsASecondLater) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    drive.Send("ChangeScore", 300);
    int ads = drive.Interstitials();
    // From 5 a hit of 10 takes the health below zero. ClearStreet gave no damage, so this is the
    // first hit and counts.
    drive.car().health = 5;
    drive.Send("ChangeHealth", -10);
    EXPECT_TRUE(drive.game().isGameOver);
    drive.harness.RunFrames(1);
    // carOrNull() is needed here, as car() would dereference the missing car.
    EXPECT_EQ(drive.carOrNull(), nullptr) << "the car is gone";
    EXPECT_TRUE(engine::SceneObject::Find("Wreck(Clone)")) << "behind its wreck";
    // The two waits stand on either side of the one-second delay: about 0.8 seconds after the hit
    // the screen is still hidden, at about 1.2 it is up.
    drive.harness.RunSeconds(0.8);
    EXPECT_FALSE(drive.Shown(drive.game().gameOverCanvas));
    EXPECT_EQ(drive.Interstitials(), ads);
    drive.harness.RunSeconds(0.4);
    EXPECT_TRUE(drive.Shown(drive.game().gameOverCanvas));
    EXPECT_FALSE(drive.Shown(drive.game().gameCanvas));
    EXPECT_EQ(drive.Label("Base/TextScore"), "SCORE 300");
    EXPECT_EQ(drive.Label("Base/TextHighScore"), "HIGH SCORE 300");
    EXPECT_EQ(drive.Interstitials() - ads, 1) << "ShowBanner once at game over";
    size_t placed = drive.game().placed().size();
    drive.harness.RunSeconds(2);
    EXPECT_EQ(drive.game().placed().size(), placed) << "nothing more is placed";
}

TEST(WreckRoadGameOver, AnEmptyTankStopsTheCarWhereItIs) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    int ads = drive.Interstitials();
    // At 2 units a second a frame burns about 0.033, so this is used up in the second frame. The
    // three frames below cover it and leave no time for a delayed screen.
    drive.car().fuel = 0.05f;
    drive.harness.RunFrames(3);
    EXPECT_TRUE(drive.game().isGameOver);
    EXPECT_TRUE(drive.Shown(drive.game().gameOverCanvas)) << "at once";
    EXPECT_EQ(drive.Interstitials() - ads, 1);
    ASSERT_NE(drive.carOrNull(), nullptr) << "left in place";
    Vec3 at = drive.car().transform().position();
    drive.harness.PressKey(engine::Key::Left);  // no more steering either
    drive.harness.RunSeconds(1);
    // Compared exactly, not within a tolerance: the car must not creep at all after the tank is
    // empty.
    EXPECT_EQ(drive.car().transform().position(), at);
    EXPECT_EQ(drive.Interstitials() - ads, 1) << "once";
}

// A hit that counts opens a window in which further hits still lower the health but can't end the
// run. Health at zero or below is therefore a legal state until the next counted hit.
TEST(WreckRoadGameOver, HitsInsideTheWindowCostHealthButOnlyACountedHitEnds) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    drive.Send("ChangeHealth", -60);  // counted: opens the window
    drive.Send("ChangeHealth", -60);  // inside it: health -20, the run goes on
    EXPECT_FLOAT_EQ(drive.car().health, -20);
    EXPECT_FALSE(drive.game().isGameOver);
    drive.harness.RunSeconds(0.5);
    drive.Send("ChangeHealth", -1);  // still inside
    EXPECT_FALSE(drive.game().isGameOver);
    // By now 1.1 seconds have passed since the first hit and the window is closed. The hit at half
    // a second has not kept it open.
    drive.harness.RunSeconds(0.6);
    drive.Send("ChangeHealth", -1);  // the next counted hit
    EXPECT_TRUE(drive.game().isGameOver);
}

// ---- best score ----------------------------------------------------------------------

TEST(WreckRoadBest, TheBestScoreIsKeptAcrossAppRestartsAndOnlyWhenBeaten) {
    Drive drive;
    // Plays a whole run from the launcher on, so it can be called again after RestartApp(). It
    // ends by an empty tank because that brings the game-over screen up without the wreck's delay.
    auto lose = [&](int score) {
        drive.Open();
        drive.ClearStreet();
        drive.Send("ChangeScore", float(score));
        drive.car().fuel = 0.01f;  // the last drop
        drive.harness.RunFrames(3);
        ASSERT_TRUE(drive.Shown(drive.game().gameOverCanvas));
    };
    // The default of -1 coming back shows that no score is stored yet, so the 700 below can only
    // come from this run.
    EXPECT_EQ(engine::Prefs::GetInt("ZombieDriverHighScore", -1), -1);
    lose(700);
    EXPECT_EQ(engine::Prefs::GetInt("ZombieDriverHighScore", 0), 700);
    // The restart drops the running app but keeps the stored preferences. The 700 read afterwards
    // was loaded, not remembered by a live object.
    drive.harness.RestartApp();
    lose(200);
    EXPECT_EQ(drive.game().highScore, 700);
    EXPECT_EQ(drive.Label("Base/TextScore"), "SCORE 200");
    EXPECT_EQ(drive.Label("Base/TextHighScore"), "HIGH SCORE 700");
    EXPECT_EQ(engine::Prefs::GetInt("ZombieDriverHighScore", 0), 700);
}

// ---- pause, restart and the ways back ------------------------------------------------

TEST(WreckRoadFlow, TheBackKeyPausesAndResumes) {
    Drive drive;
    drive.Open();
    drive.ClearStreet();
    drive.harness.Back();
    EXPECT_TRUE(drive.game().isPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(drive.Shown(drive.game().pauseCanvas));
    EXPECT_FALSE(drive.Shown(drive.game().gameCanvas));
    Vec3 at = drive.car().transform().position();
    // Frames still run here, but with a time scale of 0 game time stands still. That is why the
    // position can be compared exactly, and why the back key must be handled without relying on
    // elapsed game time.
    drive.harness.RunSeconds(1);
    EXPECT_EQ(drive.car().transform().position(), at) << "paused";
    drive.harness.Back();
    EXPECT_FALSE(drive.game().isPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(drive.Shown(drive.game().pauseCanvas));
    EXPECT_TRUE(drive.Shown(drive.game().gameCanvas));
    // And by the buttons.
    ASSERT_TRUE(drive.harness.Click("PauseButton"));
    EXPECT_TRUE(drive.game().isPaused);
    ASSERT_TRUE(drive.harness.Click("ResumeButton"));
    EXPECT_FALSE(drive.game().isPaused);
}

TEST(WreckRoadFlow, RestartFromThePauseScreenPlaysAFreshRunAtFullSpeed) {
    Drive drive;
    drive.Open();
    drive.Send("ChangeScore", 200);
    ASSERT_TRUE(drive.harness.Click("PauseButton"));
    ASSERT_TRUE(drive.harness.Click("PauseRestartButton"));
    drive.harness.RunFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), kGameSceneName);
    // The time scale is global and outlives the scene. Without being set back to 1 on the way out,
    // the reloaded street would stand still.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(drive.game().score, 0);
    EXPECT_FALSE(drive.game().isPaused);
    // Two seconds at speed 10 make 20 units straight on and a little over 17 at 30 degrees, so 15
    // allows for the zigzag.
    drive.harness.RunSeconds(2);
    EXPECT_GT(drive.car().transform().position().z, 15) << "driving";
}

TEST(WreckRoadFlow, AfterGameOverConfirmRestartsAndTheBackKeyOpensTheGamesMenu) {
    struct Case {
        const char* input;
        const char* scene;
    } cases[] = {{"Return", kGameSceneName}, {"RestartButton", kGameSceneName}, {"back", kMenuSceneName},
                 {"GameOverMenuButton", kMenuSceneName}};
    for (const Case& c : cases) {
        Drive drive;
        drive.Open();
        drive.ClearStreet();
        drive.car().fuel = 0.01f;
        drive.harness.RunFrames(3);
        ASSERT_TRUE(drive.game().isGameOver);
        // Made a std::string so that the comparisons below look at the text and not at pointer
        // values.
        std::string input = c.input;
        if (input == "Return") drive.harness.PressKey(engine::Key::Return);
        else if (input == "back") drive.harness.Back();
        else ASSERT_TRUE(drive.harness.Click(input));
        drive.harness.RunFrames(2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene) << c.input;
    }
}

TEST(WreckRoadFlow, TheMenuPlaysAndLeadsBackToTheLauncher) {
    struct Case {
        const char* input;
        const char* scene;
    } cases[] = {{"PlayButton", kGameSceneName}, {"Space", kGameSceneName}, {"MenuButton", "Menu"}, {"back", "Menu"}};
    for (const Case& c : cases) {
        Drive drive;
        ASSERT_TRUE(drive.harness.Load(kMenuSceneName));
        drive.harness.RunFrames(2);
        std::string input = c.input;
        if (input == "back") drive.harness.Back();
        else if (input == "Space") drive.harness.PressKey(engine::Key::Space);
        else ASSERT_TRUE(drive.harness.Click(input));
        drive.harness.RunSeconds(0.5);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene) << c.input;
    }
}

TEST(WreckRoadFlow, ThePauseScreensMenuButtonOpensTheGamesMenuRunning) {
    Drive drive;
    drive.Open();
    ASSERT_TRUE(drive.harness.Click("PauseButton"));
    ASSERT_TRUE(drive.harness.Click("PauseMenuButton"));
    drive.harness.RunFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), kMenuSceneName);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace games::wreckroad
