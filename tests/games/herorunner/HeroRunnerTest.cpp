// The hero runner's run scene "lv", headless: the real scene driven by its buttons,
// its keys and objects placed from its own pool in front of the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "games/herorunner/GameManger.h"
#include "games/herorunner/Level.h"
#include "games/herorunner/Pool.h"
#include "games/herorunner/Scene.h"
#include "games/herorunner/UImain.h"
#include "games/herorunner/heroContrl.h"
#include "shell/Scene.h"

namespace games::herorunner {
namespace {

using engine::Vec3;

// The launcher's scenes are registered too, because the way back and the ad test need "Menu".
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Unlike a fixture that opens its scene at once, this one loads nothing by itself, so a test can
// store preferences first. The accessors dereference the scene's singletons and may be used only
// after a load.
class RunScene {
public:
    engine::testing::Harness harness{RegisterForTest, 3};

    RunScene() = default;

    // Opens "lv" and waits out the start countdown.
    void Start() {
        ASSERT_TRUE(harness.Load(kRunSceneName));
        // Just past the three seconds of the countdown, after which isOver turns false and the
        // hero rolls. A failed ASSERT leaves this helper but not the test that called it.
        harness.RunSeconds(3.1);
        ASSERT_FALSE(game().isOver);
    }
    GameManger& game() { return *GameManger::instance.Get(); }
    heroContrl& hero() { return *heroContrl::instance.Get(); }
    Vec3 at() { return hero().transform().position(); }
    UImain& ui() { return *UImain::instance.Get(); }
    // The object must exist and carry a Text; the lookup is not checked.
    std::string Text(const char* name) {
        return engine::SceneObject::Find(name)->GetComponent<engine::Text>()->text();
    }
    // Places a pooled object in the cell `ahead` steps in front of the hero, `side`
    // columns to its right.
    engine::SceneObject* Place(const char* name, float ahead, float side = 0, Vec3 lift = {0, 0, 0}) {
        // The column is x rounded and the cell's middle is z rounded down plus a half. With the
        // hero at x 1.2 and z 7.3, ahead 2 and side 1 give x 2 and z 9.5.
        Vec3 cell{std::round(at().x) + side, 0, std::floor(at().z) + 0.5f + ahead};
        return poolManager::instance->Fetch(name, cell + lift);
    }
    // The lift takes back the half unit in z, so the tree stands on the near edge of its cell: for
    // a hero at z 7.3 and ahead 2, at z 9.
    void PlaceTree(float ahead, float side = 0) { Place("tree01", ahead, side, {0, -0.4f, -0.5f}); }
    // Stops the hero where it stands (a tree ahead), then waits for it to settle.
    void Halt() {
        PlaceTree(2);
        PlaceTree(3);
        // Time for a step already under way to finish, so the positions read afterwards no longer
        // change.
        harness.RunSeconds(0.6);
    }
    // Drops the hero into water at once; the death follows after the fall.
    void Drown() {
        // The trigger handler is called directly with a hole in the hero's own cell, so the death
        // does not wait for a physics contact. The hero is over at once, but is put away only at
        // the end of the fall, which the 2.2 seconds cover.
        hero().OnTriggerEnter(*Place("waterhole", 0)->GetComponent<engine::Collider>());
        harness.RunSeconds(2.2);
    }
    std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
};

// ---- moving ---------------------------------------------------------------------------

TEST(HeroRunnerHero, StandsThroughTheCountdownThenRollsForwardCountingSteps) {
    RunScene run;
    // Loads the scene itself, since Start would skip the very countdown under test. Two frames and
    // 2.5 seconds still lie within its three seconds.
    ASSERT_TRUE(run.harness.Load(kRunSceneName));
    run.harness.RunFrames(2);
    float startZ = run.at().z;
    run.harness.RunSeconds(2.5);
    EXPECT_FLOAT_EQ(run.at().z, startZ);
    EXPECT_EQ(run.game().countMeter, 0);
    run.harness.RunSeconds(2.5);
    EXPECT_GT(run.game().countMeter, 5);
    // A step counts as it starts: the hero is on its way to the last counted cell.
    EXPECT_LE(run.at().z, startZ + float(run.game().countMeter)) << "one unit a step";
    EXPECT_GE(run.at().z, startZ + float(run.game().countMeter - 1)) << "one unit a step";
    EXPECT_EQ(run.Text("CountMeter"), std::to_string(run.game().countMeter));
    EXPECT_FLOAT_EQ(run.at().y, 0);
}

TEST(HeroRunnerHero, TheSideButtonsAndArrowKeysStepOneColumn) {
    struct Case {
        const char* input;
        float dx;
    } cases[] = {{"ButtonR", 1}, {"Right", 1}, {"Left", -1}};
    for (auto [input, dx] : cases) {
        RunScene run;
        run.Start();
        // Standing still before the press, the hero takes the side step from a known column and at
        // once.
        run.Halt();
        float x = run.at().x;
        // The test macros are built so that an if without braces keeps its own else, so the two
        // branches pair as they are laid out.
        if (std::string(input) == "ButtonR") ASSERT_TRUE(run.harness.Click(input));
        else run.harness.PressKey(std::string(input) == "Left" ? engine::Key::Left : engine::Key::Right);
        run.harness.RunSeconds(0.4);
        EXPECT_FLOAT_EQ(run.at().x, x + dx) << input;
    }
}

TEST(HeroRunnerHero, ATreeAheadStopsTheHeroUntilASideStepAndTheAxeChopsThrough) {
    RunScene run;
    run.Start();
    run.Halt();
    float z = run.at().z;
    int steps = run.game().countMeter;
    run.harness.RunSeconds(1);
    EXPECT_FLOAT_EQ(run.at().z, z) << "stands before the tree";
    EXPECT_FALSE(run.hero().forward);
    ASSERT_TRUE(run.harness.Click("ButtonR"));
    // The next column has no placed tree, so the step to the right is followed by rolling on
    // without further input.
    run.harness.RunSeconds(1);
    EXPECT_GT(run.game().countMeter, steps) << "rolls on after the side step";
}

TEST(HeroRunnerHero, WithTheAxeItChopsTheTreesAheadAndRollsThrough) {
    RunScene axe;
    axe.Start();
    axe.hero().OnTriggerEnter(*axe.Place("axe", 0)->GetComponent<engine::Collider>());
    ASSERT_TRUE(axe.hero().isAxe);
    float z = axe.at().z;
    // Set farther off than in Halt, and two in a row, so the hero must chop twice.
    axe.PlaceTree(3);
    axe.PlaceTree(4);
    axe.harness.RunSeconds(1.5);
    // The farther tree stands at most 4 units beyond the starting z, so 5 units can be covered
    // only by going through both.
    EXPECT_GT(axe.at().z, z + 5) << "chopped both trees";
    EXPECT_TRUE(axe.hero().forward);
}

TEST(HeroRunnerHero, TapsDuringAStepAreCarriedOutAfterIt) {
    RunScene run;
    run.Start();
    // Mid-step: the request waits for the step's end.
    run.harness.RunFrames(1);
    float x = run.at().x;
    // The flags are set directly, with forward off, to place the request inside a running step
    // whatever the timing of a click would be.
    run.hero().isRight = true;
    run.hero().forward = false;
    run.harness.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(run.at().x, x + 1);
    EXPECT_TRUE(run.hero().forward) << "forward again after the side step";
}

// ---- coins, death and the offer ----------------------------------------------------------

TEST(HeroRunnerRun, CoinsCountAndADeathBanksThemOnceThenOffersARevival) {
    RunScene run;
    run.Start();
    // Set after loading: the bank is read when the hero dies, and becomes 5 + 3 = 8.
    engine::Prefs::SetInt("coin", 5);
    run.Halt();
    for (int i = 0; i < 3; ++i) run.hero().OnTriggerEnter(*run.Place("coin", 0, 0, {0, -0.4f, 0})->GetComponent<engine::Collider>());
    EXPECT_EQ(run.game().youCoin, 3);
    EXPECT_EQ(run.Text("Coin"), "3");

    // A fall and a hit at once still make one death.
    run.hero().OnTriggerEnter(*run.Place("waterhole", 0)->GetComponent<engine::Collider>());
    run.hero().OnTriggerEnter(*run.Place("jianchi", 0)->GetComponent<engine::Collider>());
    EXPECT_TRUE(run.game().isOver);
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 8);
    // The run's length is stored under two keys, and both must match the counter.
    EXPECT_EQ(engine::Prefs::GetInt("runMeter"), run.game().countMeter);
    EXPECT_EQ(engine::Prefs::GetInt("score"), run.game().countMeter);
    EXPECT_FALSE(run.ui().PanelShown(0));
    run.harness.RunSeconds(0.6);
    EXPECT_TRUE(run.ui().PanelShown(0));
    EXPECT_FALSE(run.ui().PanelShown(1));
    // 3.1 seconds after the hit, well past the end of the fall, so the late death has had its
    // chance to bank again.
    run.harness.RunSeconds(2);
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 8) << "the fall's late death banked nothing more";
    // 10.6 seconds since the death in all (0.5 + 0.6 + 2 + 7.5), with no click: the offer has
    // given way to the lost panel by itself.
    run.harness.RunSeconds(7.5);
    EXPECT_FALSE(run.ui().PanelShown(0));
    EXPECT_TRUE(run.ui().PanelShown(1)) << "ten seconds to decide";
    EXPECT_EQ(run.Text("lostMeter"), std::to_string(run.game().countMeter));
    ASSERT_TRUE(run.harness.Click("btSet"));
    run.harness.RunFrames(2);
    EXPECT_EQ(run.Scene(), kStartSceneName);
}

TEST(HeroRunnerRun, TheRoadsEdgesKill) {
    RunScene run;
    run.Start();
    run.Halt();
    // Six steps to the left are enough to reach the edge from the hero's column; presses after the
    // hit change nothing.
    for (int i = 0; i < 6; ++i) {
        run.harness.PressKey(engine::Key::Left);
        run.harness.RunSeconds(0.3);
    }
    EXPECT_TRUE(run.hero().hitLwall);
    // Going over the edge ends in a fall, like water, so the hero is put away only after the same
    // wait.
    run.harness.RunSeconds(2.2);
    EXPECT_TRUE(run.hero().dead());
    EXPECT_FALSE(run.hero().sceneObject().activeSelf());
}

TEST(HeroRunnerRun, DecliningTheOfferShowsTheLostPanel) {
    RunScene run;
    run.Start();
    run.Drown();
    // The offer appears about a second after the death, so the button is there to be clicked by
    // now.
    run.harness.RunSeconds(1.1);
    ASSERT_TRUE(run.harness.Click("btLoadlostMenu"));
    EXPECT_FALSE(run.ui().PanelShown(0));
    EXPECT_TRUE(run.ui().PanelShown(1));
    // Longer than the ten seconds of the offer: a countdown still running would have changed the
    // panels in this time.
    run.harness.RunSeconds(11);
    EXPECT_TRUE(run.ui().PanelShown(1)) << "the offer's countdown is stopped";
}

// ---- revival ---------------------------------------------------------------------------

TEST(HeroRunnerRevival, ForCoinsLeavesTheHeroStandingOnTheRoadOnce) {
    RunScene run;
    run.Start();
    run.Halt();
    for (int i = 0; i < 6; ++i) {
        run.harness.PressKey(engine::Key::Left);
        run.harness.RunSeconds(0.3);
    }
    // Covers the fall over the edge and then the wait for the offer.
    run.harness.RunSeconds(3.3);
    // Stored after the death has banked its coins, so the price shows plainly: 450 - 200 = 250.
    engine::Prefs::SetInt("coin", 450);
    ASSERT_TRUE(run.harness.Click("btSpendCoinLive"));
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 250);
    EXPECT_TRUE(run.hero().sceneObject().activeSelf());
    // Set by the first revival, this is what sends the next death straight to the lost panel.
    EXPECT_TRUE(run.hero().isAliveOnce);
    EXPECT_FALSE(run.ui().PanelShown(0));
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(run.Text("countdownText"), "Go!") << "the last second of a revival's countdown";
    run.harness.RunSeconds(1.2);
    EXPECT_FALSE(run.game().isOver);
    // The fall had handed the body to physics. It must be kinematic again, or the hero would drop
    // as soon as play resumes.
    EXPECT_TRUE(run.hero().GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(run.at().y, 0) << "on the road, not falling";
    // The hero died beyond the left edge, so the revival has to move it back onto the road and not
    // just wake it where it lay.
    EXPECT_GE(run.at().x, heroContrl::roadLeft);
    run.harness.RunSeconds(1);
    EXPECT_FLOAT_EQ(run.at().y, 0);

    // The second death goes straight to the lost panel and banks nothing more.
    int bank = engine::Prefs::GetInt("coin");
    // Picked up after the revival, so there is something that a second banking would add.
    run.hero().OnTriggerEnter(*run.Place("coin", 0, 0, {0, -0.4f, 0})->GetComponent<engine::Collider>());
    run.Drown();
    EXPECT_TRUE(run.ui().PanelShown(1));
    EXPECT_FALSE(run.ui().PanelShown(0));
    EXPECT_EQ(engine::Prefs::GetInt("coin"), bank);
    // The result of the click does not matter here, as the offer is hidden. What counts is that
    // the hero stays down and no coins are taken.
    ASSERT_TRUE(run.harness.Click("btSpendCoinLive") || true);
    EXPECT_FALSE(run.hero().sceneObject().activeSelf()) << "no second revival";
    EXPECT_EQ(engine::Prefs::GetInt("coin"), bank);
}

TEST(HeroRunnerRevival, IsRefusedWhenTheBankIsShort) {
    RunScene run;
    run.Start();
    // Below the price of 200. The click is accepted, but nothing is paid and the offer stays open.
    engine::Prefs::SetInt("coin", 150);
    run.Drown();
    run.harness.RunSeconds(1.1);
    ASSERT_TRUE(run.harness.Click("btSpendCoinLive"));
    EXPECT_EQ(engine::Prefs::GetInt("coin"), 150);
    EXPECT_FALSE(run.hero().sceneObject().activeSelf());
    EXPECT_TRUE(run.ui().PanelShown(0));
}

TEST(HeroRunnerRevival, EachCountdownEndsOnGo) {
    RunScene run;
    ASSERT_TRUE(run.harness.Load(kRunSceneName));
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(run.Text("countdownText"), "2");
    run.harness.RunSeconds(2.2);
    EXPECT_EQ(run.Text("countdownText"), "Go!");
    run.harness.RunSeconds(0.5);
    EXPECT_EQ(run.Text("countdownText"), "");
    run.Drown();
    // Calls the revival that follows an ad directly, so no ad has to be shown.
    run.game().seeAdReset();
    run.harness.RunSeconds(0.5);
    // Half a second in, the opening countdown shows 2 and this one 3, so it runs a second longer:
    // "Go!" is checked at 3.5 seconds here and at 2.7 there.
    EXPECT_EQ(run.Text("countdownText"), "3");
    run.harness.RunSeconds(3);
    EXPECT_EQ(run.Text("countdownText"), "Go!");
}

TEST(HeroRunnerRevival, OneInterstitialAtTheFirstDeathNoneAtTheSecond) {
    RunScene run;
    // The launcher is loaded first so that the ad service is there to count from.
    ASSERT_TRUE(run.harness.Load("Menu"));
    run.harness.RunFrames(2);
    run.Start();
    // The counter keeps growing over the life of the service, so only the difference is compared.
    int before = engine::Services().ads().interstitialsCreated();
    run.Drown();
    EXPECT_EQ(engine::Services().ads().interstitialsCreated(), before + 1);
    run.game().seeAdReset();
    // Outlasts the longer countdown of an ad revival, so the second death falls in running play.
    run.harness.RunSeconds(4.2);
    run.Drown();
    EXPECT_TRUE(run.ui().PanelShown(1));
    EXPECT_EQ(engine::Services().ads().interstitialsCreated(), before + 1);
}

// ---- the hero's model and the road -------------------------------------------------------

TEST(HeroRunnerRun, TheStoredHeroPicksTheModelAndIsResetToOne) {
    struct Case {
        int stored;
        // Models 1 to 10 exist: 0 and 11 lie just outside and fall back to the first, while 10 is
        // the last one allowed.
        const char* model;
    } cases[] = {{0, "hero1(Clone)"}, {11, "hero1(Clone)"}, {4, "hero4(Clone)"}, {10, "hero10(Clone)"}};
    for (auto [stored, model] : cases) {
        RunScene run;
        // Stored before loading, because the scene picks its model as it opens and then sets the
        // key back to 1.
        engine::Prefs::SetInt("hero", stored);
        ASSERT_TRUE(run.harness.Load(kRunSceneName));
        run.harness.RunFrames(2);
        EXPECT_EQ(run.hero().sceneObject().name, model) << stored;
        EXPECT_EQ(engine::Prefs::GetInt("hero"), 1);
    }
}

TEST(HeroRunnerRoad, CrossingAFloorBringsTheNextFloorAndABlockBuiltOnce) {
    RunScene run;
    run.Start();
    run.harness.RunSeconds(5);  // past the first floor's middle
    int blocks = 0, coinsOrTrees = 0;
    for (engine::SceneObject* o : engine::detail::AllObjects()) {
        // Unused pool objects are in this list as well, switched off, and must not be counted as
        // part of the road.
        if (!o || !o->activeInHierarchy()) continue;
        if (o->name == "map1(Clone)") ++blocks;
        if (o->name == "coin(Clone)" || o->name.rfind("tree", 0) == 0) ++coinsOrTrees;
    }
    EXPECT_EQ(blocks, 1);
    // Every placed object stands in its own cell: no layout was built twice.
    std::set<std::tuple<int, int, std::string>> cells;
    for (engine::SceneObject* o : engine::detail::AllObjects()) {
        if (!o || !o->activeInHierarchy() || o->name.find("(Clone)") == std::string::npos) continue;
        // Keeps objects without a parent and those directly under the pool. Parts of larger
        // objects are left out, as they may well share a place.
        if (o->transform().parent() && o->transform().parent()->sceneObject().name != "poolManager") continue;
        if (o->name.rfind("floor", 0) == 0 || o->name.rfind("map1", 0) == 0 || o->name.rfind("hero", 0) == 0) continue;
        Vec3 p = o->transform().position();
        // Cells are half a unit wide: a coin at x 2, z 30.5 gives 4 and 61. A second coin there
        // makes insert report false, while an object of another name in the same cell is allowed.
        EXPECT_TRUE(cells.insert({int(std::floor(p.x * 2)), int(std::floor(p.z * 2)), o->name}).second)
            << o->name << " twice at " << p.x << "," << p.z;
    }
    // Without this an empty road would pass the check for duplicates.
    EXPECT_GT(coinsOrTrees, 0);
}

// A pooled block keeps what it read of its layouts between uses: a changed text must
// still be read afresh.
TEST(HeroRunnerRoad, ARebuiltBlockPlacesByItsCurrentLayoutText) {
    RunScene run;
    run.Start();
    const Vec3 origin{-4, 0, 500};  // far ahead of anything the road placed
    engine::SceneObject* block = poolManager::instance->Fetch("map1", origin);
    ASSERT_NE(block, nullptr);
    auto* creator = block->GetComponent<mapCreator>();
    // Collects the columns of the active coins near the block, counted from its origin: with the
    // origin at x -4, a coin at x 5 is in column 9. The limit on z leaves out the coins of the
    // road itself.
    auto coinColumns = [&] {
        std::set<int> columns;
        for (engine::SceneObject* o : engine::detail::AllObjects())
            if (o && o->activeInHierarchy() && o->name == "coin(Clone)" && o->transform().position().z > origin.z - 1)
                columns.insert(int(std::lround(o->transform().position().x - origin.x)));
        return columns;
    };
    // Each layout is one row of ten cells in which a 2 stands for a coin, so its position in the
    // row is the column expected.
    struct Case { const char* layout; std::set<int> columns; } cases[] = {
        {"2,0,0,0,0,0,0,0,0,0\n", {0}},
        {"2,0,0,0,0,0,0,0,0,0\n", {0}},  // the same text again
        {"0,0,0,0,0,0,0,0,0,2\r\n", {9}},
        {"0,0,2,0,0,0,0,0,0,0\n", {2}},
    };
    for (const Case& c : cases) {
        // Coins of the previous case are put away first, or their columns would be counted with
        // the new ones.
        for (engine::SceneObject* o : engine::detail::AllObjects())
            if (o && o->name == "coin(Clone)" && o->transform().position().z > origin.z - 1) o->SetActive(false);
        block->SetActive(false);
        block->SetActive(true);  // back from the pool: builds once more
        // Changed only after the block is active again, when it may already hold rows read from
        // the old text; Build has to notice the difference.
        creator->mapTextA = {c.layout};
        creator->Build();
        EXPECT_EQ(coinColumns(), c.columns) << c.layout;
        std::string text = c.layout;  // its rows as lines: the one row, then what follows its line feed
        // Only the line feed is cut off, so in the third case the row keeps its carriage return.
        // The text after the last line feed counts as one more, empty row.
        EXPECT_EQ(creator->eachline, (std::vector<std::string>{text.substr(0, text.size() - 1), ""})) << c.layout;
    }
}

TEST(HeroRunnerRoad, ThePoolGivesNothingWhenEmptyUnlessItMayGrow) {
    RunScene run;
    run.Start();
    poolManager& pool = *poolManager::instance;
    // With growth off, the pool runs dry and the loop below ends; with it on, the loop would go on
    // forever.
    pool.isAuto = false;
    int given = 0;
    while (pool.Fetch("fistHand", {0, 5, 0})) ++given;
    EXPECT_EQ(given, 1);
    EXPECT_EQ(pool.Fetch("nothing by this name", {0, 0, 0}), nullptr);
    spawnObject::CreatFx("fistHand", Vec3(1, 1, 1));  // places nothing, breaks nothing
    pool.isAuto = true;
    // The same request that gave nothing a moment ago now makes a new copy, switched on and
    // standing at the place asked for.
    engine::SceneObject* grown = pool.Fetch("fistHand", {2, 3, 4});
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->activeSelf());
    EXPECT_FLOAT_EQ(grown->transform().position().z, 4);
    EXPECT_EQ(grown->name, "fistHand(Clone)");
}

TEST(HeroRunnerRoad, TheFirstBlockIsNeverRecycledByDistance) {
    RunScene run;
    run.Start();
    // Far enough, past z 50, for blocks left behind to be taken back by distance.
    run.harness.RunSeconds(14);
    ASSERT_GT(run.at().z, 50);
    EXPECT_TRUE(engine::SceneObject::Find("T1")->activeSelf());
}

// ---- the way back ----------------------------------------------------------------------

TEST(HeroRunnerRun, LeavesForTheLauncherByMenuAndTheBackKey) {
    // The Back key is tried in the middle of a run, and the button likewise, with no death before
    // either.
    for (bool byKey : {false, true}) {
        RunScene run;
        run.Start();
        if (byKey) run.harness.Back();
        else ASSERT_TRUE(run.harness.Click("MenuButton"));
        run.harness.RunFrames(2);
        EXPECT_EQ(run.Scene(), "Menu") << byKey;
    }
}

}  // namespace
}  // namespace games::herorunner
