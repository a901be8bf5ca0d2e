// The hero runner's power-ups, enemies and shots in the real "lv" scene, each placed
// from the scene's own pool beside the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "games/herorunner/Enemies.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/Scene.h"
#include "games/herorunner/heroContrl.h"
#include "shell/Scene.h"

namespace games::herorunner {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Drives a live run and checks what pick-ups, traps, enemies and shots do to the hero and to each
// other. A test builds a LiveRun, which loads the scene and brings the hero to a stand before two
// trees, then either touches the hero with a pooled object or places one near it and lets
// simulated time pass. Touches go straight to the trigger handlers, while timers, marching and
// shooting need the harness to run frames. The hero, the game manager and the pool are reached
// through their global instances, so a test that needs a clean hero builds another LiveRun.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

class LiveRun {
public:
    engine::testing::Harness harness{RegisterForTest, 9};

    // The hero stands before two trees on the safe first stretch, so nothing but what a
    // test places can reach it.
    LiveRun() {
        EXPECT_TRUE(harness.Load(kRunSceneName));
        harness.RunSeconds(3.1);
        // Snaps to whole x and half z, so the trees line up wherever the hero has got to. At z 7.8
        // the cell is 7.5 and the trees land at 9 and 10.
        Vec3 cell{std::round(at().x), -0.4f, std::floor(at().z) + 0.5f};
        for (float ahead : {2.0f, 3.0f}) poolManager::instance->Fetch("tree01", cell + Vec3(0, 0, ahead - 0.5f));
        harness.RunSeconds(0.6);
    }
    // Follows the global instance without a check, so it is valid only once the run scene has
    // loaded.
    heroContrl& hero() { return *heroContrl::instance.Get(); }
    GameManger& game() { return *GameManger::instance.Get(); }
    Vec3 at() { return hero().transform().position(); }
    // The offset counts from where the hero is at this call, with positive z ahead of it.
    SceneObject* Place(const char* name, Vec3 offset) { return poolManager::instance->Fetch(name, at() + offset); }
    // The hero touches a fresh pooled object of that name.
    SceneObject* Touch(const char* name) {
        SceneObject* o = Place(name, {0, 0, 0});
        // Calling the handler directly needs no physics step, so the effect can be checked as soon
        // as Touch returns. The object may already be switched off by then.
        hero().OnTriggerEnter(*o->GetComponent<engine::Collider>());
        return o;
    }
};

TEST(HeroRunnerPowerUp, EachLastsTenSecondsAndASecondPickUpRestartsItsTimer) {
    struct Case {
        const char* item;
        bool heroContrl::*flag;
    } cases[] = {{"axe", &heroContrl::isAxe},     {"shield", &heroContrl::isShield}, {"sword", &heroContrl::isSword},
                 {"speed", &heroContrl::isSpeed}, {"fist", &heroContrl::isFist}};
    for (auto [item, flag] : cases) {
        // A fresh run for each item keeps one power-up's flag and timer out of the next case.
        LiveRun run;
        run.Touch(item);
        EXPECT_TRUE(run.hero().*flag) << item;
        run.harness.RunSeconds(6);
        run.Touch(item);
        // Twelve seconds after the first touch but six after the second: a timer that had not
        // restarted would have ended at ten.
        run.harness.RunSeconds(6);
        EXPECT_TRUE(run.hero().*flag) << item << ": the timer restarted";
        // Now 10.5 seconds after the second touch, just past the end.
        run.harness.RunSeconds(4.5);
        EXPECT_FALSE(run.hero().*flag) << item;
    }
}

TEST(HeroRunnerPowerUp, SpeedGivesTheHerosOwnSpeedBackWhenItEnds) {
    LiveRun run;
    // Set before the pick-up, so the last check compares with this value and not with whatever the
    // scene gave the hero.
    run.hero().speed = 2.5f;
    float own = run.hero().speed;
    run.Touch("speed");
    run.harness.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(run.hero().speed, heroContrl::poweredSpeed);
    // With the 0.2 above this makes 10.4 seconds, past the ten the power-up lasts.
    run.harness.RunSeconds(10.2);
    EXPECT_FALSE(run.hero().isSpeed);
    EXPECT_FLOAT_EQ(run.hero().speed, own);
}

TEST(HeroRunnerPowerUp, AShieldTakesExactlyOneHitAndASpikeTrapIsGoneWithIt) {
    LiveRun run;
    run.Touch("shield");
    run.Touch("shield");  // a second one only restarts the timer
    SceneObject* trap = run.Touch("jianchi");
    EXPECT_FALSE(run.hero().isShield);
    EXPECT_FALSE(run.hero().dead());
    EXPECT_FALSE(trap->activeSelf()) << "the trap breaks with the shield";
    SceneObject* second = run.Touch("jianchi");
    EXPECT_TRUE(run.hero().dead());
    EXPECT_TRUE(second->activeSelf()) << "without a shield the trap stays";
}

TEST(HeroRunnerPowerUp, TheSwordCutsDownEnemiesNearTheHero) {
    LiveRun run;
    run.Touch("sword");
    // Placed to the side and never touched by hand: the sword has to find it during the frames
    // that follow.
    SceneObject* walker = run.Place("walkMan", {0.8f, 0, 0});
    run.harness.RunSeconds(0.1);
    EXPECT_FALSE(walker->activeSelf());
    EXPECT_FALSE(run.hero().dead());
}

TEST(HeroRunnerPowerUp, TheFistFiresAShotASecondThatDestroysEnemies) {
    LiveRun run;
    // Clear the trees ahead (the hero still stands): the shots fly free.
    for (SceneObject* o : engine::detail::AllObjects())
        if (o && o->name == "tree01(Clone)") o->SetActive(false);
    run.Touch("fist");
    SceneObject* shot = nullptr;
    // Steps single frames and stops at the first active shot, so the shot is caught soon after it
    // appears. The cap of 80 frames ends the search if none comes.
    for (int frame = 0; frame < 80 && !shot; ++frame) {
        run.harness.RunFrames(1);
        for (SceneObject* o : engine::detail::AllObjects())
            if (o && o->activeSelf() && o->name == "fistbullet(Clone)") shot = o;
    }
    ASSERT_NE(shot, nullptr) << "a shot within the first second";
    SceneObject* enemy = run.Place("flower", {0, 0, 4});
    // The hit is delivered by hand, so the result does not depend on the shot's flight or aim.
    shot->GetComponent<bulletMove>()->OnTriggerEnter(*enemy->GetComponent<engine::Collider>());
    EXPECT_FALSE(enemy->activeSelf());
    EXPECT_FALSE(shot->activeSelf());
}

TEST(HeroRunnerPowerUp, TheSkillButtonGivesTheHerosOwnPowerUpOnce) {
    LiveRun run;
    run.hero().heroId = 3;  // the shield
    ASSERT_TRUE(run.harness.Click("btSkill"));
    run.harness.RunFrames(3);
    EXPECT_TRUE(run.hero().isShield);
    EXPECT_EQ(SceneObject::Find("btSkill"), nullptr) << "one use a run";

    run.hero().heroId = 7;
    engine::Log::Clear();
    // Called directly because the button is gone after its one use. The log was cleared first, so
    // the message must come from this call.
    run.hero().useSkill();
    EXPECT_TRUE(engine::Log::Contains("skill:7"));
}

// ---- enemies and shots -------------------------------------------------------------------

TEST(HeroRunnerEnemy, TheWalkerMarchesAndBurstsAtTheEndOfItsLife) {
    LiveRun run;
    SceneObject* walker = run.Place("walkMan", {3, 0, 8});
    float z = walker->transform().position().z;
    run.harness.RunSeconds(1);
    EXPECT_LT(walker->transform().position().z, z) << "towards the hero";
    // The life time is read from the component, so the test follows its setting. With the second
    // already run, the walker is past its end.
    run.harness.RunSeconds(walker->GetComponent<enemy01>()->lifeTime);
    EXPECT_FALSE(walker->activeSelf());
}

TEST(HeroRunnerEnemy, TouchingAnEnemyOrAShotKills) {
    for (const char* name : {"walkMan", "bullet"}) {
        LiveRun run;
        SceneObject* enemy = run.Touch(name);
        EXPECT_TRUE(run.hero().dead()) << name;
        EXPECT_FALSE(enemy->activeSelf()) << name;
    }
}

TEST(HeroRunnerEnemy, TheShooterSlowsOnlyAfterAShotInLongRuns) {
    // The step counts sit on both sides of each change: 100 to 200 gives 4, 201 to 300 gives 3,
    // 301 to 400 gives 2.5, and 99 and 401 both give 2.
    struct Case {
        int steps;
        float interval;
    } cases[] = {{99, 2}, {100, 4}, {200, 4}, {201, 3}, {300, 3}, {301, 2.5f}, {400, 2.5f}, {401, 2}};
    for (auto [steps, interval] : cases) {
        LiveRun run;
        SceneObject* shooter = run.Place("flower", {4, 0, 6});
        auto* enemy = shooter->GetComponent<enemy02>();
        run.game().countMeter = steps;
        run.harness.RunSeconds(0.5);
        EXPECT_FLOAT_EQ(enemy->atkSpeed, 2) << steps << ": no shot yet";
        // 2.5 seconds in all, enough for the first shot at the starting interval of 2, after which
        // the new interval shows.
        run.harness.RunSeconds(2);
        EXPECT_FLOAT_EQ(enemy->atkSpeed, interval) << steps;
    }
}

TEST(HeroRunnerEnemy, ShootersShotsPassThroughEnemiesAndBreakOnTrees) {
    LiveRun run;
    SceneObject* shot = run.Place("bullet", {3, 0, 6});
    SceneObject* walker = run.Place("walkMan", {3, 0, 7});
    auto* move = shot->GetComponent<bulletMove>();
    move->OnTriggerEnter(*walker->GetComponent<engine::Collider>());
    EXPECT_TRUE(shot->activeSelf());
    EXPECT_TRUE(walker->activeSelf());
    SceneObject* tree = run.Place("tree02", {3, 0, 8});
    // The tree comes last because it switches the shot off, and the enemy check needs the shot
    // still active.
    move->OnTriggerEnter(*tree->GetComponent<engine::Collider>());
    EXPECT_FALSE(shot->activeSelf());
}

}  // namespace
}  // namespace games::herorunner
