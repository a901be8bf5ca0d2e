// Virid Iviziz, headless: the real "Virid Iviziz Game Scene" driven through its two
// on-screen buttons (taps on the world objects the touch ray finds).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Harness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "games/pixelbounce/PB_Camera.h"
#include "games/pixelbounce/PB_Controller.h"
#include "games/pixelbounce/PB_Enemy.h"
#include "games/pixelbounce/PB_GameController.h"
#include "games/pixelbounce/PB_NewRecord.h"
#include "games/pixelbounce/PB_Player.h"
#include "games/pixelbounce/PB_Spawner.h"
#include "games/pixelbounce/Scene.h"
#include "games/pixelbounce/SoundController.h"
#include "shell/Scene.h"
#include "shell/menu.h"

namespace games::pixelbounce {
namespace {

using engine::Vec3;

// Registers the launcher's scenes besides the game's own, because several tests start from "Menu"
// or expect to land there. The unqualified call resolves to this namespace's RegisterScenes.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Pixels of the two buttons' centres on the 1080 x 1920 headless screen.
constexpr float kJumpX = 804, kSwordX = 276, kButtonsY = 288;
// The scene's enemy templates, in wave numbering order minus one.
enum Kind { Regular = 0, Flapping = 1, Helmet = 2, Spiked = 3 };

// Owns one headless run of the game. Tests that loop over cases build a new one inside the loop,
// so score, enemies and flags set for one case do not leak into the next.
class PixelScene {
public:
    engine::testing::Harness harness{RegisterForTest};

    // With fromLauncher the "Menu" scene is loaded and run first, so the game is entered from the
    // launcher as a player would; the ad and leaving tests ask for this.
    explicit PixelScene(bool fromLauncher = false) {
        if (fromLauncher) {
            EXPECT_TRUE(harness.Load("Menu"));
            harness.RunFrames(2);
        }
        Open();
    }
    // Also called after RestartApp, to load the scene again within the same harness.
    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }

    // These accessors look the object up on each call, so they follow a reload. They dereference
    // the result without a check: use them while the game scene is loaded, and test the instance
    // itself once it has been left.
    PB_GameController& game() { return *PB_GameController::instance.Get(); }
    PB_Player& hero() { return *PB_Player::instance.Get(); }
    PB_Spawner& spawner() { return *PB_Spawner::instance.Get(); }
    engine::Rigidbody2D& heroBody() { return *hero()._rb.Get(); }
    std::vector<PB_Enemy*> enemies() { return engine::FindObjectsOfType<PB_Enemy>(); }

    // What a tap does depends on the moment. The jump button starts a game, then jumps, then dives
    // in mid-air; the sword button picks a skin on the start screen and swings during a game.
    void TapJump() { harness.Tap(kJumpX, kButtonsY); }
    void TapSword() { harness.Tap(kSwordX, kButtonsY); }

    // Starts a game with the jump button; without waves the test places its own enemies.
    void StartGame(bool waves = false) {
        // The waves must go before the tap that starts the game, so that nothing is left to spawn.
        // Pass true to keep the scene's own waves.
        if (!waves) spawner().waves.clear();
        TapJump();
        harness.RunFrames(1);
        // A failed ASSERT returns without a value, so this helper has to stay void. It also leaves
        // only the helper: the calling test carries on.
        ASSERT_EQ(game()._mode, "Game");
        // Let the hero settle on the ground.
        harness.RunSeconds(0.3);
    }
    // Clones the spawner's template for the kind and runs one frame before handing the component
    // back. The pointer is plain, so a test that keeps it while enemies may be destroyed stores it
    // in an engine::Ref.
    PB_Enemy* AddEnemy(Kind kind, float x, float y = -0.6f) {
        engine::SceneObject* o = engine::Instantiate(spawner().enemies.at(size_t(kind)), {x, y, 0});
        harness.RunFrames(1);
        return o->GetComponent<PB_Enemy>();
    }
    // Loses the game: a spiked enemy walks into the hero.
    void Lose() {
        // Contact on the ground with a spiked enemy kills the hero and scores nothing, so losing
        // this way leaves the score as the test set it. A game must be running.
        PB_Enemy* spikes = AddEnemy(Spiked, hero().transform().position().x + 1.2f);
        (void)spikes;
        // Long enough for the enemy to cover the 1.2 units, yet short enough that the mode is
        // still "GameOver" and has not moved on to the next screen.
        harness.RunSeconds(1);
        ASSERT_EQ(game()._mode, "GameOver");
    }
    // A running total, so tests take a reading first and compare the difference.
    int AdsCalls() { return engine::Services().ads().interstitialsCreated(); }
};

// ---- the hero ----------------------------------------------------------------------------

TEST(PixelHero, JumpThenDiveThenStunnedOnLanding) {
    PixelScene s;
    s.StartGame();
    PB_Player& hero = s.hero();
    s.TapJump();
    EXPECT_TRUE(hero._jumping);
    EXPECT_FALSE(hero._diving);
    EXPECT_GT(s.heroBody().velocity().y, 8);
    s.harness.RunSeconds(0.2);
    // The dive is refused at or below this height, so without this check a slow rise would show up
    // as a puzzling failure of the second tap.
    ASSERT_GT(hero.transform().position().y, PB_Player::kMinDiveHeight);
    s.TapJump();
    EXPECT_TRUE(hero._diving);
    EXPECT_LT(s.heroBody().velocity().y, -5);
    EXPECT_TRUE(hero._anim->IsInState("Dive"));
    s.harness.RunSeconds(0.5);
    EXPECT_FALSE(hero._jumping) << "landed";
    EXPECT_TRUE(hero._stunned) << "a dive into the ground stuns";
    EXPECT_TRUE(hero._anim->IsInState("Stunned"));
    s.TapJump();
    EXPECT_FALSE(hero._jumping) << "no jump while stunned";
    // One second outlasts the stun, after which the hero has to be back in its running pose
    // without any input.
    s.harness.RunSeconds(1);
    EXPECT_FALSE(hero._stunned);
    EXPECT_TRUE(hero._anim->IsInState("Run"));
}

// StartGame is not used here because it taps the screen; the waves are cleared by hand instead,
// and each step is driven by a key.
TEST(PixelHero, KeysPressTheButtons) {
    PixelScene s;
    s.spawner().waves.clear();
    s.harness.PressKey(engine::Key::Space);
    s.harness.RunFrames(3);
    ASSERT_EQ(s.game()._mode, "Game") << "Space presses the jump button";
    s.harness.RunSeconds(0.3);
    s.harness.PressKey(engine::Key::Up);
    s.harness.RunFrames(3);
    EXPECT_TRUE(s.hero()._jumping) << "Up jumps";
    // The sword works only after a jump, so Left is pressed while the hero is still in the air
    // from Up.
    s.harness.RunSeconds(0.1);
    s.harness.PressKey(engine::Key::Left);
    s.harness.RunFrames(3);
    EXPECT_TRUE(s.hero()._anim->IsInState("Slash")) << "Left swings the sword";
}

// Forces the hero into each state and calls the button handler directly, so the exact height is
// tested rather than whatever height a timed tap would reach. The limit is strict: a hero exactly
// at kMinDiveHeight does not dive.
TEST(PixelHero, DiveNeedsHeightAndOnlyOnePerJump) {
    struct Case {
        const char* name;
        float height;
        bool alreadyDiving;
        bool dives;
    } cases[] = {{"above the line", 0.5f, false, true},
                 {"on the line", PB_Player::kMinDiveHeight, false, false},
                 {"below it", -0.5f, false, false},
                 {"second dive", 0.5f, true, false}};
    for (const Case& c : cases) {
        PixelScene s;
        s.StartGame();
        PB_Player& hero = s.hero();
        hero._jumping = true;
        hero._diving = c.alreadyDiving;
        // Body and transform are both moved, so that physics and scene agree on the height
        // whichever of the two the handler reads.
        s.heroBody().SetPosition({hero._saveXpos, c.height});
        hero.transform().SetPosition({hero._saveXpos, c.height, 0});
        // A small upward speed makes the outcome readable from its sign. A dive turns it negative;
        // a refused one leaves it at 1, as no frame runs in between for gravity to act.
        s.heroBody().SetVelocity({0, 1});
        hero.Button1();
        EXPECT_EQ(s.heroBody().velocity().y < 0, c.dives) << c.name;
    }
}

TEST(PixelHero, SwordOnlyAfterAJumpAndOncePerJump) {
    PixelScene s;
    s.StartGame();
    PB_Player& hero = s.hero();
    s.TapSword();
    EXPECT_FALSE(hero._anim->IsInState("Slash")) << "no swing on the ground";
    s.TapJump();
    s.harness.RunSeconds(0.15);
    s.TapSword();
    EXPECT_TRUE(hero._anim->IsInState("Slash"));
    EXPECT_FALSE(hero._canSwing);
    EXPECT_NEAR(s.heroBody().velocity().y, 5, 1.2f) << "the swing sets the rise to 5 units per second";
    s.harness.RunSeconds(0.1);
    // A second swing would lift the speed back to about 5. Without one, gravity can only lower it
    // from this reading, so anything clearly above it means the swing was accepted; the 0.01 is
    // slack.
    float before = s.heroBody().velocity().y;
    s.TapSword();
    EXPECT_LT(s.heroBody().velocity().y, before + 0.01f) << "one swing per jump";
    s.harness.RunSeconds(0.2);
    EXPECT_TRUE(hero._anim->IsInState("Jump")) << "back to the jump pose after the swing";
}

// ---- the enemies -------------------------------------------------------------------------

// How the hero meets an enemy: walking into it, or falling onto it after a jump,
// a dive or a swing.
enum class Approach { Ground, Jump, Dive, Slashed };

// Each row sets a kind against an approach and lists who dies and the score. Flapping shows the
// contrast best: a plain jump onto it kills the hero, while a landing after a swing kills the
// enemy for 1 point. Helmet is the kind that can leave both alive.
TEST(PixelEnemies, EachKindIsKilledOnlyTheRightWay) {
    struct Case {
        Kind kind;
        Approach approach;
        bool heroDies;
        bool enemyDies;
        int score;
    } cases[] = {
        {Regular, Approach::Ground, true, false, 0},   {Regular, Approach::Jump, false, true, 1},
        {Regular, Approach::Dive, false, true, 1},     {Flapping, Approach::Ground, false, true, 1},
        {Flapping, Approach::Jump, true, false, 0},    {Flapping, Approach::Slashed, false, true, 1},
        {Helmet, Approach::Ground, true, false, 0},    {Helmet, Approach::Jump, false, false, 0},
        {Helmet, Approach::Dive, false, false, 0},     {Spiked, Approach::Ground, true, false, 0},
        {Spiked, Approach::Jump, true, false, 0},      {Spiked, Approach::Dive, true, false, 0},
    };
    const char* kinds[] = {"Regular", "Flapping", "Helmet", "Spiked"};
    const char* approaches[] = {"ground", "jump", "dive", "slashed"};
    for (const Case& c : cases) {
        std::string name = std::string(kinds[c.kind]) + " / " + approaches[int(c.approach)];
        PixelScene s;
        s.StartGame();
        PB_Player& hero = s.hero();
        float x = hero._saveXpos;
        // A Ref rather than a plain pointer, so the check after the run can tell whether the enemy
        // is still in the scene before its fields are read.
        engine::Ref<PB_Enemy> enemy;
        if (c.approach == Approach::Ground) {
            // Placed one unit to the right on the ground; enemies walk left, so it comes to the
            // hero by itself.
            enemy = s.AddEnemy(c.kind, x + 1.0f);
        } else {
            // The hero comes down from above onto an enemy just ahead of it.
            enemy = s.AddEnemy(c.kind, x + 0.15f);
            // Starts the fall from 1.2 at 6 units per second downwards, with body and transform
            // moved together, so the meeting is from above and does not depend on the timing of
            // taps.
            hero.transform().SetPosition({x, 1.2f, 0});
            s.heroBody().SetPosition({x, 1.2f});
            s.heroBody().SetVelocity({0, -6});
            // These three flags stand in for the taps that would have led here. A used swing is
            // recorded as _canSwing being false, the state the sword test sees after a swing, so
            // only Slashed clears it.
            hero._jumping = true;
            hero._canSwing = c.approach != Approach::Slashed;
            hero._diving = c.approach == Approach::Dive;
        }
        s.harness.RunSeconds(0.8);
        EXPECT_EQ(!hero._alive, c.heroDies) << name;
        EXPECT_EQ(s.game()._mode, c.heroDies ? "GameOver" : "Game") << name;
        ASSERT_TRUE(enemy) << name << ": still in the scene";
        EXPECT_EQ(!enemy->_alive, c.enemyDies) << name;
        EXPECT_EQ(s.game()._score, c.score) << name;
        // The dive takes the helmet but not the life: the enemy stays, stunned and standing still,
        // as a Regular one, and no point is given yet.
        if (c.kind == Helmet && c.approach == Approach::Dive) {
            EXPECT_EQ(enemy->_type, "Regular") << "the helmet is knocked off";
            EXPECT_TRUE(enemy->_stunned);
            EXPECT_EQ(enemy->_speed, 0);
        }
        if (c.kind == Helmet && c.approach == Approach::Jump) {
            EXPECT_EQ(enemy->_type, "Helmet") << "a plain landing only bounces off the helmet";
        }
    }
}

// The loss is five points with a floor at zero: 7 becomes 2, while 3 becomes 0 rather than -2.
TEST(PixelEnemies, AnEnemyThatGetsPastCostsFivePointsButNeverBelowZero) {
    struct Case {
        int score, after;
    } cases[] = {{3, 0}, {7, 2}, {0, 0}};
    for (const Case& c : cases) {
        PixelScene s;
        s.StartGame();
        // A regular enemy walks past a hero who no longer meets anything.
        s.hero()._alive = false;
        // Written straight to the field, because AddPoint would raise the total as well and the
        // total has to stay put here.
        s.game()._score = c.score;
        int total = s.game()._totalScore;
        s.AddEnemy(Regular, -3.5f);
        // Gives the enemy time to walk off the left side and be removed, which is when the points
        // are taken.
        s.harness.RunSeconds(5.2);
        EXPECT_TRUE(s.enemies().empty()) << "score " << c.score;
        EXPECT_EQ(s.game()._score, c.after) << "score " << c.score;
        EXPECT_EQ(s.game()._totalScore, total) << "the total counts kills only";
    }
}

TEST(PixelEnemies, AfterAGameTheyTurnAndRunOffToTheRight) {
    PixelScene s;
    s.StartGame();
    engine::Ref<PB_Enemy> enemy = s.AddEnemy(Helmet, 2);
    s.harness.RunFrames(2);
    // Negative speed is the walk to the left. After the loss the speed becomes kRunOffSpeed and
    // the x scale turns negative, which mirrors the enemy to face the way it now runs.
    EXPECT_LT(enemy->_speed, 0);
    s.Lose();
    s.harness.RunFrames(2);
    EXPECT_EQ(enemy->_speed, PB_Enemy::kRunOffSpeed);
    EXPECT_LT(enemy->transform().localScale().x, 0);
}

// ---- waves -------------------------------------------------------------------------------

class WaveScene : public PixelScene {
public:
    // Replaces the scene's waves with these (slots as in the scene: 0 empty, k enemy k).
    void SetWaves(const std::vector<std::pair<int, std::vector<int>>>& waves) {
        PB_Spawner& sp = spawner();
        // The old wave objects are destroyed before the list is cleared, because the list is what
        // leads to them. Entries that are already gone are skipped.
        for (auto& w : sp.waves)
            if (w) engine::DestroyNow(&w->sceneObject());
        sp.waves.clear();
        for (auto& [repeats, slots] : waves) {
            auto* wave = engine::CreateObject("Wave", &sp.transform())->AddComponent<PB_SpawnerWave>();
            // Counts the extra plays, not the total: 0 plays a wave once, 1 plays it twice.
            wave->repeats = repeats;
            wave->enemies = slots;
            sp.waves.push_back(wave);
        }
    }
    // The types the next n ticks spawn ("-" for an empty slot).
    std::vector<std::string> Ticks(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            // No frame runs between this reading and the scan below, so whatever Wave() creates is
            // found from this index on.
            size_t before = engine::detail::AllObjects().size();
            int alive = spawner()._aliveEnemies;
            spawner().Wave();
            // The counter rises by one on each tick, even when the slot is empty and no enemy
            // appears.
            EXPECT_EQ(spawner()._aliveEnemies, alive + 1);
            std::string spawned = "-";
            const auto& all = engine::detail::AllObjects();
            // Starts at the old size so that earlier enemies are not reported again. Null entries
            // are stepped over.
            for (size_t k = before; k < all.size(); ++k)
                if (all[k] && all[k]->GetComponent<PB_Enemy>()) spawned = all[k]->GetComponent<PB_Enemy>()->_type;
            out.push_back(spawned);
        }
        return out;
    }
};

TEST(PixelWaves, PlayInOrderWithRepeatsThenLoopBack) {
    WaveScene s;
    s.StartGame();
    // Slot numbers are one higher than Kind, so wave 2 with slots 4 and 3 gives "Spiked" then
    // "Helmet". Wave 0 has one repeat, so its enemy and its gap come twice.
    s.SetWaves({{1, {1, 0}}, {0, {2}}, {0, {4, 3}}});
    PB_Spawner& sp = s.spawner();
    sp._currentWave = 0;
    // After the last wave play goes back to index 1, so wave 0 serves as an opening that is not
    // heard again.
    sp._repeatToWave = 1;
    // Drops the spawner's own scheduled calls, leaving the calls made by Ticks as the only ones.
    sp.CancelInvoke();
    std::vector<std::string> expected = {"Regular", "-", "Regular", "-",           // wave 0 and its repeat
                                         "Flapping", "Spiked", "Helmet",          // waves 1 and 2
                                         "Flapping", "Spiked", "Helmet"};         // back to wave 1
    EXPECT_EQ(s.Ticks(int(expected.size())), expected);
}

TEST(PixelWaves, WithoutALoopBackTheyArePickedAtRandomFromTheMinimum) {
    WaveScene s;
    s.StartGame();
    s.SetWaves({{0, {1}}, {0, {2}}, {0, {3}}});
    PB_Spawner& sp = s.spawner();
    sp.CancelInvoke();
    sp._currentWave = 0;
    // A negative index means there is no loop back. The waves run once in order, then each next
    // one is drawn at random from _minRandomWave upwards.
    sp._repeatToWave = -1;
    sp._minRandomWave = 1;
    auto ticks = s.Ticks(40);
    EXPECT_EQ(ticks[0], "Regular");
    EXPECT_EQ(ticks[1], "Flapping");
    EXPECT_EQ(ticks[2], "Helmet");
    EXPECT_TRUE(sp._randomWave);
    // 37 ticks are random. If wave 0 were an equal third choice, it would stay away from all of
    // them about three times in ten million, so a wrong lower bound is practically sure to show.
    for (size_t i = 3; i < ticks.size(); ++i) EXPECT_NE(ticks[i], "Regular") << "tick " << i << " below the minimum";
}

// A wave with no slots has nothing to spawn and has to be passed over, which could go on without
// end when all of them are empty. The main check is that Wave() returns at all; a failure would
// hang or crash instead of failing an expectation.
TEST(PixelWaves, WavesWithoutSlotsNeverRecurseForever) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::vector<int>>> waves;
        int repeatTo;
    } cases[] = {{"every wave empty, looping", {{0, {}}, {3, {}}}, 0},
                 {"every wave empty, random", {{0, {}}, {0, {}}}, -1},
                 {"no waves at all", {}, 0}};
    for (const Case& c : cases) {
        WaveScene s;
        s.StartGame();
        s.SetWaves(c.waves);
        s.spawner()._repeatToWave = c.repeatTo;
        for (int i = 0; i < 5; ++i) s.spawner().Wave();
        EXPECT_TRUE(s.enemies().empty()) << c.name;
    }
}

TEST(PixelWaves, TheScenesWavesSpawnDuringAGameAndRewindAfterALoss) {
    WaveScene s;
    s.harness.RunSeconds(2);
    EXPECT_TRUE(s.enemies().empty()) << "nothing spawns on the start screen";
    s.StartGame(true);
    s.harness.RunSeconds(1);
    EXPECT_FALSE(s.enemies().empty());
    // Moved by hand so the match with _startWave below comes from the rewind and not from how far
    // the waves happened to get.
    s.spawner()._currentWave = 2;
    s.hero().Death();
    s.harness.RunSeconds(0.5);
    EXPECT_EQ(s.spawner()._currentWave, s.spawner()._startWave);
    EXPECT_EQ(s.spawner()._aliveEnemies, 0);
}

// ---- game flow, score and the ad ---------------------------------------------------------

TEST(PixelFlow, DeathEndsTheGameThenTheStartScreenOrTheNewRecordWithOneAd) {
    struct Case {
        int best, score;
        const char* after;
    } cases[] = {{10, 4, "StartScreen"}, {2, 4, "NewRecord"}};
    for (const Case& c : cases) {
        PixelScene s(true);
        // The scene is already open, so the best score is set both in the saved prefs and in the
        // running controller; otherwise the two would disagree at the end of the game.
        engine::Prefs::SetInt("HighScore", c.best);
        s.game()._highScore = c.best;
        s.StartGame();
        for (int i = 0; i < c.score; ++i) s.game().AddPoint(1);
        // Read after the game has started, so ads shown on the way in are not counted.
        int ads = s.AdsCalls();
        s.Lose();
        EXPECT_EQ(s.AdsCalls(), ads) << "no ad at the moment of death";
        EXPECT_FALSE(s.hero()._sprite->activeSelf()) << "the hero is gone";
        s.TapJump();
        EXPECT_EQ(s.game()._mode, "GameOver") << "the jump button is blocked";
        s.harness.RunSeconds(1.6);
        EXPECT_EQ(s.game()._mode, c.after) << "best " << c.best;
        EXPECT_EQ(s.AdsCalls(), ads + 1) << "ShowBanner after the end screen is chosen";
        // The saved best is the larger of the two: 10 stays 10 after a score of 4, and 2 becomes
        // 4.
        EXPECT_EQ(engine::Prefs::GetInt("HighScore", -1), std::max(c.best, c.score));
        if (std::string(c.after) == "NewRecord") {
            EXPECT_TRUE(s.game()._newRecord->sceneObject().activeSelf());
            EXPECT_EQ(s.game()._newRecord->_highScoreText->text(), "0004");
            s.harness.RunSeconds(2.1);
            s.TapJump();
            EXPECT_EQ(s.game()._mode, "StartScreen");
        }
        EXPECT_TRUE(s.hero()._sprite->activeSelf()) << "the hero is back on the start screen";
        // The start screen blocks the jump button for a second, so an earlier tap would not start
        // the game.
        s.harness.RunSeconds(1.1);
        s.TapJump();
        EXPECT_EQ(s.game()._mode, "Game") << "a new game";
        EXPECT_EQ(s.game()._score, 0);
    }
}

TEST(PixelFlow, ScoresAreCappedAndShownWithLeadingZeros) {
    PixelScene s;
    s.StartGame();
    PB_GameController& g = s.game();
    g.AddPoint(12);
    EXPECT_EQ(g._scoreText->text(), "0012");
    EXPECT_EQ(g._scoreTextShadow->text(), "0012");
    // The score stops at 9999 after the first AddPoint(5). The total grows by one per call
    // whatever the points, so the first call takes 99998 to 99999 and the second shows that it is
    // held there.
    g._score = 9998;
    g._totalScore = 99998;
    g.AddPoint(5);
    g.AddPoint(5);
    EXPECT_EQ(g._scoreText->text(), "9999");
    EXPECT_EQ(g._highScoreText->text(), "9999");
    EXPECT_EQ(g._totalScoreText->text(), "99999");
}

TEST(PixelFlow, BestAndTotalAreKeptAcrossAppRestarts) {
    PixelScene s;
    s.StartGame();
    for (int i = 0; i < 3; ++i) s.game().AddPoint(2);
    s.harness.RestartApp();
    // Read before the scene is opened again, so the values come from storage: three kills of 2
    // points make a best of 6 and a total of 3.
    EXPECT_EQ(engine::Prefs::GetInt("HighScore", -1), 6);
    EXPECT_EQ(engine::Prefs::GetInt("TotalScore", -1), 3) << "three kills";
    s.Open();
    EXPECT_EQ(s.game()._highScoreText->text(), "0006");
    EXPECT_EQ(s.game()._totalScoreText->text(), "00003");
}

// Speeds of 0, -1, 2, 3 and NaN are replaced by 1.5 and leave a log line with "refused"; 1 is
// taken as it is.
TEST(PixelFlow, AGameSpeedThatBreaksThePhysicsIsRefused) {
    struct Case {
        float speed;
        float used;
    } cases[] = {{1.0f, 1.0f}, {0.0f, 1.5f}, {-1.0f, 1.5f}, {2.0f, 1.5f}, {3.0f, 1.5f},
                 {std::numeric_limits<float>::quiet_NaN(), 1.5f}};
    for (const Case& c : cases) {
        float speed = c.speed;
        // Uses its own catalogue with a scene that holds just the controller, so the speed can be
        // set while the scene is being built. The speed is captured by value because the builder
        // runs later, on Load.
        engine::testing::Harness harness([speed](engine::SceneCatalogue& catalogue) {
            catalogue.Add(kSceneName, kBuildIndex, [speed] {
                auto* game = engine::CreateObject("GameController")->AddComponent<PB_GameController>();
                game->_gameSpeed = speed;
            });
        });
        // Emptied for each case, or a "refused" line from the previous speed would count for this
        // one.
        engine::Log::Clear();
        ASSERT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(1);
        EXPECT_EQ(PB_GameController::GameSpeed(), c.used) << "speed " << c.speed;
        bool refused = false;
        for (const engine::LogEntry& line : engine::Log::Entries())
            refused = refused || line.text.find("refused") != std::string::npos;
        // Holds for NaN as well: it compares unequal to everything, so a refusal is expected.
        EXPECT_EQ(refused, c.used != c.speed) << "speed " << c.speed;
    }
}

// ---- skins -------------------------------------------------------------------------------

TEST(PixelSkins, TheBestScoreUnlocksSkinsAndTheSwordButtonCyclesThem) {
    PixelScene s;
    PB_GameController& g = s.game();
    ASSERT_EQ(g._playerSprites.size(), 5u);
    // The controller the hero wears, against the skin list's.
    auto skin = [&] { return s.hero()._anim->controller(); };
    EXPECT_EQ(g._unlockLevel, 0);
    s.TapSword();
    EXPECT_EQ(g._currentPlayer, 0) << "only the first skin to begin with";

    g._highScore = 25;
    g.CheckUnlocks();
    EXPECT_EQ(g._unlockLevel, 2);
    // An unlock puts the hero straight into the newest skin, here from 0 to 2.
    EXPECT_EQ(g._currentPlayer, 2);
    EXPECT_EQ(skin(), g._playerSprites[2].get());
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        s.TapSword();
        seen.push_back(g._currentPlayer);
        EXPECT_EQ(skin(), g._playerSprites[size_t(g._currentPlayer)].get());
    }
    // Starting from 2, the first tap wraps to 0. Skin 3 exists but is still locked, so the cycle
    // covers 0 to 2 and not the whole list.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));

    g._highScore = 41;
    g.CheckUnlocks();
    EXPECT_EQ(g._unlockLevel, 4);
    EXPECT_EQ(skin(), g._playerSprites[4].get());
    s.TapSword();
    EXPECT_EQ(g._currentPlayer, 0) << "wraps after the last skin";

    s.StartGame();
    int during = g._currentPlayer;
    s.TapSword();
    EXPECT_EQ(g._currentPlayer, during) << "no skin change in a game";
}

TEST(PixelSkins, TheSwordButtonStillWorksWhileTheJumpButtonIsBlocked) {
    PixelScene s;
    PB_GameController& g = s.game();
    // The best score must unlock at least one more skin, or the sword button would have nothing to
    // change to.
    g._highScore = 12;
    g.CheckUnlocks();
    s.StartGame();
    s.Lose();
    // Timed to fall inside the second in which the start screen blocks the jump button; the
    // assertion on _enabled guards this timing.
    s.harness.RunSeconds(1.6);
    ASSERT_EQ(g._mode, "StartScreen");
    ASSERT_FALSE(PB_Controller::instance->_enabled) << "blocked for a second on the start screen";
    int skin = g._currentPlayer;
    s.TapSword();
    EXPECT_NE(g._currentPlayer, skin) << "the sword button picks the next skin";
    s.TapJump();
    EXPECT_EQ(g._mode, "StartScreen") << "the jump button waits";
    s.harness.RunSeconds(1);
    s.TapJump();
    EXPECT_EQ(g._mode, "Game");
}

// ---- sound, camera and layout ----------------------------------------------------------------

TEST(PixelSound, ThePoolPlaysEachSoundOnTheNextChannelAtItsVolume) {
    PixelScene s;
    SoundController& pool = *SoundController::instance.Get();
    ASSERT_EQ(pool.channels.size(), 10u);
    EXPECT_TRUE(pool.transform().Find("AudioChannel 9"));
    EXPECT_TRUE(pool.transform().Find("MusicChannel 1"));
    // The index moves on before the sound is played, so from 0 the first clip uses channel 1.
    pool.channel = 0;
    auto clip = engine::AudioClip::Preset("click");
    for (int expected : {1, 2, 3}) {
        SoundController::Play(clip, 0.5f, 1.25f);
        EXPECT_EQ(pool.channel, expected);
        const engine::AudioSource& source = *pool.channels[size_t(expected)].Get();
        // The clip's own volume is scaled by both the sound and the master setting; the pitch is
        // passed through unchanged.
        EXPECT_FLOAT_EQ(source.volume, pool._soundVol * pool._masterVol * 0.5f);
        EXPECT_FLOAT_EQ(source.pitch, 1.25f);
    }
    pool.channel = 9;
    SoundController::Play(clip, 1, 1);
    EXPECT_EQ(pool.channel, 0) << "wraps after the last channel";
}

TEST(PixelCamera, AShakeLastsAboutHalfItsTimeAndComesBackToRest) {
    PixelScene s;
    PB_Camera& camera = *PB_Camera::instance.Get();
    camera.Shake(0.5f);
    s.harness.RunSeconds(0.1);
    Vec3 p = camera.transform().localPosition();
    EXPECT_EQ(p.z, -10);
    // The shake moves the camera in x and y by at most _shakeAmount, with a little slack for
    // rounding, while z stays at -10.
    EXPECT_LE(std::hypot(p.x, p.y), camera._shakeAmount + 1e-5f);
    EXPECT_GT(camera._shake, 0);
    s.harness.RunSeconds(0.25);
    EXPECT_EQ(camera._shake, 0);
    // Only 0.35 of the 0.5 seconds have passed, yet the shake is over. The exact comparison
    // requires the camera back at its rest position, not merely near it.
    EXPECT_EQ(camera.transform().localPosition(), Vec3(0, 0, -10));
}

TEST(PixelLayout, TheSpawnerKeepsToTheRightEdgeOfTheScreen) {
    PixelScene s;
    s.harness.RunSeconds(1.1);
    // The right edge is half of the 9-unit view from a centre at x = 0.
    EXPECT_NEAR(s.spawner().transform().position().x, 4.5f, 1e-3f) << "a 9-unit wide view";
}

// ---- leaving and coming back ---------------------------------------------------------------

TEST(PixelLeave, MenuAndBackKeyOpenTheLauncherAndTakeTheGameAlong) {
    for (bool byBack : {false, true}) {
        PixelScene s(true);
        s.StartGame();
        if (byBack)
            s.harness.Back();
        else
            ASSERT_TRUE(s.harness.Click("MenuButton"));
        s.harness.RunFrames(3);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << (byBack ? "back" : "MENU");
        // The singletons are static and outlive a scene change, so each has to be cleared when its
        // object goes.
        EXPECT_FALSE(PB_GameController::instance);
        EXPECT_FALSE(PB_Controller::instance);
        EXPECT_FALSE(PB_Camera::instance);
        EXPECT_FALSE(PB_Spawner::instance);
        EXPECT_FALSE(SoundController::instance);
    }
}

TEST(PixelLeave, ASecondVisitFromTheLauncherStillPlays) {
    for (bool byBack : {false, true}) {
        PixelScene s(true);
        s.StartGame();
        if (byBack)
            s.harness.Back();
        else
            ASSERT_TRUE(s.harness.Click("MenuButton"));
        s.harness.RunFrames(3);
        auto* launcher = engine::FindObjectOfType<shell::menu>();
        ASSERT_TRUE(launcher);
        // Shows just the launcher page that holds the "pixel" tile, so the click below can reach
        // it whichever page the launcher opened on.
        for (auto* page : {launcher->Menu1.Get(), launcher->Menu2.Get(), launcher->Menu3.Get()})
            page->SetActive(page->transform().Find("pixel") != nullptr);
        ASSERT_TRUE(s.harness.Click("pixel")) << "the launcher's tile";
        s.harness.RunFrames(3);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);
        // An object left over from the first visit would make this two.
        EXPECT_EQ(engine::FindObjectsOfType<PB_Controller>().size(), 1u);
        EXPECT_EQ(engine::FindObjectsOfType<PB_GameController>().size(), 1u);
        s.TapJump();
        EXPECT_EQ(s.game()._mode, "Game") << "the jump button starts a game";
        s.harness.RunSeconds(0.3);
        s.TapJump();
        EXPECT_TRUE(s.hero()._jumping) << "and the hero jumps";
    }
}

TEST(PixelLeave, LeavingByAnyOtherLoadTakesTheKeptObjectsAlong) {
    PixelScene s;
    // Loads directly through SceneManager, passing by the MENU button and the back key, so the
    // clean-up cannot depend on those two handlers.
    engine::SceneManager::LoadScene("menu");
    s.harness.RunFrames(3);
    EXPECT_FALSE(PB_Camera::instance);
    EXPECT_FALSE(PB_GameController::instance);
    EXPECT_EQ(engine::FindObjectsOfType<PB_Camera>().size(), 0u);
}

}  // namespace
}  // namespace games::pixelbounce
