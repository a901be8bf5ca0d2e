// The Endless Leap scene, headless: the real "jump" scene driven by the jump key
// (Space), its buttons and a few placed landings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Text.h"
#include "games/endlessleap/ELPColumn.h"
#include "games/endlessleap/ELPGameController.h"
#include "games/endlessleap/ELPGlobalMusic.h"
#include "games/endlessleap/ELPItem.h"
#include "games/endlessleap/ELPPlayer.h"
#include "games/endlessleap/ELPPlayerSelection.h"
#include "games/endlessleap/ELPToggleSound.h"
#include "games/endlessleap/Scene.h"
#include "games/endlessleap/Templates.h"
#include "shell/Scene.h"
#include "shell/menu.h"

namespace games::endlessleap {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Plays the real scene from start screen to game over and checks the controller, the character,
// the texts on screen and the stored prefs. LeapScene does the common work: Play leaves the start
// screen, HoldJump charges and leaps, LandOn places a column and drops the character at an exact
// offset, and FallToGameOver ends the run. Landing, falling and time still go through the game's
// own code, so a helper has to run enough frames before a result is read. Play must come before
// the landing helpers, since the scene opens paused with the time scale at 0. Tests of stored
// values restart the app or reopen the scene on the same harness.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Gives a marker text instead of failing when the object or its Text is missing, so a comparison
// reports what was absent and the test does not follow a null pointer. A path such as
// "BonusText/Text" picks out a child.
std::string TextOf(const char* object) {
    SceneObject* o = SceneObject::Find(object);
    if (!o) return "<no " + std::string(object) + ">";
    auto* text = o->GetComponent<engine::Text>();
    return text ? text->text() : "<no text>";
}

// The real scene with helpers to set up a moment of play.
class LeapScene {
public:
    engine::testing::Harness harness{RegisterForTest};

    // From the launcher, so the ad service is there as in the app.
    explicit LeapScene(bool fromLauncher = false) {
        if (fromLauncher) {
            // EXPECT and not ASSERT, because GoogleTest's fatal checks return from the function
            // and cannot be used in a constructor.
            EXPECT_TRUE(harness.Load("Menu"));
            harness.RunFrames(2);
        }
        Open();
    }
    // Also called later in a test to load the scene again on the same harness, so that it starts
    // from the prefs stored so far.
    void Open() {
        EXPECT_TRUE(harness.Load(kSceneName));
        harness.RunFrames(2);
    }

    // Looked up at each call, as are the character and its parts below, because a reload brings a
    // new controller and the picker can change the character. References that a test took before a
    // reload must not be used after it.
    ELPGameController& game() { return *ELPGameController::instance.Get(); }
    SceneObject& playerObject() { return *game().Player(); }
    ELPPlayer& player() { return *playerObject().GetComponent<ELPPlayer>(); }
    engine::Rigidbody2D& body() { return *playerObject().GetComponent<engine::Rigidbody2D>(); }
    // An empty reference counts as not active, so the result of a Find can be passed in directly.
    bool Active(const engine::Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

    // PLAY on the start screen, then the character settles on the first column.
    void Play() {
        ASSERT_TRUE(harness.Click("PlayButton"));
        // Gives the character time to drop onto the first column; a leap can be charged only from
        // a landing.
        harness.RunSeconds(1);
        ASSERT_TRUE(player().isLanded) << "the character stands on the first column";
    }
    // Space held for `seconds`, then let go.
    void HoldJump(double seconds) {
        // The key stays down over all the frames of the hold. The single frame after letting go is
        // there for the game to see the release and leap.
        harness.input().PushKey(engine::Key::Space, true);
        harness.RunSeconds(seconds);
        harness.input().PushKey(engine::Key::Space, false);
        harness.RunFrames(1);
    }
    // The columns ahead of the first, nearest first.
    std::vector<ELPColumn*> columnsAhead() {
        auto all = engine::FindObjectsOfType<ELPColumn>();
        // "Ahead" is measured from the start of the level, x = 0.5, and not from the character, so
        // a column already landed on is still in the list.
        std::erase_if(all, [&](ELPColumn* c) { return c->transform().position().x <= 0.5f; });
        std::sort(all.begin(), all.end(), [](ELPColumn* a, ELPColumn* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        return all;
    }
    // Puts the character at a place, still.
    void Teleport(engine::Vec2 at) {
        // A landed character is a child of its column. It is detached first, so that the column no
        // longer carries it along.
        playerObject().transform().SetParent(nullptr);
        playerObject().transform().SetPosition({at, 0});
        // The body gets the same place as the transform, so that the physics step does not work
        // from the old one. Clearing the velocity makes the drop start from rest.
        body().SetPosition(at);
        body().SetVelocity({0, 0});
    }
    // Drops the character onto a (still) column, `offset` units right of its centre,
    // and lets it land. The column is moved to x, so the offset is exact, and above
    // its neighbours, so it is the one landed on.
    void LandOn(ELPColumn& column, float x, float offset) {
        // A bobbing column would change the height of the drop while the character is falling.
        column.movingColumn = false;
        // No pickups on the way: the landing alone scores.
        for (ELPItem* item : column.sceneObject().GetComponentsInChildren<ELPItem>()) engine::DestroyNow(&item->sceneObject());
        // A height of 5 is well above the limit of 1 that the level tests set for column heights,
        // so a neighbour cannot catch the character first.
        Vec3 p{x, 5, 0};
        column.transform().SetPosition(p);
        // One frame lets the column's new place take effect before the character is put above it.
        harness.RunFrames(1);
        // Starts one unit above the top. At 9.81 that fall takes the square root of 2 / 9.81,
        // about 0.45 s, so the 0.6 s that follow cover it at normal game speed.
        Teleport({x + offset, p.y + kColumnTop + 1});
        harness.RunSeconds(0.6);
    }
    // Off the columns, below the death line; the game-over screen follows.
    void FallToGameOver() {
        Teleport({playerObject().transform().position().x, game().deathLineHeight - 1});
        // Without gravity the character stays just below the death line while the delay before the
        // game-over screen, half a second, runs out.
        body().SetGravityScale(0);
        harness.RunSeconds(0.8);
        ASSERT_TRUE(game().isGameOver);
        // Put back for tests that continue or play again, where the character has to fall onto a
        // column.
        body().SetGravityScale(1);
    }
};

// ---- the jump ----------------------------------------------------------------------

TEST(EndlessLeapJump, HoldingSpaceChargesAndReleasingLeaps) {
    struct Case {
        double hold;
        bool leapsByItself;
    } cases[] = {{0.2, false}, {0.5, false}, {1.0, true}};
    for (const Case& c : cases) {
        LeapScene scene;
        scene.Play();
        ELPPlayer& p = scene.player();
        scene.harness.input().PushKey(engine::Key::Space, true);
        scene.harness.RunSeconds(c.hold);
        // Charge grows with time up to a cap. The one-second case is meant to reach the cap, the
        // two shorter ones to stay below it.
        float expected = std::min(float(c.hold) * p.jumpChargeSpeed, p.jumpChargeMax);
        if (!c.leapsByItself) {
            EXPECT_TRUE(p.startJump) << "charging after " << c.hold << " s";
            EXPECT_TRUE(scene.Active(p.powerBar)) << "the power bar shows while charging";
            // The tolerance is two frames' worth of charge at 60 frames a second, since the charge
            // grows in steps of a frame.
            EXPECT_NEAR(p.jumpPower, expected, p.jumpChargeSpeed / 30) << c.hold;
        } else {
            EXPECT_FALSE(p.startJump) << "a full charge leaps at once";
            EXPECT_FLOAT_EQ(p.jumpPower, p.jumpChargeMax);
        }
        // In the one-second case the leap has already happened, so this release must not disturb
        // it; the checks below are the same for all the cases.
        scene.harness.input().PushKey(engine::Key::Space, false);
        scene.harness.RunFrames(1);
        EXPECT_TRUE(p.isJumping) << c.hold;
        EXPECT_FALSE(p.isLanded) << c.hold;
        EXPECT_FALSE(scene.Active(p.powerBar)) << "the power bar hides on the leap";
        // The hold sets the height alone: the forward speed is moveSpeed however long the key was
        // down.
        EXPECT_NEAR(scene.body().velocity().x, p.moveSpeed, 0.01f) << c.hold;
        EXPECT_GT(scene.body().velocity().y, 0) << c.hold;
        EXPECT_EQ(scene.playerObject().transform().parent(), nullptr) << "the leap leaves the column";
    }
}

TEST(EndlessLeapJump, NoChargeInTheAirOrWhilePaused) {
    LeapScene scene;
    // Paused on the start screen: Space presses PLAY, and only that.
    scene.harness.PressKey(engine::Key::Space);
    EXPECT_FALSE(scene.game().isPaused);
    EXPECT_FALSE(scene.player().startJump);
    scene.harness.RunSeconds(1);
    scene.HoldJump(0.3);
    ASSERT_TRUE(scene.player().isJumping);
    // Pressed again while the character is still rising or falling, and held for three frames, so
    // a charge would have had time to show.
    scene.harness.input().PushKey(engine::Key::Space, true);
    scene.harness.RunFrames(3);
    EXPECT_FALSE(scene.player().startJump) << "no charge in mid-air";
    scene.harness.input().PushKey(engine::Key::Space, false);
}

TEST(EndlessLeapJump, AShortLeapLandsOnTheFirstColumnAgainAndALongerOneReachesTheNext) {
    LeapScene scene;
    scene.Play();
    // One frame of charge: a hop of a few tenths.
    scene.HoldJump(1.0 / 60);
    scene.harness.RunSeconds(1);
    EXPECT_TRUE(scene.player().isLanded) << "back on the first column";
    // The hop ends on the column it began on, so it must not count as progress.
    EXPECT_EQ(scene.game().currentDistance, 0) << "the first column gives nothing";

    // Aim at the next column: the charge that carries the gap at moveSpeed.
    ELPColumn* next = scene.columnsAhead().front();
    // Held still, so that the rise worked out below is still right when the character arrives.
    next->movingColumn = false;
    float gap = next->transform().position().x - scene.playerObject().transform().position().x;
    float rise = next->transform().position().y + kColumnTop - scene.playerObject().transform().position().y;
    float g = 9.81f, t = gap / scene.player().moveSpeed;
    // Solves rise = vy * t - g * t * t / 2 for vy, where t is the time the gap takes at moveSpeed.
    // With a rise of 0 and t = 1 s, vy is 4.905.
    float vy = (rise + g * t * t / 2) / t;
    // Charge is hold time multiplied by jumpChargeSpeed, and this test takes it as the upward
    // speed, so dividing by jumpChargeSpeed turns the wanted speed into seconds of holding.
    scene.HoldJump(vy / scene.player().jumpChargeSpeed - 1.0 / 60);
    scene.harness.RunSeconds(t + 1);
    EXPECT_TRUE(scene.player().isLanded);
    EXPECT_EQ(scene.playerObject().transform().parent(), &next->transform()) << "it rides on the column";
    EXPECT_EQ(scene.game().currentDistance, 1);
    EXPECT_GT(scene.game().score, 0);
}

TEST(EndlessLeapJump, APressOnTheScreenChargesAndItsReleaseLeaps) {
    LeapScene scene;
    scene.Play();
    scene.harness.Press(540, 900);
    scene.harness.RunSeconds(0.3);
    EXPECT_TRUE(scene.player().startJump);
    EXPECT_GT(scene.player().jumpPower, 5);
    // No frame is run after this, so the leap has to have happened by the time Release returns.
    scene.harness.Release();
    EXPECT_TRUE(scene.player().isJumping);
    EXPECT_GT(scene.body().velocity().y, 0);
}

TEST(EndlessLeapJump, PauseFreezesThePlayAndResumes) {
    LeapScene scene;
    EXPECT_TRUE(scene.game().isPaused) << "the game opens on its pause screen";
    // Scaled time stands still while the game is paused, so the character cannot fall or charge
    // behind the pause screen.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    scene.Play();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), scene.game().gameSpeed);
    ASSERT_TRUE(scene.harness.Click("PauseButton"));
    EXPECT_TRUE(scene.game().isPaused);
    EXPECT_TRUE(scene.Active(scene.game().pauseCanvas));
    EXPECT_FALSE(scene.Active(scene.game().gameCanvas));
    // The back key pauses and resumes too.
    scene.harness.Back();
    EXPECT_FALSE(scene.game().isPaused);
    scene.harness.Back();
    EXPECT_TRUE(scene.game().isPaused);
    // Space on the pause screen plays on, and starts no charge with that press.
    scene.harness.input().PushKey(engine::Key::Space, true);
    // The key stays down for three frames: the first press resumes the game, and holding on must
    // not turn into a charge afterwards.
    scene.harness.RunFrames(3);
    EXPECT_FALSE(scene.game().isPaused);
    EXPECT_TRUE(scene.Active(scene.game().gameCanvas));
    EXPECT_FALSE(scene.player().startJump);
    // Let go before the scene ends, with a frame for the game to take in the release.
    scene.harness.input().PushKey(engine::Key::Space, false);
    scene.harness.RunFrames(1);
}

TEST(EndlessLeapJump, RescaleEasesTheCharacterToItsNewSizeInASecond) {
    LeapScene scene;
    scene.Play();
    scene.game().RescalePlayer(0.5f);
    scene.harness.RunSeconds(0.3);
    // A steady ease from 1 to 0.5 would stand at 0.85 after 0.3 s. The bounds accept other curves
    // too, but not a jump to the end or a scale that has not begun to change.
    float midway = scene.playerObject().transform().localScale().x;
    EXPECT_LT(midway, 0.9f);
    EXPECT_GT(midway, 0.5f);
    // Brings the total to 1.1 s, just past the second the change takes, so the final value has to
    // be exact and not merely close.
    scene.harness.RunSeconds(0.8);
    EXPECT_FLOAT_EQ(scene.playerObject().transform().localScale().x, 0.5f) << "exactly the new size at the end";
}

// ---- landing and scoring -----------------------------------------------------------

TEST(EndlessLeapScore, LandingBonusesFollowTheDistanceFromTheCentre) {
    // The sign of the offset makes no difference, as 0.25 to either side shows. Offsets of 0.5 and
    // 0.59 give 50 and end the streak, and 1.2 still gives 10.
    struct Case {
        float offset;
        int score, streak;
    } cases[] = {{0, 100, 1}, {0.25f, 100, 1}, {-0.25f, 100, 1}, {0.5f, 50, 0}, {0.59f, 50, 0}, {1.2f, 10, 0}};
    for (const Case& c : cases) {
        // A new scene for each case, so score, streak and distance start from nothing and the
        // landing is the first one.
        LeapScene scene;
        scene.Play();
        scene.LandOn(*scene.columnsAhead().front(), 10, c.offset);
        EXPECT_TRUE(scene.player().isLanded) << c.offset;
        EXPECT_EQ(scene.game().score, c.score) << "offset " << c.offset;
        EXPECT_EQ(scene.game().currentStreak, c.streak) << "offset " << c.offset;
        EXPECT_EQ(scene.game().currentDistance, 1) << "offset " << c.offset;
        EXPECT_EQ(TextOf("Score"), std::to_string(c.score));
    }
}

TEST(EndlessLeapScore, ALandingPastEveryBonusScoresNothingButCountsTheDistance) {
    LeapScene scene;
    scene.Play();
    // One band is left, reaching 0.25 from the centre, so a landing at 0.8 is on the column but
    // outside the scoring.
    scene.game().landingBonuses = {{0.25f, 100}};
    scene.LandOn(*scene.columnsAhead().front(), 10, 0.8f);
    EXPECT_TRUE(scene.player().isLanded);
    EXPECT_EQ(scene.game().score, 0);
    EXPECT_EQ(scene.game().currentDistance, 1);
}

TEST(EndlessLeapScore, PerfectStreaksMultiplyAndShowTheirCountFromTheSecond) {
    LeapScene scene;
    scene.Play();
    // Taken once, before LandOn starts moving columns about. A later call would sort them by their
    // new places, and the indices would mean other columns.
    auto ahead = scene.columnsAhead();
    scene.LandOn(*ahead[0], 10, 0);
    EXPECT_EQ(TextOf("BonusText/Text"), "+100");
    // An offset of 0.1 is still a perfect landing. As the second in a row it is worth 100 * 2 =
    // 200, which with the first 100 makes 300.
    scene.LandOn(*ahead[1], 20, 0.1f);
    EXPECT_EQ(scene.game().score, 300);
    EXPECT_EQ(TextOf("BonusText/Text"), "+200 2X");
    // The same column again scores nothing and adds no distance.
    scene.LandOn(*ahead[1], 20, 0);
    EXPECT_EQ(scene.game().score, 300);
    EXPECT_EQ(scene.game().currentDistance, 2);
    // A good landing ends the streak, and stores it.
    scene.LandOn(*ahead[2], 30, 0.5f);
    // The streak of 2 ends here. The landing adds a plain 50, making 350, and the 2 is what must
    // be found in the prefs.
    EXPECT_EQ(scene.game().currentStreak, 0);
    EXPECT_EQ(scene.game().score, 350);
    EXPECT_EQ(engine::Prefs::GetInt(kLongestStreakKey), 2);
}

TEST(EndlessLeapScore, LevelsRaiseTheColumnsWithinTheirLimits) {
    LeapScene scene;
    scene.Play();
    float chance = scene.game().movingColumnChance;
    // The perfect landing adds 100, making 1050, and the level-up leaves 50 of that as the start
    // of the next level.
    scene.game().levelProgress = 950;
    auto ahead = scene.columnsAhead();
    scene.LandOn(*ahead[0], 10, 0);
    EXPECT_EQ(scene.game().levelProgress, 50) << "the level-up takes its score off";
    EXPECT_FLOAT_EQ(scene.game().columnHeightRange.x, -4) << "never below -4";
    // Compared with a tolerance, because the range and the chance are changed by adding fractions
    // that floats do not hold exactly.
    EXPECT_NEAR(scene.game().columnHeightRange.y, 0.2f, 1e-5f);
    EXPECT_NEAR(scene.game().movingColumnChance, chance + 0.05f, 1e-5f);
    // Many levels at once stop at the top.
    scene.game().levelUpEveryScore = 1;
    // The 50 left over plus 50 for this landing make 100 points at one point a level, far more
    // level-ups than the range has room for.
    scene.LandOn(*ahead[1], 20, 0.5f);
    EXPECT_FLOAT_EQ(scene.game().columnHeightRange.x, -4);
    EXPECT_FLOAT_EQ(scene.game().columnHeightRange.y, 1) << "never above 1";
}

// ---- game over ---------------------------------------------------------------------

TEST(EndlessLeapGameOver, FallingEndsTheGameOnceWithTheScoreAndAnAd) {
    // Started through the launcher, because this test reads the ad service.
    LeapScene scene(true);
    scene.Play();
    scene.LandOn(*scene.columnsAhead().front(), 10, 0);
    int adsBefore = engine::Services().ads().interstitialsCreated();
    // Done by hand and not with FallToGameOver, so that the moment between death and the game-over
    // screen can be checked.
    scene.Teleport({scene.playerObject().transform().position().x, scene.game().deathLineHeight - 1});
    scene.body().SetGravityScale(0);
    scene.harness.RunFrames(3);
    EXPECT_TRUE(scene.player().isDead);
    EXPECT_FALSE(scene.game().isGameOver) << "the screen waits half a second";
    // A second death during the delay must have no effect. If it counted, the ad check below would
    // see two.
    scene.player().Die();
    scene.harness.RunSeconds(0.6);
    ASSERT_TRUE(scene.game().isGameOver);
    EXPECT_TRUE(scene.Active(scene.game().gameOverCanvas));
    EXPECT_FALSE(scene.Active(scene.game().gameCanvas));
    EXPECT_EQ(TextOf("TextScore"), "SCORE 100");
    EXPECT_EQ(TextOf("TextHighScore"), "HIGH SCORE 100");
    EXPECT_EQ(engine::Prefs::GetInt("jumpHighScore"), 100);
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1) << "one ShowBanner per game over";
    EXPECT_EQ(engine::Prefs::GetInt(kLongestDistanceKey), 1);
}

TEST(EndlessLeapGameOver, OneContinueBringsThePlayerBackToItsLastColumn) {
    LeapScene scene;
    scene.Play();
    ELPColumn* column = scene.columnsAhead().front();
    // Moves the column to x = 10, which is where the character has to come back after the
    // continue.
    scene.LandOn(*column, 10, 0);
    scene.FallToGameOver();
    ASSERT_TRUE(scene.Active(SceneObject::Find("ButtonContinue")));
    ASSERT_TRUE(scene.harness.Click("ButtonContinue"));
    EXPECT_FALSE(scene.game().isGameOver);
    EXPECT_FALSE(scene.player().isDead);
    EXPECT_TRUE(scene.Active(scene.game().gameCanvas));
    scene.harness.RunSeconds(1);
    EXPECT_TRUE(scene.player().isLanded) << "back on the column it last landed on";
    EXPECT_NEAR(scene.playerObject().transform().position().x, 10, 0.01f);
    EXPECT_EQ(scene.game().score, 100) << "the score goes on";
    scene.FallToGameOver();
    EXPECT_FALSE(scene.Active(SceneObject::Find("ButtonContinue"))) << "no continues left";
    // The button is hidden by now, so the method is called directly: it has to refuse by itself
    // when no continues are left.
    scene.game().Continue();
    EXPECT_TRUE(scene.game().isGameOver);
}

TEST(EndlessLeapGameOver, TheBestScoreIsKeptAcrossAppRestarts) {
    LeapScene scene;
    scene.Play();
    auto ahead = scene.columnsAhead();
    scene.LandOn(*ahead[0], 10, 0);
    scene.LandOn(*ahead[1], 20, 0);
    scene.FallToGameOver();
    scene.harness.RestartApp();
    scene.Open();
    // Two perfect landings in a row: 100 + 200.
    EXPECT_EQ(scene.game().highScore, 300);
    EXPECT_EQ(TextOf("Best"), "BEST 300");
    // A lower score keeps the best.
    scene.Play();
    // No landing on a new column this time, so the run ends with less than the stored best.
    scene.FallToGameOver();
    EXPECT_EQ(TextOf("TextHighScore"), "HIGH SCORE 300");
    EXPECT_EQ(engine::Prefs::GetInt("jumpHighScore"), 300);
}

TEST(EndlessLeapGameOver, RestartAndTheLauncherLeaveNoMusicBehind) {
    LeapScene scene(true);
    // The constructor has already opened the game once. Going back to the launcher and in again by
    // the tile makes this the second visit, where music left over from the first would show up.
    ASSERT_TRUE(scene.harness.Load("Menu"));
    scene.harness.RunFrames(2);
    ASSERT_TRUE(engine::FindObjectOfType<shell::menu>()->OpenTile("Jump"));
    scene.harness.RunFrames(2);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);
    scene.Play();
    scene.FallToGameOver();
    // Submit (Return) plays again; the music plays on, once.
    scene.harness.PressKey(engine::Key::Return);
    scene.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kSceneName);
    EXPECT_FALSE(ELPGameController::instance->isGameOver);
    EXPECT_EQ(engine::FindObjectsOfType<ELPGlobalMusic>().size(), 1u);
    // The game-over MENU and the back key both go to the launcher, with no music.
    struct Case {
        const char* way;
    } cases[] = {{"menu button"}, {"back key"}};
    for (const Case& c : cases) {
        // Each way ends in the launcher, so the game is opened anew for the next one.
        scene.Open();
        scene.Play();
        scene.FallToGameOver();
        if (std::string(c.way) == "back key") scene.harness.Back();
        else ASSERT_TRUE(scene.harness.Click("GameOverMenuButton"));
        scene.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << c.way;
        // Searched for both by object name and by component, so music that lives on under another
        // name is found too.
        EXPECT_EQ(SceneObject::Find("MusicSource"), nullptr) << c.way;
        EXPECT_TRUE(engine::FindObjectsOfType<ELPGlobalMusic>().empty()) << c.way;
        // The game changes the global time scale, and a value left at 0 would freeze the launcher.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << c.way;
    }
}

// ---- columns -----------------------------------------------------------------------

TEST(EndlessLeapColumns, ColumnsAndTheirItemsBehindTheCameraGo) {
    LeapScene scene;
    scene.Play();
    size_t atStart = engine::FindObjectsOfType<ELPColumn>().size();
    // Far ahead: the camera catches up, new columns come, old ones go.
    ELPColumn* far = scene.columnsAhead().back();
    // The last column keeps its own x and is merely raised, so the character really is that far
    // ahead and the camera has a long way to catch up.
    scene.LandOn(*far, far->transform().position().x, 0);
    scene.harness.RunSeconds(3);
    float cameraX = scene.game().cameraObject->transform().position().x;
    for (ELPColumn* c : engine::FindObjectsOfType<ELPColumn>())
        EXPECT_GT(c->transform().position().x, cameraX - scene.game().removeBehindDistance - 0.01f);
    for (ELPItem* item : engine::FindObjectsOfType<ELPItem>())
        EXPECT_GT(item->transform().position().x, cameraX - scene.game().removeBehindDistance - 0.01f);
    // Alive: the columns from removeBehindDistance behind the camera to the build-ahead
    // reach in front of it, at least the smallest gap apart.
    const ELPGameController& game = scene.game();
    float window = game.removeBehindDistance + float(game.precreateColumns) * 5;
    // The most columns that fit at the smallest gap, with two to spare for the ends. A window of
    // 60 and a gap of 3 would give 20 + 2 = 22.
    size_t bound = size_t(window / game.columnGapRange.x) + 2;
    EXPECT_GT(atStart, 0u);
    EXPECT_LE(engine::FindObjectsOfType<ELPColumn>().size(), bound) << "the column count stays bounded";
}

TEST(EndlessLeapColumns, MovingColumnsBobWithinTheRangeTheyWereGiven) {
    LeapScene scene;
    scene.Play();
    ELPColumn* moving = nullptr;
    for (ELPColumn* c : scene.columnsAhead())
        if (c->movingColumn) moving = c;
    // Which columns move is left to chance, so if none does, one is made to move with a known
    // range and the test does not depend on the draw.
    if (!moving) {
        moving = scene.columnsAhead().front();
        moving->movingColumn = true;
        moving->SetMoveRange({-4, 0});
    }
    float low = 1e9f, high = -1e9f;
    // Eight seconds at 60 frames a second, sampled at each frame, to give the column time to reach
    // both ends of its range.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        scene.harness.RunFrames(1);
        float y = moving->transform().position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_GE(low, moving->moveRange.x - 1e-4f);
    EXPECT_LE(high, moving->moveRange.y + 1e-4f);
    // Staying inside the limits would also hold for a column that stands still, so it has to cover
    // nine tenths of the range as well.
    EXPECT_GT(high - low, (moving->moveRange.y - moving->moveRange.x) * 0.9f) << "it goes through its whole range";
}

// ---- items and power-ups -----------------------------------------------------------

// An item of the scene's templates, by name, dropped onto the character.
void Touch(LeapScene& scene, const char* name) {
    for (const engine::Prefab& item : scene.game().items)
        if (item.name() == name) {
            // A character standing still sleeps in the physics; one in play is awake.
            scene.body().WakeUp();
            // Placed right on the character, so the overlap has to be noticed by the physics in
            // the three frames that follow, with no movement needed.
            engine::Instantiate(item, scene.playerObject().transform().position());
            scene.harness.RunFrames(3);
            return;
        }
    // Reached only when no item has the name, since a match returns above. A misspelt name
    // therefore shows as a failure and not as a pickup without effect.
    FAIL() << "no item " << name;
}

TEST(EndlessLeapItems, ATokenAddsToTheStoredTokensAndGoes) {
    LeapScene scene;
    scene.Play();
    Touch(scene, "Token");
    Touch(scene, "Token");
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(kTokensKey), 2);
    EXPECT_TRUE(engine::FindObjectsOfType<ELPItem>().size() < 10);
    // Pickups belonging to the columns ahead may still be there, so the check is that none is left
    // within 0.5 to the right of the character or anywhere behind it.
    for (ELPItem* item : engine::FindObjectsOfType<ELPItem>())
        EXPECT_GT((item->transform().position() - scene.playerObject().transform().position()).x, 0.5f)
            << "the touched item is gone";
}

TEST(EndlessLeapItems, AnExtraLifeAddsAContinue) {
    LeapScene scene;
    scene.Play();
    Touch(scene, "ExtraLife");
    // A game starts with one continue, which the extra life makes two.
    EXPECT_EQ(scene.game().continues, 2);
}

TEST(EndlessLeapItems, APowerupDoublesTheScoreForItsTimeAndIsCounted) {
    LeapScene scene;
    scene.Play();
    Touch(scene, "Powerup");
    EXPECT_FLOAT_EQ(scene.game().scoreMultiplier, 2);
    EXPECT_TRUE(scene.Active(SceneObject::Find("PowerupIcon")));
    // Part of the first power-up is used up here, so a renewal that did not restart the clock
    // would run out early and fail the check further down.
    scene.harness.RunSeconds(5);
    // Renewed halfway: full time again, counted again.
    Touch(scene, "Powerup");
    scene.LandOn(*scene.columnsAhead().front(), 10, 0);
    EXPECT_EQ(scene.game().score, 200) << "a perfect landing doubled";
    // With the 0.6 s of the landing, more than 8.6 s have passed since the renewal and the
    // doubling must still hold. Two seconds later it must be over.
    scene.harness.RunSeconds(8);
    EXPECT_FLOAT_EQ(scene.game().scoreMultiplier, 2) << "the renewal restarted the clock";
    scene.harness.RunSeconds(2);
    EXPECT_FLOAT_EQ(scene.game().scoreMultiplier, 1);
    EXPECT_EQ(SceneObject::Find("PowerupIcon"), nullptr) << "the icon hides at the end";
    EXPECT_EQ(engine::Prefs::GetInt(kLongestPowerupKey), 2);
    // The total is read after the game over, unlike the longest run of power-ups, which is checked
    // as soon as the effect ends.
    scene.FallToGameOver();
    EXPECT_EQ(engine::Prefs::GetInt(kTotalPowerupsKey), 2) << "two pickups, two power-ups";
}

// ---- statistics --------------------------------------------------------------------

TEST(EndlessLeapStatistics, TheScreenShowsWhatWasStored) {
    LeapScene scene;
    scene.Play();
    auto ahead = scene.columnsAhead();
    Touch(scene, "Powerup");
    Touch(scene, "Token");
    scene.LandOn(*ahead[0], 10, 0);
    scene.LandOn(*ahead[1], 20, 0);
    // Third perfect landing in a row, so the streak is still running when the fall comes and
    // nothing but the game over can store it.
    scene.LandOn(*ahead[2], 30, 0);
    scene.FallToGameOver();
    // After the restart the figures can come from the prefs alone and not from the game just
    // played.
    scene.harness.RestartApp();
    scene.Open();
    ASSERT_TRUE(scene.harness.Click("StatisticsButton"));
    EXPECT_EQ(TextOf("TextDistance"), "LONGEST DISTANCE: 3");
    EXPECT_EQ(TextOf("TextStreak"), "LONGEST STREAK: 3") << "a streak running at game over counts";
    EXPECT_EQ(TextOf("TextTokens"), "TOTAL TOKENS: 1");
    EXPECT_EQ(TextOf("TextPowerups"), "TOTAL POWERUPS: 1") << "a power-up cut short by the game over counts";
    EXPECT_EQ(TextOf("TextPowerupStreak"), "LONGEST POWERUP: 1");
    EXPECT_EQ(TextOf("TextCharacters"), "CHARACTERS UNLOCKED: 1");
    ASSERT_TRUE(scene.harness.Click("CloseStatistics"));
    EXPECT_EQ(SceneObject::Find("TextDistance"), nullptr);
}

TEST(EndlessLeapStatistics, FreshDefaults) {
    LeapScene scene;
    ASSERT_TRUE(scene.harness.Click("StatisticsButton"));
    EXPECT_EQ(TextOf("TextTokens"), "TOTAL TOKENS: 0");
    EXPECT_EQ(TextOf("TextCharacters"), "CHARACTERS UNLOCKED: 1");
    // Changed behind the open screen, so the new figure can appear only if opening reads the prefs
    // again. The half also shows that fractions are printed, while whole amounts appear without a
    // decimal point.
    engine::Prefs::SetFloat(kTokensKey, 2.5f);
    ASSERT_TRUE(scene.harness.Click("CloseStatistics"));
    ASSERT_TRUE(scene.harness.Click("StatisticsButton"));
    EXPECT_EQ(TextOf("TextTokens"), "TOTAL TOKENS: 2.5") << "shown afresh each time it opens";
}

// ---- sound -------------------------------------------------------------------------

TEST(EndlessLeapSound, TheSwitchIsStoredAndAppliedOnTheNextVisit) {
    LeapScene scene;
    auto* source = SceneObject::Find("GameController")->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(source->volume, 1);
    ASSERT_TRUE(scene.harness.Click("SoundButton"));
    EXPECT_FLOAT_EQ(source->volume, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(kSoundVolumeKey, -1), 0);
    EXPECT_FLOAT_EQ(SceneObject::Find("SoundButton")->GetComponent<engine::Image>()->color.a, 0.5f);
    scene.harness.RestartApp();
    scene.Open();
    // The controller's source and the music are separate, so both have to come up silent from the
    // one stored switch.
    EXPECT_FLOAT_EQ(SceneObject::Find("GameController")->GetComponent<engine::AudioSource>()->volume, 0);
    EXPECT_FLOAT_EQ(SceneObject::Find("MusicSource")->GetComponent<engine::AudioSource>()->volume, 0);
}

// ---- characters --------------------------------------------------------------------

TEST(EndlessLeapCharacters, TokensUnlockACharacterThatIsSelectedAndKept) {
    LeapScene scene;
    engine::Prefs::SetFloat(kTokensKey, 5);
    // The constructor has already opened the scene with no tokens, so it is opened again for the
    // picker to start with the 5.
    scene.Open();
    ASSERT_TRUE(scene.harness.Click("NextCharacter"));
    EXPECT_EQ(engine::Prefs::GetInt(kCurrentPlayerKey), 1);
    EXPECT_EQ(engine::Prefs::GetInt(kCharactersUnlockedKey), 2) << "two characters unlocked";
    EXPECT_EQ(scene.playerObject().name, "PlayerMoss");
    EXPECT_FALSE(scene.Active(SceneObject::Find("TokenIcon")));
    // The next costs 15: shown faded with the tokens missing, and not selected.
    ASSERT_TRUE(scene.harness.Click("NextCharacter"));
    EXPECT_TRUE(scene.Active(SceneObject::Find("TokenIcon")));
    // The 10 is 15 less the 5 tokens held, so unlocking the second character did not use any of
    // them up.
    EXPECT_EQ(TextOf("TokenIcon/Text"), "10");
    auto* body = SceneObject::Find("IconSky/Body");
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->GetComponent<engine::Graphic>()->color.a, 0.3f);
    // Looking at a locked character moves the picker but leaves the stored choice on the last
    // unlocked one.
    EXPECT_EQ(engine::Prefs::GetInt(kCurrentPlayerKey), 1);

    scene.harness.RestartApp();
    scene.Open();
    EXPECT_EQ(scene.playerObject().name, "PlayerMoss") << "kept across app restarts";
    scene.Play();
    scene.HoldJump(0.2);
    EXPECT_TRUE(scene.player().isJumping) << "the selected character plays";
}

TEST(EndlessLeapCharacters, ThePickerWrapsAtBothEnds) {
    LeapScene scene;
    // Enough to unlock what the picker passes, so the character in the game follows it at both
    // ends.
    engine::Prefs::SetFloat(kTokensKey, 100);
    scene.Open();
    ASSERT_TRUE(scene.harness.Click("PreviousCharacter"));
    EXPECT_EQ(scene.playerObject().name, "PlayerPlum");
    ASSERT_TRUE(scene.harness.Click("NextCharacter"));
    EXPECT_EQ(scene.playerObject().name, "PlayerPip");
}

TEST(EndlessLeapCharacters, AStoredIndexOutOfRangeIsClamped) {
    struct Case {
        int stored;
        const char* character;
    } cases[] = {{9, "PlayerPlum"}, {-3, "PlayerPip"}};
    for (const Case& c : cases) {
        LeapScene scene;
        // Stored after the constructor's first load, so the Open that follows is the one that
        // meets the bad index. A 9 has to give the last character and a -3 the first.
        engine::Prefs::SetInt(kCurrentPlayerKey, c.stored);
        scene.Open();
        ASSERT_NE(scene.game().Player(), nullptr) << c.stored;
        EXPECT_EQ(scene.playerObject().name, c.character) << c.stored;
        EXPECT_TRUE(scene.playerObject().activeSelf());
    }
}

}  // namespace
}  // namespace games::endlessleap
