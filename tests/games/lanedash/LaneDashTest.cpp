// The Lane Dash scene, headless: the real "Dere Rezizidur" scene driven by taps,
// swipes, keys and clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/games/lanedash/LaneDashScene.h"

namespace games::lanedash {
namespace {

using namespace scenetest;

// ---- moving ------------------------------------------------------------------------

TEST(LaneDashMoves, EveryInputHopsOneStepItsWay) {
    // Every case starts at the origin, so `step` is both the direction of the hop and the position
    // expected at the end.
    struct Case {
        const char* input;
        Vec3 step;
        std::function<void(LaneDashScene&)> act;
    };
    // The swipe starts in an area clear of buttons, so it cannot press one as well. With {200,
    // 200} it runs from (540, 1100) to (740, 1300) in 0.15 s.
    auto swipe = [](Vec2 by) { return [by](LaneDashScene& g) { g.harness.Swipe(kField, kField + by, 0.15); }; };
    auto tap = [](Vec2 at) { return [at](LaneDashScene& g) { g.harness.Tap(at.x, at.y); }; };
    auto key = [](engine::Key k) { return [k](LaneDashScene& g) { g.harness.PressKey(k); }; };
    // The four directions of a swipe are the screen's diagonals: up-right is +x, up-left +z,
    // down-right -z and down-left -x.
    const Case cases[] = {
        {"forward button", {1, 0, 0}, tap(kForwardPixel)},
        {"left button", {0, 0, 1}, tap(kLeftPixel)},
        {"right button", {0, 0, -1}, tap(kRightPixel)},
        {"backward button", {-1, 0, 0}, tap(kBackwardPixel)},
        {"swipe up-right", {1, 0, 0}, swipe({200, 200})},
        {"swipe up-left", {0, 0, 1}, swipe({-200, 200})},
        {"swipe down-right", {0, 0, -1}, swipe({200, -200})},
        {"swipe down-left", {-1, 0, 0}, swipe({-200, -200})},
        {"Space", {1, 0, 0}, key(engine::Key::Space)},
        {"Up arrow", {1, 0, 0}, key(engine::Key::Up)},
        {"Left arrow", {0, 0, 1}, key(engine::Key::Left)},
        {"Right arrow", {0, 0, -1}, key(engine::Key::Right)},
        {"Down arrow", {-1, 0, 0}, key(engine::Key::Down)},
    };
    for (const Case& c : cases) {
        LaneDashScene game;
        game.StartPlaying();
        game.ClearLanes();
        c.act(game);
        // Several times the length of a hop, so a second hop set off by the same input would show
        // in the position.
        game.harness.RunSeconds(0.5);
        ExpectNear(game.PlayerAt(), c.step, c.input);
        EXPECT_FALSE(game.player()->isMoving) << c.input;
    }
}

// Each row breaks one condition and leaves the rest well met. {8, 200} climbs far enough but moves
// just 8 pixels across, and the last row has a good shape but takes 1.2 s.
TEST(LaneDashMoves, SwipesTooShortTooSlowOrStraightDoNothing) {
    struct Case {
        const char* swipe;
        Vec2 by;
        double seconds;
    } cases[] = {
        {"short across", {8, 200}, 0.15},
        {"short up", {200, 9}, 0.15},
        {"straight up", {0, 300}, 0.15},
        {"slower than the timeout", {200, 200}, 1.2},
    };
    for (const Case& c : cases) {
        LaneDashScene game;
        game.StartPlaying();
        game.ClearLanes();
        game.harness.Swipe(kField, kField + c.by, c.seconds);
        game.harness.RunSeconds(0.5);
        ExpectNear(game.PlayerAt(), {0, 0, 0}, c.swipe);
    }
}

TEST(LaneDashMoves, OnlyForwardSnapsToTheGridAndMovesWaitForTheLastOne) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    LDGPlayer& player = *game.player();
    // Starts off the grid on purpose: at a whole z, a move that snaps and one that does not would
    // end in the same place.
    player.transform().SetPosition({0, 0, 0.4f});
    player.Move("LEFT");  // the direction is read in any case
    player.Move("forward");  // ignored: a move is on
    // Had the second call been obeyed, x would no longer be 0. Left adds its step to the offset
    // without rounding: 0.4 + 1 = 1.4.
    game.harness.RunSeconds(0.5);
    ExpectNear(game.PlayerAt(), {0, 0, 1.4f}, "left keeps the offset");
    player.Move("forward");
    // Forward rounds the start before stepping, so z goes from 1.4 to 1 while x goes from 0 to 1.
    game.harness.RunSeconds(0.5);
    ExpectNear(game.PlayerAt(), {1, 0, 1}, "forward rounds x and z");

    // A push-back returns to where the hop began and holds the next move.
    player.Move("right");
    // Two frames are much shorter than a hop, so the cancel below catches the player between two
    // cells.
    game.harness.RunFrames(2);
    player.CancelMove(0.5f);
    player.Move("backward");
    game.harness.RunSeconds(0.3);
    ExpectNear(game.PlayerAt(), {1, 0, 1}, "pushed back, the delay still running");
    // With the 0.3 s before, 0.6 s have passed since the cancel. That is beyond its 0.5 s delay,
    // so the next move is accepted.
    game.harness.RunSeconds(0.3);
    player.Move("backward");
    game.harness.RunSeconds(0.5);
    ExpectNear(game.PlayerAt(), {0, 0, 1}, "a move after the delay");
}

TEST(LaneDashMoves, TreesAndTheSideWallsPushBack) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    LDGPlayer& player = *game.player();
    // z = 4 is the last column on the left. The hop aims for z = 5, meets the wall and is sent
    // back to 4.
    player.transform().SetPosition({0, 0, 4});
    player.Move("left");
    game.harness.RunSeconds(0.6);
    ExpectNear(game.PlayerAt(), {0, 0, 4}, "the wall past the last column");
    EXPECT_NE(game.player(), nullptr);
}

// ---- lanes -------------------------------------------------------------------------

TEST(LaneDashLanes, BuiltAheadAndRemovedBehind) {
    // Checks the lanes built at load first, then moves the rig far ahead in one jump to see both
    // the building and the removal.
    LaneDashScene game;
    LDGGameController& c = game.controller();
    ASSERT_EQ(c.liveLanes().size(), size_t(c.precreateLanes));
    // With the spacing checked in the loop below, this fixes every lane at load: lane i stands at
    // x = 4 + i.
    EXPECT_FLOAT_EQ(c.liveLanes().front()->transform().position().x, 4) << "after the meadow";
    for (size_t i = 1; i < c.liveLanes().size(); ++i)
        EXPECT_FLOAT_EQ(c.liveLanes()[i]->transform().position().x, c.liveLanes()[i - 1]->transform().position().x + 1);

    // The rig (left alone with no player) moves on: lanes come ahead and go behind,
    // with their traffic and coins.
    game.StartPlaying();
    // The player goes first so that the rig stays where the test puts it.
    engine::DestroyNow(&game.player()->sceneObject());
    // Collected before the rig moves, since a removed lane can no longer be asked for its traffic.
    // Each Ref turns false when its object is destroyed.
    std::vector<engine::Ref<engine::SceneObject>> traffic;
    for (const auto& lane : c.liveLanes())
        if (auto* l = lane->GetComponent<LDGLane>())
            for (const auto& o : l->movingObjectsList) traffic.push_back(o);
    // Without this, a scene that built no traffic would pass the later loop with nothing checked.
    ASSERT_FALSE(traffic.empty());
    engine::Ref<engine::SceneObject> first = c.liveLanes().front();
    c.cameraObject->transform().SetPosition({40, 0, 0});
    game.harness.RunSeconds(1);
    EXPECT_FALSE(first) << "the first lane is removed";
    // Holds because the jump to x = 40 leaves every lane built at load further back than
    // removeLanesBehind.
    for (const auto& o : traffic) EXPECT_FALSE(o) << "its cars and logs go with it";
    EXPECT_GE(c.nextLanePosition - 40, float(c.precreateLanes) - 1);
    for (const auto& lane : c.liveLanes()) EXPECT_GE(lane->transform().position().x, 40 - c.removeLanesBehind);
    // Lanes stand one apart, so from 40 - removeLanesBehind to 40 + precreateLanes, both ends
    // included, there is room for this many.
    EXPECT_LE(c.liveLanes().size(), size_t(c.precreateLanes + c.removeLanesBehind + 1));
}

// lanesList repeats each kind as often as its weight. An even pick from the eight entries would
// therefore give grass and road three chances in eight each, and river two.
TEST(LaneDashLanes, PicksByWeight) {
    LaneDashScene game;
    LDGGameController& c = game.controller();
    // Grass 3, road 3, river 2, repeated in order.
    ASSERT_EQ(c.lanesList.size(), 8u);
    std::vector<int> kindAt;
    // Turns each entry back into its index in `lanes` by comparing names. Two kinds sharing a name
    // would add extra numbers and fail the comparison below.
    for (const auto& entry : c.lanesList)
        for (size_t k = 0; k < c.lanes.size(); ++k)
            if (entry.laneObject.name() == c.lanes[k].laneObject.name()) kindAt.push_back(int(k));
    EXPECT_EQ(kindAt, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2}));
}

// ---- dying and scoring -------------------------------------------------------------

TEST(LaneDashDeaths, EachWayOfDyingEndsTheGameOnce) {
    // `setUp` puts the danger in place and, where needed, makes the player hop into it. `effect`
    // names the object that must be left in the scene afterwards.
    struct Case {
        const char* way;
        std::function<void(LaneDashScene&)> setUp;
        const char* effect;
    };
    // A NaN z tells AddLane to leave the lane without traffic, which makes a river with no log to
    // land on.
    const float none = std::nanf("");
    // In the first row the car starts at z = -4 and drives at 4 a second, so it reaches the
    // player's column after about a second, when the hop to x = 1 is long over. In the second it
    // stands still at z = 0, and the hop itself causes the crash.
    const Case cases[] = {
        {"a car drives into the player", [](LaneDashScene& g) { g.AddLane(1, 1, -4, 4); g.player()->Move("forward"); },
         "Crash(Clone)"},
        {"the player hops into a car", [](LaneDashScene& g) { g.AddLane(1, 1, 0, 0); g.player()->Move("forward"); },
         "Crash(Clone)"},
        {"into the water", [none](LaneDashScene& g) { g.AddLane(2, 1, none, 0); g.player()->Move("forward"); },
         "Splash(Clone)"},
        {"the death line", [](LaneDashScene& g) { g.controller().deathLineSpeed = 4; }, "Caught(Clone)"},
    };
    for (const Case& c : cases) {
        LaneDashScene game(true);
        game.StartPlaying();
        game.ClearLanes();
        game.controller().score = 3;
        // Coins and interstitials are compared as differences, so whatever was counted before the
        // death does not matter.
        int coins = engine::Prefs::GetInt("Coins");
        int ads = game.Interstitials();
        // Has to follow ClearLanes, which sets deathLineSpeed to 0 and would undo the last row.
        c.setUp(game);
        game.harness.RunSeconds(1.5);
        EXPECT_EQ(game.player(), nullptr) << c.way;
        EXPECT_NE(engine::SceneObject::Find(c.effect), nullptr) << c.way;
        EXPECT_TRUE(game.controller().isGameOver) << c.way;
        EXPECT_TRUE(game.Active(game.controller().gameOverCanvas)) << c.way;
        // These two are destroyed rather than hidden, so the Ref itself is false. The game-over
        // canvas above must exist and be active.
        EXPECT_FALSE(game.controller().pauseCanvas) << c.way << ": the pause screen is removed";
        EXPECT_FALSE(game.controller().gameCanvas) << c.way << ": the game screen is removed";
        // The score is paid out as coins at game over, so the 3 set above adds 3.
        EXPECT_EQ(engine::Prefs::GetInt("Coins"), coins + 3) << c.way;
        EXPECT_EQ(game.Interstitials() - ads, 1) << c.way << ": ShowBanner once at game over";
    }
}

// Ends the game four times over: two deaths and a direct GameOver before any frame runs, then
// another GameOver a second later. A score of 2 banked twice would show as 4 coins.
TEST(LaneDashDeaths, TwoDeathsInOneFrameCountOnce) {
    LaneDashScene game(true);
    game.StartPlaying();
    game.ClearLanes();
    game.controller().score = 2;
    int ads = game.Interstitials();
    // A car and the death line both reach the player in the same frame.
    game.player()->Die(LDGPlayer::kRunOver);
    // The player is looked up again here, so this relies on the first Die leaving it in the scene
    // until a frame has run.
    game.player()->Die(LDGPlayer::kCaught);
    game.controller().GameOver(0.5f);
    game.harness.RunSeconds(1);
    // Comes once the game is already over, to cover a late call as well as those made within one
    // frame.
    game.controller().GameOver(0.5f);
    game.harness.RunSeconds(1);
    EXPECT_EQ(engine::Prefs::GetInt("Coins"), 2) << "coins banked once";
    EXPECT_EQ(game.Interstitials() - ads, 1) << "one interstitial";
}

TEST(LaneDashDeaths, TheCameraStaysWhereThePlayerDied) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    // A hop to the side first, so that the player dies away from the spot where the rig started.
    game.player()->Move("left");
    game.harness.RunSeconds(0.2);
    game.player()->Die(LDGPlayer::kRunOver);
    // Gives the death two frames to take effect. The rig is sampled after that and must not move
    // in the following second.
    game.harness.RunFrames(2);
    Vec3 rig = game.RigAt();
    game.harness.RunSeconds(1);
    ExpectNear(game.RigAt(), rig, "the rig holds still");
}

TEST(LaneDashRiver, ALogCarriesThePlayerUntilTheBank) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    // A log at z = 0 on a river at x = 1, drifting towards +z at 1 a second.
    game.AddLane(2, 1, 0, 1);
    game.player()->Move("forward");
    // The hop takes about a sixth of this second. The log carries the player for the rest, to a z
    // of roughly 0.8, which is why 0.6 is a safe lower bound.
    game.harness.RunSeconds(1);
    ASSERT_NE(game.player(), nullptr) << "standing on the log";
    EXPECT_GT(game.PlayerAt().z, 0.6f) << "carried along +z";
    EXPECT_NEAR(game.PlayerAt().x, 1, 1e-3);
    // Off the log onto dry land: forward snaps back onto the grid.
    game.player()->Move("forward");
    // No lane was added at x = 2, so the player lands on plain ground. The forward hop rounds z
    // from about 0.8 to 1.
    game.harness.RunSeconds(0.5);
    ExpectNear(game.PlayerAt(), {2, 0, 1}, "snapped to the nearest column");

    // Ridden to the bank, the player is lost.
    auto* lane = engine::FindObjectOfType<LDGLane>();
    ASSERT_NE(lane, nullptr);
    // Log and player are put at z = 3 together, which saves waiting for the long ride from the
    // middle.
    lane->movingObjectsList[0]->transform().SetPosition({1, 0, 3});
    game.player()->transform().SetPosition({1, 0, 3});
    // The ends of the last hop are moved along with the player, so that they do not still name the
    // cells around x = 2.
    game.player()->targetPosition = game.player()->previousPosition = {1, 0, 3};
    // At 1 a second the ride goes from z = 3 to about 4.4, still on the river. The next half
    // second takes it towards 4.9, and the bank is crossed on the way.
    game.harness.RunSeconds(1.4);
    ASSERT_NE(game.player(), nullptr) << "still on the river";
    EXPECT_GT(game.PlayerAt().z, 4.3f);
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(game.player(), nullptr) << "past the bank";
    EXPECT_NE(engine::SceneObject::Find("Splash(Clone)"), nullptr);
}

TEST(LaneDashScore, CoinsScoreAndTheDeathLineQuickens) {
    LaneDashScene game;
    game.StartPlaying();
    game.ClearLanes();
    engine::Instantiate(game.controller().objectDropList.at(0), {1, 0, 0});
    game.player()->Move("forward");
    game.harness.RunSeconds(0.5);
    EXPECT_EQ(game.controller().score, 1);
    EXPECT_EQ(game.controller().scoreText->text(), "1");
    EXPECT_EQ(engine::SceneObject::Find("Coin(Clone)"), nullptr) << "taken once";

    // The increase is applied only if the sum stays below the maximum, and it is not cut down to
    // fit. 1 + 1 = 2 is over 1.5, so the speed stays at 1, while 0.5 + 0.1 = 0.6 is under 1.05 and
    // is taken.
    struct Case {
        float speed, increase, max, after;
    } cases[] = {{1, 1, 1.5f, 1}, {0.5f, 0.1f, 1.05f, 0.6f}, {1, 0.2f, 1.5f, 1.2f}};
    for (const Case& c : cases) {
        LDGGameController& controller = game.controller();
        controller.deathLineSpeed = c.speed;
        controller.deathLineSpeedIncrease = c.increase;
        controller.deathLineSpeedMax = c.max;
        // The coin taken above has already scored. Starting again from 0 makes the 4 below fall
        // one short of the five that trigger a quickening, and the 1 after it reach them.
        controller.increaseCount = 0;
        controller.ChangeScore(4);
        EXPECT_FLOAT_EQ(controller.deathLineSpeed, c.speed) << "not yet five";
        controller.ChangeScore(1);
        EXPECT_FLOAT_EQ(controller.deathLineSpeed, c.after) << c.speed << " + " << c.increase << " < " << c.max;
        EXPECT_EQ(controller.increaseCount, 0);
    }
}

// ---- keeping progress --------------------------------------------------------------


TEST(LaneDashProgress, BestScoreAndCoinsOutliveTheApp) {
    LaneDashScene game;
    LoseWithScore(game, 3);
    // Looks the object up by name on every call, so it also works after the restart, when the
    // earlier scene's objects are gone.
    auto text = [](const char* name) { return engine::SceneObject::Find(name)->GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(text("TextScore"), "SCORE 3");
    EXPECT_EQ(text("TextHighScore"), "HIGH SCORE 3");
    EXPECT_EQ(engine::Prefs::GetInt("Dere Rezizidur_HighScore"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("Coins"), 3);

    // Everything read after this comes from stored preferences, since the scene is built anew.
    game.harness.RestartApp();
    game.Open();
    EXPECT_EQ(game.controller().highScore, 3);
    EXPECT_EQ(text("TextBest"), "BEST 3");
    EXPECT_EQ(game.shop().coinsLeft, 3);
    LoseWithScore(game, 1);
    EXPECT_EQ(text("TextHighScore"), "HIGH SCORE 3") << "a lower score keeps the best";
    EXPECT_EQ(engine::Prefs::GetInt("Dere Rezizidur_HighScore"), 3);
    // The 1 scored in the second game is added to the 3 kept from the first, although it leaves
    // the best score alone.
    EXPECT_EQ(engine::Prefs::GetInt("Coins"), 4);
}

TEST(LaneDashProgress, TheShopSellsCharactersForCoins) {
    LaneDashScene game;
    // This reference belongs to the scene loaded now. After each restart the shop has to be
    // fetched again through game.shop().
    LDGShop& shop = game.shop();
    ASSERT_EQ(shop.shopItems.size(), 4u);
    EXPECT_TRUE(game.Active(game.controller().playerObjects[0])) << "Froggy to begin with";
    shop.BuyItem(1);  // 20 coins, none banked
    EXPECT_EQ(shop.shopItems[1].lockState, 0);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentPlayer"), 0);
    EXPECT_EQ(shop.shopItems[1].itemButton->color, shop.errorColor);

    // The shop holds its own coinsLeft, so the new sum is stored first and the app restarted for
    // the shop to load it.
    engine::Prefs::SetInt("Coins", 25);
    game.harness.RestartApp();
    game.Open();
    game.shop().BuyItem(1);
    EXPECT_EQ(engine::Prefs::GetInt("ChickUnlock"), 1);
    // 25 coins less the price of 20.
    EXPECT_EQ(engine::Prefs::GetInt("Coins"), 5);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentPlayer"), 1);
    EXPECT_TRUE(game.Active(game.controller().playerObjects[1]));
    EXPECT_FALSE(game.Active(game.controller().playerObjects[0]));
    game.shop().BuyItem(0);  // unlocked already: only selected
    EXPECT_EQ(engine::Prefs::GetInt("Coins"), 5);
    // Chooses the second character again, because the call before selected the first. It is
    // unlocked by now, and the restart below must bring it back.
    game.shop().BuyItem(1);

    game.harness.RestartApp();
    game.Open();
    EXPECT_TRUE(game.Active(game.controller().playerObjects[1])) << "the chosen character after a restart";
    EXPECT_EQ(game.shop().shopItems[1].lockState, 1);
    EXPECT_EQ(game.shop().shopItems[1].itemButton->color, game.shop().selectedColor);
}

TEST(LaneDashProgress, TheSoundSwitchIsKept) {
    LaneDashScene game;
    auto* source = game.controller().sceneObject().GetComponent<engine::AudioSource>();
    auto* toggle = engine::FindObjectOfType<LDGToggleSound>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(source->volume, 1);
    ASSERT_TRUE(game.harness.Click("SoundButton"));
    EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(toggle->buttonImage->color.a, 0.5f);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 0);

    game.harness.RestartApp();
    game.Open();
    // The source is looked up afresh, as `source` and `toggle` pointed into the scene that the
    // restart removed.
    EXPECT_EQ(game.controller().sceneObject().GetComponent<engine::AudioSource>()->volume, 0) << "still off";
    ASSERT_TRUE(game.harness.Click("SoundButton"));
    EXPECT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 1);
    EXPECT_EQ(engine::FindObjectOfType<LDGToggleSound>()->buttonImage->color.a, 1);
}

// ---- screens and leaving -----------------------------------------------------------

TEST(LaneDashScreens, StartsPausedAndTheBackKeyTogglesThePause) {
    LaneDashScene game;
    // This test loads no other scene, so the reference stays good to the end.
    LDGGameController& c = game.controller();
    EXPECT_TRUE(c.isPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(game.Active(c.pauseCanvas));
    EXPECT_FALSE(game.Active(c.gameCanvas));
    EXPECT_FALSE(game.Active(c.gameOverCanvas));
    EXPECT_EQ(engine::SceneObject::Find("Hint")->GetComponent<engine::Text>()->text(), "TAP TO START");
    game.harness.PressKey(engine::Key::Space);
    game.harness.RunFrames(4);
    EXPECT_FALSE(c.isPaused) << "Space taps the start screen";
    // Resuming restores the controller's own gameSpeed rather than a fixed 1.
    EXPECT_EQ(engine::Time::TimeScale(), c.gameSpeed);
    ASSERT_TRUE(game.harness.Click("PauseButton"));
    EXPECT_TRUE(c.isPaused);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    game.harness.Back();
    EXPECT_FALSE(c.isPaused) << "the back key resumes";
    game.harness.Back();
    EXPECT_TRUE(c.isPaused) << "and pauses";
    // During play the back key just toggles the pause. It leaves for the menu only after the game
    // is over, as the next test checks.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);
}

TEST(LaneDashScreens, LeavesForTheLauncherOrPlaysAgain) {
    struct Case {
        const char* how;
        // Tells whether to lose a game first, since the restart, the back key and the game-over
        // buttons are tried from the game-over screen.
        bool gameOver;
        std::function<void(LaneDashScene&)> act;
        const char* scene;
    };
    const Case cases[] = {
        {"MENU on the start screen", false, [](LaneDashScene& g) { g.harness.Click("PauseMenuButton"); }, "Menu"},
        {"MENU on the game-over screen", true, [](LaneDashScene& g) { g.harness.Click("MenuButton"); }, "Menu"},
        {"the back key after the game", true, [](LaneDashScene& g) { g.harness.Back(); }, "Menu"},
        {"RESTART", true, [](LaneDashScene& g) { g.harness.Click("RestartButton"); }, kSceneName},
        {"Return after the game", true, [](LaneDashScene& g) { g.harness.PressKey(engine::Key::Return); },
         kSceneName},
    };
    for (const Case& c : cases) {
        LaneDashScene game;
        if (c.gameOver) LoseWithScore(game, 0);
        // Two rows expect the same scene name they started from, so the name cannot show that they
        // reloaded. The old controller being gone does.
        engine::Ref<LDGGameController> before = &game.controller();
        c.act(game);
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene) << c.how;
        EXPECT_FALSE(before) << c.how << ": a fresh scene";
        // The menu must run at normal speed even when left from the paused start screen. A fresh
        // game scene starts paused, so it is not checked.
        if (std::string(c.scene) == "Menu") {
            EXPECT_EQ(engine::Time::TimeScale(), 1) << c.how;
        }
    }
}

}  // namespace
}  // namespace games::lanedash
