// Dunk's play scene, headless: the column, the kicks, the hoops and the loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Text.h"
#include "games/dunk/destructor.h"
#include "tests/games/dunk/DunkTestScene.h"

namespace games::dunk {
namespace {

using testing::DunkScenes;

// The live segments, top to bottom: height and difficulty.
struct LiveSegment {
    float height;
    int difficulty;
};

// A live segment is known by its name alone: a root object named after a template's prefab plus
// "(Clone)". Two templates with one prefab name would share the difficulty of the later one.
std::vector<LiveSegment> Segments(gameManagerdunk& game) {
    std::map<std::string, int> difficulty;
    for (const obstacle& o : game.obstacles) difficulty[o.prefab.name() + "(Clone)"] = o.difficulty;
    std::vector<LiveSegment> out;
    // Entries in the object list can be null, and only objects without a parent count, so a part
    // inside a segment is not taken for a segment.
    for (engine::SceneObject* o : engine::detail::AllObjects())
        if (o && !o->transform().parent() && difficulty.count(o->name))
            out.push_back({o->transform().position().y, difficulty[o->name]});
    // The tests rely on this order: front() is the highest segment and back() the one made last,
    // at the bottom.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.height > b.height; });
    return out;
}

// ---- the column ---------------------------------------------------------------------

TEST(DunkColumn, StartsWithFourEasySegmentsAndHasTemplatesForEveryStage) {
    DunkScenes s;
    s.Open(kMainScene);
    auto live = Segments(s.game());
    ASSERT_EQ(live.size(), 4u);
    const float heights[] = {-5, -15, -25, -35};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(live[i].height, heights[i]);
        EXPECT_EQ(live[i].difficulty, 0);
    }
    // The stage number starts at the count of segments already laid and goes up by one with each
    // segment made later.
    EXPECT_EQ(s.game().iteration, 4);
    // Every stage has a second template for the redraw, and the first four differ.
    gameManagerdunk& g = s.game();
    EXPECT_GE(g.level1.size(), 4u);
    EXPECT_GE(g.level1.size() + g.level2.size(), 2u);
    EXPECT_FALSE(g.level3.empty());
    EXPECT_FALSE(g.level4.empty());
    std::vector<std::string> names;
    for (auto* slot : {&g.first, &g.second, &g.third, &g.last}) names.push_back((*slot)->name);
    // std::unique drops only neighbouring repeats, so the names are sorted first. If it returns
    // end(), no two are equal.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "the first four repeat a template";
}

TEST(DunkColumn, SegmentsAreMadeBelowTheBallByTierAndRemovedAbove) {
    DunkScenes s;
    s.Open(kMainScene);
    // With its collider off, the ball can be set down anywhere in the column without touching a
    // hoop or a spike.
    s.Ghost();
    for (int step = 0; step < 20; ++step) {
        gameManagerdunk& g = s.game();
        int stage = g.iteration;
        // Both values are read before the frame runs, because making a segment changes them. In
        // step 0 this is -15: the ball goes to -16, the segment at -5 leaves, one appears at -45
        // and currentPosition becomes -25.
        float below = g.currentPosition;
        s.PutBall({0, below - 1}, false);
        s.harness.RunFrames(1);
        auto live = Segments(g);
        ASSERT_EQ(live.size(), 4u) << "step " << step;
        EXPECT_FLOAT_EQ(live.back().height, below - 30) << "the new one is below the last";
        EXPECT_FLOAT_EQ(live.front().height, below) << "the one above left";
        EXPECT_FLOAT_EQ(g.currentPosition, below - 10);
        EXPECT_EQ(g.iteration, stage + 1);
        // This is a ceiling, not an exact tier: stages 4 to 8 allow difficulty 1, 9 to 12 allow 2,
        // and from 13 on 3. An easier segment is accepted at any stage.
        int hardest = stage < 9 ? 1 : stage <= 12 ? 2 : 3;
        EXPECT_LE(live.back().difficulty, hardest) << "made at stage " << stage;
    }
    // Step 0 made the segment at -45 and each of the 19 steps after it went 10 lower, so the last
    // one is at -235.
    EXPECT_FLOAT_EQ(Segments(s.game()).back().height, -45 - 19 * 10);
}

TEST(DunkColumn, TheFirstGeneratedSegmentSitsAtMinus45) {
    DunkScenes s;
    s.Open(kMainScene);
    s.Ghost();
    // The two heights lie on either side of the first threshold, -15. At -14 the four start
    // segments stay; at -15.5 the top one is swapped for a new one at the bottom.
    s.PutBall({0, -14}, false);
    s.harness.RunFrames(1);
    EXPECT_EQ(Segments(s.game()).size(), 4u) << "above -15 nothing is made";
    s.PutBall({0, -15.5f}, false);
    s.harness.RunFrames(1);
    auto live = Segments(s.game());
    ASSERT_EQ(live.size(), 4u);
    EXPECT_FLOAT_EQ(live.front().height, -15);
    EXPECT_FLOAT_EQ(live.back().height, -45);
}

TEST(DunkColumn, ASingleRecentCandidateIsTakenAgainInsteadOfRedrawingForever) {
    DunkScenes s;
    s.Open(kMainScene);
    s.Ghost();
    gameManagerdunk& g = s.game();
    // The level lists hold indexes into obstacles. One candidate is left for this early stage, and
    // its nonzero appearance marks it as recent, so a draw that insisted on a fresh template would
    // never end and the frame would hang.
    g.level1 = {g.level1.front()};
    g.level2.clear();
    g.obstacles[g.level1.front()].appearance = 3;
    s.PutBall({0, -16}, false);
    s.harness.RunFrames(1);
    EXPECT_EQ(g.last->name, g.obstacles[g.level1.front()].prefab.name() + "(Clone)");
}

TEST(DunkColumn, RecentTemplatesCoolDownAfterTenSteps) {
    DunkScenes s;
    s.Open(kMainScene);
    s.Ghost();
    gameManagerdunk& g = s.game();
    g.level1 = {0, 1};
    g.level2.clear();
    g.level3.clear();
    g.level4.clear();
    // The start of the scene may have left counts here, so all are zeroed before template 0 alone
    // is marked as recent.
    for (obstacle& o : g.obstacles) o.appearance = o.iteration = 0;
    g.obstacles[0].appearance = 1;
    // The log is emptied so that the redraw message looked for at the end can only come from these
    // steps.
    engine::Log::Clear();
    for (int step = 0; step < 9; ++step) {
        s.PutBall({0, g.currentPosition - 1}, false);
        s.harness.RunFrames(1);
        EXPECT_EQ(g.last->name, g.obstacles[1].prefab.name() + "(Clone)") << "a recent one is redrawn, step " << step;
        // Being taken marks template 1 as recent too. Without this reset both candidates would be
        // recent, and template 0 could be taken before its ten steps are over.
        g.obstacles[1].appearance = 0;  // keep the other one fresh
    }
    // This is the tenth step, the one that clears both counters of template 0.
    s.PutBall({0, g.currentPosition - 1}, false);
    s.harness.RunFrames(1);
    EXPECT_EQ(g.obstacles[0].appearance, 0);
    EXPECT_EQ(g.obstacles[0].iteration, 0);
    EXPECT_TRUE(engine::Log::Contains("how many times ?")) << "a redraw is logged";
}

// ---- the kicks ----------------------------------------------------------------------

TEST(DunkKicks, TapsKickUpAndAlternatelyRightAndLeft) {
    DunkScenes s;
    s.Open(kMainScene);
    EXPECT_TRUE(s.body().isKinematic()) << "the ball hangs until the first tap";
    EXPECT_TRUE(DunkScenes::Active(s.balls().hint));
    // Only the first kick has the stronger sideways push of 3.5; after it the sides alternate at
    // 2. The velocity must equal the kick itself, so a kick replaces the speed gathered over the
    // frames since the last one instead of adding to it.
    const engine::Vec2 kicks[] = {{3.5f, 6}, {-2, 6}, {2, 6}, {-2, 6}};
    for (engine::Vec2 kick : kicks) {
        s.harness.input().PushTouchDown(0, {540, 900});
        s.harness.RunFrames(1);
        EXPECT_FALSE(s.body().isKinematic());
        EXPECT_FALSE(DunkScenes::Active(s.balls().hint));
        EXPECT_NEAR(s.body().velocity().x, kick.x, 1e-4f);
        EXPECT_NEAR(s.body().velocity().y, kick.y, 1e-4f);
        // The finger is lifted so that the next touch with the same id counts as a new tap.
        s.harness.input().PushTouchUp(0);
        s.harness.RunFrames(5);
    }
}

TEST(DunkKicks, SpaceAndATapInOneFrameKickTwice) {
    DunkScenes s;
    s.Open(kMainScene);
    // The touch is only queued here and is handled in the same frame as the key. A single kick
    // would leave vpower.x at -2, so 2 proves that both counted.
    s.harness.input().PushTouchDown(0, {540, 900});
    s.harness.PressKey(engine::Key::Space);
    EXPECT_FLOAT_EQ(s.balls().vpower.x, 2) << "(3.5, 6) then (-2, 6): the next is to the right";
}

TEST(DunkKicks, SpeedIsCappedAtEight) {
    DunkScenes s;
    s.Open(kMainScene);
    s.Ghost();
    s.PutBall({0, -20}, true);
    s.body().SetVelocity({0, -30});
    s.harness.RunFrames(2);
    float speed = std::hypot(s.body().velocity().x, s.body().velocity().y);
    // The upper bound shows that the fall at 30 was cut down, the lower one that the ball was
    // slowed to the cap and not stopped.
    EXPECT_LE(speed, 8.5f) << "capped at every step, plus one step of gravity";
    EXPECT_GE(speed, 7.5f);
}

// ---- hoops ---------------------------------------------------------------------------

class Hoops : public ::testing::Test {
protected:
    DunkScenes s;
    void SetUp() override { s.Open(kMainScene); }

    // A fresh single-hoop segment far above the column; its hoop.
    ringManager* NewHoop(float height) {
        // The template is looked up by name because its index is not fixed. If no template had
        // that name, index 0 would be used.
        size_t easy2 = 0;
        for (size_t i = 0; i < s.game().obstacles.size(); ++i)
            if (s.game().obstacles[i].prefab.name() == "Easy2") easy2 = i;
        engine::SceneObject* segment = engine::Instantiate(s.game().obstacles[easy2].prefab, {0, height, 0});
        s.harness.RunFrames(1);
        return segment->GetComponentInChildren<ringManager>();
    }
    // Drops the ball through the hoop's middle from just above.
    void DropThrough(ringManager* hoop) {
        engine::Vec3 at = hoop->transform().position();
        // The ball starts at rest, so each drop is the same whatever the ball did before. The
        // hoop's own x is used since it need not be in the middle of the segment.
        s.PutBall({at.x, at.y + 1.2f}, true);
        s.harness.RunSeconds(0.6);
    }
    void TouchRim(ringManager* hoop) {
        engine::Vec3 rim = hoop->transform().Find("RimLeft")->position();
        // The ball is held still against the left rim, so it touches without falling through and
        // scoring. The touch is forgotten after a second, so a drop meant to count as a rim pass
        // has to follow at once.
        s.PutBall({rim.x - 0.3f, rim.y + 0.1f}, false);
        s.harness.RunFrames(2);
    }
};

TEST_F(Hoops, CleanPassesBuildTheComboAndARimTouchBreaksIt) {
    struct Pass {
        bool rimTouch;
        int gained;
        const char* comboText;
        bool flame1, flame2;
    };
    // The combo starts at 1 and a clean pass raises it before paying: 2, then 3. A rim touch puts
    // it back to 1, which pays 1 and shows no text, and the next clean pass pays 2 again. The
    // running score is 2, 5, 6, 8.
    const Pass passes[] = {
        {false, 2, "+ 2", true, false},
        {false, 3, "+ 3", false, true},
        {true, 1, "", false, false},
        {false, 2, "+ 2", true, false},
    };
    float height = 100;
    int score = 0;
    for (const Pass& p : passes) {
        SCOPED_TRACE(score);
        ringManager* hoop = NewHoop(height);
        // The ball falls on after scoring, but at a capped speed of about 8 it covers less than 5
        // units in 0.6 s, so hoops 20 apart never share a drop.
        height += 20;
        if (p.rimTouch) {
            TouchRim(hoop);
            EXPECT_EQ(ringManager::tch, 1);
            EXPECT_EQ(gameManagerdunk::combo, 1);
        }
        DropThrough(hoop);
        score += p.gained;
        EXPECT_EQ(gameManagerdunk::score, score);
        EXPECT_EQ(s.game().scr->text(), std::to_string(score));
        EXPECT_EQ(s.game().cmb->text(), p.comboText);
        EXPECT_EQ(DunkScenes::Active(s.game().flame1), p.flame1);
        EXPECT_EQ(DunkScenes::Active(s.game().flame2), p.flame2);
        EXPECT_FALSE(hoop->sceneObject().activeSelf()) << "the hoop bursts after scoring";
        EXPECT_TRUE(DunkScenes::Active(hoop->explosion));
    }
}

TEST_F(Hoops, AHoopScoresOnceAndIsSolidFromBelow) {
    ringManager* hoop = NewHoop(100);
    engine::Vec3 at = hoop->transform().position();
    // From below: the kick meets the hoop's floor.
    s.PutBall({at.x, at.y - 1.6f}, true);
    s.body().SetVelocity({0, 7});
    s.harness.RunSeconds(0.5);
    EXPECT_EQ(gameManagerdunk::score, 0);
    EXPECT_LT(s.ball().transform().position().y, at.y);
    // From above it scores, once, even when the ball comes back up into it.
    DropThrough(hoop);
    // Two points are what a first clean pass pays, so the bump from below neither scored nor
    // spoiled the combo.
    EXPECT_EQ(gameManagerdunk::score, 2);
    // The hoop switched itself off when it scored. It is put back so that the second drop really
    // meets it; otherwise an unchanged score would prove nothing.
    hoop->sceneObject().SetActive(true);
    DropThrough(hoop);
    EXPECT_EQ(gameManagerdunk::score, 2);
}

TEST_F(Hoops, ARimTouchIsForgottenAfterASecond) {
    ringManager* hoop = NewHoop(100);
    TouchRim(hoop);
    ASSERT_EQ(ringManager::tch, 1);
    s.harness.RunSeconds(1.1);
    EXPECT_EQ(ringManager::tch, 0);
}

// ---- the loss -------------------------------------------------------------------------

class Loss : public ::testing::Test {
protected:
    DunkScenes s;
    void SetUp() override { s.Open(kMainScene); }

    // The ball put on a spike bar; the lose panel is up 2 s later.
    void Lose() {
        auto spikes = engine::FindObjectsOfType<destructor>();
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after Lose() still run.
        ASSERT_FALSE(spikes.empty());
        engine::Vec3 at = spikes.front()->transform().position();
        s.PutBall({at.x, at.y}, false);
        s.harness.RunFrames(2);
        ASSERT_FALSE(s.ball().activeSelf());
        ASSERT_FALSE(DunkScenes::Active(s.game().loseMenu)) << "the panel waits 2 s";
        s.harness.RunSeconds(2.1);
        ASSERT_TRUE(DunkScenes::Active(s.game().loseMenu));
    }
};

TEST_F(Loss, ASpikeEndsTheRunOnceAndCreditsFortyPercentOnce) {
    gameManagerdunk::combo = 3;
    // Puts the combo display up before the loss, so that the checks for an empty text and unlit
    // flames have something to clear.
    s.game().showCombo(3);
    engine::Prefs::SetInt("credit", 10);
    s.harness.RunFrames(1);
    gameManagerdunk::credit = 10;
    gameManagerdunk::score = 7;
    Lose();
    s.game().loseMenus();  // a second trigger of the same loss
    // Longer than the panel's 2 s delay, so a second payment or panel from the repeated trigger
    // would have happened by now. Paying 2 twice would bring the credit from 10 to 14, not 12.
    s.harness.RunSeconds(2.5);
    EXPECT_EQ(s.game().coin->text(), "2") << "7 x 0.4 = 2.8";
    EXPECT_EQ(engine::Prefs::GetInt("credit"), 12);
    EXPECT_EQ(gameManagerdunk::credit, 12);
    EXPECT_EQ(s.game().scrm->text(), "7");
    EXPECT_EQ(s.game().bscr->text(), "best : 7");
    EXPECT_EQ(engine::Prefs::GetInt("bscore"), 7);
    EXPECT_EQ(s.game().scr->text(), "");
    EXPECT_TRUE(DunkScenes::Active(s.game().revivedb));
    EXPECT_FALSE(DunkScenes::Active(s.game().flame1));
    EXPECT_FALSE(DunkScenes::Active(s.game().flame2));
    int bursts = 0;
    for (engine::SceneObject* o : engine::detail::AllObjects()) bursts += o && o->name == "ExplosionBall(Clone)";
    EXPECT_EQ(bursts, 1);
}

TEST_F(Loss, ARevivedRunIsPaidOnlyForItsNewPointsAndCannotReviveAgain) {
    gameManagerdunk::score = 7;
    Lose();
    ASSERT_TRUE(s.harness.Click("ReviveButton"));
    EXPECT_FALSE(DunkScenes::Active(s.game().loseMenu));
    EXPECT_TRUE(s.ball().activeSelf());
    EXPECT_TRUE(DunkScenes::Active(s.game().light));
    EXPECT_TRUE(s.body().isKinematic()) << "it hangs until the next tap";
    EXPECT_FLOAT_EQ(s.ball().transform().position().x, 0);
    gameManagerdunk::score = 12;
    Lose();
    EXPECT_EQ(s.game().coin->text(), "2") << "12 x 0.4 = 4, of which 2 were paid";
    // The two payments of 2 add up to 40 percent of the final 12 points, rounded down. Paying the
    // whole score again would have given 2 + 4 = 6.
    EXPECT_EQ(engine::Prefs::GetInt("credit"), 4);
    EXPECT_FALSE(DunkScenes::Active(s.game().revivedb));
    // Called directly because the button is hidden by now; the refusal must come from revive()
    // itself.
    s.game().revive();
    EXPECT_TRUE(DunkScenes::Active(s.game().loseMenu)) << "one revive per scene load";
}

TEST_F(Loss, TheBestIsKeptWhenNotBeaten) {
    engine::Prefs::SetInt("bscore", 30);
    // Below the stored best of 30, so neither the text nor the saved value may change.
    gameManagerdunk::score = 9;
    Lose();
    EXPECT_EQ(s.game().bscr->text(), "best : 30");
    EXPECT_EQ(engine::Prefs::GetInt("bscore"), 30);
}

TEST_F(Loss, ReplayStartsAFreshRunKeepingTheComboAndCoins) {
    gameManagerdunk::score = 5;
    gameManagerdunk::combo = 3;
    Lose();
    ASSERT_TRUE(s.harness.Click("ReplayButton"));
    s.harness.RunFrames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kMainScene);
    // The score starts over while the combo and credit, static like it, live through the reload.
    // The credit of 2 is the payment for the lost run: 5 x 0.4.
    EXPECT_EQ(gameManagerdunk::score, 0);
    EXPECT_EQ(gameManagerdunk::combo, 3);
    EXPECT_EQ(gameManagerdunk::credit, 2);
    // game() looks up the current instance at each call, so these checks see the reloaded scene. A
    // reference kept from before the click would point to the old manager.
    EXPECT_TRUE(s.ball().activeSelf());
    EXPECT_FALSE(DunkScenes::Active(s.game().loseMenu));
    EXPECT_FALSE(s.game().revived);
}

}  // namespace
}  // namespace games::dunk
