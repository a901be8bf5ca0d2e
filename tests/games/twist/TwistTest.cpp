// The Twist scene, headless: the real "quick" scene driven by taps, keys and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "games/twist/Score.h"
#include "tests/games/twist/TwistScene.h"

namespace games::twist::testing {
namespace {

using engine::Prefs::GetInt;

// ---- the tube ---------------------------------------------------------------------

TEST(TwistTube, FirstFourPlatformsRunStraightThenEachIsOneStepFromTheLast) {
    TwistScene game;
    // No tap is sent, so the platforms read below are those laid while the menu still waits.
    game.harness.RunSeconds(3);
    std::map<int, engine::SceneObject*> byNumber;
    // Keying by number puts the platforms in the order they were laid, whatever their order in the
    // pool. std::stoi throws on a name that does not begin with a number, so each active platform
    // must carry one.
    for (engine::SceneObject* p : game.ActivePlatforms()) byNumber[std::stoi(p->name)] = p;
    // Without this floor, a scene with few platforms would pass the loop having checked next to
    // nothing.
    ASSERT_GE(byNumber.size(), 12u);
    int previous = 0;
    for (auto [number, p] : byNumber) {
        // A platform is named by the count after it: the first is "2", at z = 2.
        EXPECT_FLOAT_EQ(p->transform().position().z, 2.0f * float(number - 1)) << "platform " << number;
        int step = StepOf(p->transform().eulerAngles().z);
        // Names begin at 2, so numbers 2 to 5 are the four straight platforms, and 6 is the first
        // that must turn.
        if (number <= 5) {
            EXPECT_EQ(step, 0) << "platform " << number << " lies straight ahead";
        } else {
            // Steps wrap at 8, and adding 8 keeps the remainder from going negative. From step 7
            // to 0 gives (0 - 7 + 8) % 8 = 1, one step right; from 0 to 7 gives 7, one step left.
            int turn = (step - previous + 8) % 8;
            EXPECT_TRUE(turn == 1 || turn == 7) << "platform " << number << " is one step from the last";
        }
        previous = step;
    }
}

TEST(TwistTube, PlatformsAreMadeAheadAndPutAwayBehind) {
    TwistScene game;
    game.Start();
    // Taken once play has begun, so the comparison at the end shows whether the list grew during
    // the twelve seconds.
    size_t pool = game.manager().listPlatform.size();
    int most = 0;
    for (int second = 0; second < 12; ++second) {
        // PlayWell returns early on a game over, so the assertion after it ends the test before a
        // stopped ball is measured.
        game.PlayWell(1);
        ASSERT_FALSE(game.player().isGameOver) << "the steering player rolls on, second " << second;
        most = std::max(most, int(game.ActivePlatforms().size()));
        float ball = game.BallZ();
        // Platforms lie 2 apart, so 8 behind is four platforms, and the 20 ahead asked for below
        // is ten.
        for (engine::SceneObject* p : game.ActivePlatforms())
            EXPECT_GT(p->transform().position().z, ball - 8) << "a passed platform is put away";
        float farthest = 0;
        for (engine::SceneObject* p : game.ActivePlatforms()) farthest = std::max(farthest, p->transform().position().z);
        EXPECT_GT(farthest, ball + 20) << "platforms lie well ahead";
    }
    EXPECT_LE(most, kMaxActivePlatforms + 1);
    EXPECT_EQ(game.manager().listPlatform.size(), pool) << "the pool is enough";
    EXPECT_GE(game.screens().m_point, 20);
}

// ---- rolling ------------------------------------------------------------------------

TEST(TwistRoll, ATapRollsTheRigOneStepAndALandingScores) {
    // Both cases play on the same altered tube: the platforms at z 6 and 8, straight by default,
    // are turned to step 1. A right tap rolls to step 1 and lands; a left tap rolls to step 7,
    // where nothing lies, and the game ends.
    struct Case {
        int sign;
        bool lands;
    } cases[] = {{1, true}, {-1, false}};
    for (const Case& c : cases) {
        TwistScene game;
        game.Start();
        // The next platforms turned one step right, by hand.
        for (float z : {6.0f, 8.0f}) game.PlatformAt(z)->transform().SetRotation(engine::Euler(0, 0, 45));
        game.TapSide(c.sign);
        // Four frames are about 0.07 s, which catches the roll while the ball is still in the air.
        game.harness.RunFrames(4);
        EXPECT_TRUE(game.player().isJumping) << c.sign;
        EXPECT_GT(game.player().sphere->transform().localPosition().y, Player::kRestY) << "the ball hops";
        // A second tap during the turn is ignored.
        game.TapSide(c.sign);
        game.harness.RunSeconds(0.4);
        // StepOf folds a turn to the left into step 7, whether it reads as -45 or 315 degrees,
        // while currentDegree keeps its sign. Had the second tap counted, the angle would be 90
        // degrees and not 45.
        EXPECT_EQ(game.BallStep(), c.lands ? 1 : 7) << c.sign;
        EXPECT_FLOAT_EQ(game.player().currentDegree, 45.0f * float(c.sign));
        EXPECT_EQ(game.screens().m_point, c.lands ? 1 : 0) << c.sign;
        EXPECT_EQ(game.player().isGameOver, !c.lands) << c.sign;
    }
}

// The platforms stay straight here, so only the face reached is checked, not a landing or a score.
TEST(TwistRoll, KeysTapTheHalvesTheyName) {
    struct Case {
        engine::Key key;
        int step;
    } cases[] = {{engine::Key::Right, 1}, {engine::Key::Left, 7}};
    for (const Case& c : cases) {
        TwistScene game;
        game.Start();
        game.harness.PressKey(c.key);
        game.harness.RunSeconds(0.3);
        EXPECT_EQ(game.BallStep(), c.step) << int(c.key);
    }
}

// ---- losing -------------------------------------------------------------------------

TEST(TwistDeath, WithNoPlatformUnderItTheBallFallsAndTheFinalScreenShows) {
    TwistScene game;
    game.OpenFromLauncher();
    // The counter runs on from whatever was requested before, so the test compares a difference
    // and not the total.
    int adsBefore = game.Interstitials();
    game.Start();
    // No taps: the ball runs off the straight platforms.
    game.Lose();
    // Lose runs 0.8 s past the game over, and the fall has to end and the final screen open within
    // that time.
    EXPECT_FLOAT_EQ(game.player().sphere->transform().localPosition().y, Player::kFallenY);
    EXPECT_FALSE(game.Shown("Canvas/Score"));
    EXPECT_TRUE(game.Shown("Canvas/Menu/ButtonRestart"));
    EXPECT_TRUE(game.Shown("Canvas/Home"));
    EXPECT_FALSE(game.Shown("Canvas/Menu/ButtonFreeLife")) << "no rewarded video is ever ready";
    // The final game over asks for the interstitial, and the end of the game once more.
    EXPECT_EQ(game.Interstitials() - adsBefore, 2);
    // The rig stopped; taps neither roll nor start another game.
    float z = game.rig().position().z;
    // This is the point TapSide(1) touches, so during play the same tap would roll the rig one
    // step right.
    game.harness.Tap(880, 900);
    game.harness.RunSeconds(1);
    EXPECT_FLOAT_EQ(game.rig().position().z, z);
    EXPECT_EQ(game.BallStep(), 0);
    // A game in play is one that is started and not over. The started flag alone would not tell,
    // since it may stay set after a loss.
    EXPECT_FALSE(game.player().isStarted && !game.player().isGameOver);
}

TEST(TwistDeath, RestartReloadsTheScene) {
    TwistScene game;
    game.Start();
    game.Lose();
    ASSERT_TRUE(game.harness.Click("ButtonRestart"));
    game.harness.RunFrames(2);
    // The scene had this same name before the click, so the name alone cannot prove a reload; the
    // started flag and the score are checked with it.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);
    EXPECT_FALSE(game.player().isStarted);
    EXPECT_EQ(game.screens().m_point, 0);
}

// ---- scores -------------------------------------------------------------------------

TEST(TwistScore, LastAndBestScoresAreKeptAcrossAppRestarts) {
    TwistScene game;
    game.Start();
    // Play stops in the frame the fifth point is scored, or after 20 s, hence the assertion that 5
    // was reached. Past the straight start each platform is one step from the last, so the
    // unsteered ball then falls without scoring again.
    game.PlayWell(20, 5);
    ASSERT_EQ(game.screens().m_point, 5);
    game.Lose();
    EXPECT_EQ(GetInt(kLastScoreKey), 5);
    EXPECT_EQ(GetInt(kBestScoreKey), 5);
    EXPECT_EQ(GetInt(kLastWasBestKey), 1);
    EXPECT_EQ(game.screens().bestScoreGameOver->text(), "5");

    game.harness.RestartApp();
    game.Open();
    // Read before another game is played, so the 5 can only come from what was stored before the
    // restart.
    EXPECT_EQ(Score::LoadBestScore(), 5);
    game.Start();
    // This game is lost without a single roll and scores 0. The last score is overwritten with 0,
    // the best stays at 5 and the last-was-best flag drops to 0.
    game.Lose();
    EXPECT_EQ(GetInt(kLastScoreKey), 0);
    EXPECT_EQ(GetInt(kBestScoreKey), 5) << "a lower score keeps the best";
    EXPECT_EQ(GetInt(kLastWasBestKey), 0);
    EXPECT_EQ(game.screens().lastScoreGameOver->text(), "0");
    EXPECT_EQ(game.screens().bestScoreGameOver->text(), "5");
}

// ---- leaving ------------------------------------------------------------------------

TEST(TwistLeave, TheMenuButtonAndTheBackKeyOpenTheLauncher) {
    for (bool byBackKey : {false, true}) {
        TwistScene game;
        game.OpenFromLauncher();
        game.Start();
        // The back key is pressed in mid-game, while the button needs a lost game first, because
        // Home is clicked on the final screen.
        if (byBackKey) {
            game.harness.Back();
        } else {
            game.Lose();
            ASSERT_TRUE(game.harness.Click("Home"));
        }
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << (byBackKey ? "back key" : "menu button");
    }
}

}  // namespace
}  // namespace games::twist::testing
