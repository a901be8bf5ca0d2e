// The Twist world's smaller rules: the destroyer, the continue offer, the free life,
// the ball's texture and the platforms' colour.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/physics3d/Definitions.h"
#include "engine/render/Renderer.h"
#include "games/twist/Art.h"
#include "games/twist/ButtonAnimation.h"
#include "games/twist/Destroyer.h"
#include "games/twist/Score.h"
#include "tests/games/twist/TwistScene.h"

namespace games::twist::testing {
namespace {

using engine::Prefs::GetInt;
using engine::Prefs::SetInt;

// Two colliders cover both branches: one with no parent, which is put away itself, and one on a
// child, whose parent is put away in its place.
TEST(TwistDestroyer, PutsAwayTheParentOfWhatEntersOrAnObjectOfItsOwn) {
    TwistScene game;
    game.harness.RunFrames(5);
    engine::Transform& destroyer = engine::FindObjectOfType<Destroyer>()->transform();
    // A collider with no parent, and one on a child: each dropped on the trigger.
    engine::SceneObject* loose = engine::CreateObject("Loose");
    engine::physics3d::AddBox(*loose);
    engine::SceneObject* holder = engine::CreateObject("Holder");
    engine::SceneObject* part = engine::CreateObject("Part", &holder->transform());
    engine::physics3d::AddBox(*part);
    // Both are placed at the destroyer's own z but well off its centre, on opposite sides, so the
    // trigger has to span the width and height around it.
    loose->transform().SetPosition(destroyer.position() + engine::Vec3(2, 3, 0));
    part->transform().SetPosition(destroyer.position() + engine::Vec3(-2, -3, 0));
    // Entering is noticed by the running physics, not by the move itself, so a few frames must
    // pass.
    game.harness.RunFrames(3);
    EXPECT_FALSE(loose->activeSelf());
    EXPECT_FALSE(holder->activeSelf());
    // activeSelf is the object's own flag. The part keeps it, although its inactive holder takes
    // it out of the active hierarchy.
    EXPECT_TRUE(part->activeSelf()) << "the parent goes, the part stays as it was";
}

TEST(TwistContinue, IsOfferedOnlyWithLivesAndAScoreOfThree) {
    // The cases sit on both sides of each limit: no life fails even with 5 points, one life fails
    // with 2 points and passes with 3, and two lives do not make up for a score of 0.
    struct Case {
        int lives, score;
        bool offered;
    } cases[] = {{0, 5, false}, {1, 2, false}, {1, 3, true}, {2, 0, false}};
    for (const Case& c : cases) {
        TwistScene game;
        SetInt(kLifeKey, c.lives);
        game.Start();
        // With a target of 0 the loop in PlayWell ends before its first frame, so the ball is
        // never steered and falls with no points.
        game.PlayWell(20, c.score);
        ASSERT_EQ(game.screens().m_point, c.score);
        game.Lose();
        EXPECT_EQ(game.Shown("Canvas/Continue"), c.offered) << c.lives << " lives, score " << c.score;
        EXPECT_EQ(game.Shown("Canvas/Menu/ButtonRestart"), !c.offered) << c.lives << " lives, score " << c.score;
        // The default of -1 tells a score never saved from a saved 0. It relies on each new
        // TwistScene starting with empty prefs, or the 5 saved by the first case would show up in
        // the third.
        EXPECT_EQ(GetInt(kLastScoreKey, -1), c.offered ? -1 : c.score) << "saved only at the final game over";
    }
}

TEST(TwistContinue, YesSpendsALifeAndPlaysOnFromTheLastPlatformWithTheScoreKept) {
    TwistScene game;
    SetInt(kLifeKey, 2);
    game.Start();
    game.PlayWell(20, 4);
    game.Lose();
    ASSERT_TRUE(game.Shown("Canvas/Continue"));
    EXPECT_EQ(game.screens().continueText->text(), "YOU HAVE 2 LIFE \n\nCONTINUE?");
    ASSERT_TRUE(game.harness.Click("ButtonYES"));
    // The second gives the offer time to go and the ball time to be set back; play does not resume
    // until the menu is tapped.
    game.harness.RunSeconds(1);
    EXPECT_EQ(GetInt(kLifeKey), 1);
    EXPECT_FALSE(game.Shown("Canvas/Continue"));
    EXPECT_FALSE(game.player().isGameOver);
    EXPECT_TRUE(game.player().IsGrounded()) << "back on the last platform it stood on";
    // The next tap on the menu plays on.
    game.harness.Tap(540, 900);
    for (int i = 0; i < 60 && !game.player().isStarted; ++i) game.harness.RunFrames(1);
    // The target is the total score, not the points to add: play goes on from 4 and stops after
    // two more.
    game.PlayWell(20, 6);
    EXPECT_EQ(game.screens().m_point, 6) << "the score carried on";
    game.Lose();
    // One life is left and the score is above three, so the offer comes up again. Answering no
    // makes this game over final, and only then is the score saved.
    ASSERT_TRUE(game.harness.Click("ButtonNO"));
    game.harness.RunSeconds(1);
    EXPECT_EQ(GetInt(kLastScoreKey), 6);
    EXPECT_TRUE(game.Shown("Canvas/Menu/ButtonRestart"));
    EXPECT_EQ(GetInt(kLifeKey), 1) << "no spends no life";
}

TEST(TwistFreeLife, TheRewardedVideoFailsAtOnceAndGivesNoLives) {
    TwistScene game;
    game.Start();
    // Three points would be enough for the continue offer, but no life is stored, so the loss
    // leads straight to the final screen.
    game.PlayWell(20, 3);
    game.Lose();
    // Never shown in this build; shown here by hand to press it.
    game.screens().buttonFreeLife->sceneObject().SetActive(true);
    // Clearing the log first means the line found below was written by this click. No frame is run
    // in between, so the failure has to be reported within the click.
    engine::Log::Clear();
    ASSERT_TRUE(game.harness.Click("ButtonFreeLife"));
    EXPECT_TRUE(engine::Log::Contains("rewarded video success ? False"));
    EXPECT_EQ(GetInt(kLifeKey), 0);
    EXPECT_FALSE(game.Shown("Canvas/Continue"));
    EXPECT_TRUE(game.Shown("Canvas/Menu/ButtonRestart"));
}

TEST(TwistButtons, APressSqueezesTheButtonAndBringsItBackToItsSize) {
    TwistScene game;
    game.Start();
    game.Lose();
    engine::SceneObject& button = game.screens().buttonFreeLife->sceneObject();
    button.SetActive(true);
    auto* animation = button.GetComponent<ButtonAnimation>();
    ASSERT_NE(animation, nullptr);
    // Down, then up a little later: a press and then a click.
    game.harness.Press(540, 730);
    game.harness.RunFrames(6);
    float squeezed = button.transform().localScale().x;
    EXPECT_LT(squeezed, 1);
    EXPECT_TRUE(animation->isClicked);
    // The click runs the free life, whose final screen hides the button mid-squeeze.
    game.harness.Release();
    game.harness.RunSeconds(0.6);
    EXPECT_FALSE(button.activeSelf());
    // The button was hidden before its animation could finish, so its size and clicked flag must
    // be reset by the time it is shown; otherwise it would come back small and still marked as
    // clicked.
    button.SetActive(true);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1) << "back at its size when shown again";
    EXPECT_FLOAT_EQ(button.transform().localScale().y, 1);
    EXPECT_FALSE(animation->isClicked);
    // Hovering grows it to 1.3 over 0.2 s.
    game.harness.input().PushHover({540, 730});
    // Twice the time the growth takes, so the scale has settled and can be compared exactly.
    game.harness.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, ButtonAnimation::kHoverScale);
}

TEST(TwistBall, TheTextureScrollsWithinOneRepeat) {
    TwistScene game;
    game.Start();
    game.PlayWell(3);
    float first = game.player().sphereRenderer->material().mainTextureOffset().x;
    game.PlayWell(1);
    float later = game.player().sphereRenderer->material().mainTextureOffset().x;
    EXPECT_NE(first, later);
    for (float offset : {first, later}) {
        // The offset runs from 0 down towards -1 and wraps before reaching it, because on a
        // repeating texture -1 looks the same as 0. An offset of -1.25, for example, would have to
        // be stored as -0.25.
        EXPECT_GT(offset, -1);
        EXPECT_LE(offset, 0);
    }
}

TEST(TwistColors, ThePlatformsDriftThroughThePaletteAndLeaveWithTheFirstColour) {
    TwistScene game;
    // The reference is kept so that the colour can still be read after the scene has been left.
    engine::MaterialRef material = game.manager().platformMaterial;
    EXPECT_EQ(material->color(), colors.platforms[0]);
    // Past the first wait and into the first fade, which moves towards a palette colour.
    game.harness.RunSeconds(6.5);
    // At 9.5 s in all, the first fade is over and the second has not begun. An exact match with a
    // palette entry is possible only at such a time, as a colour in mid-fade lies between two.
    game.harness.RunSeconds(3);
    bool inPalette = false;
    for (engine::Color c : colors.platforms) inPalette |= material->color() == c;
    EXPECT_TRUE(inPalette) << "a fade ends on a palette colour";
    game.harness.RunSeconds(2.5);  // the second fade has begun (one every 10 s)
    // Leaving in mid-fade is the hard case: the material outlives the scene, so without a reset it
    // would keep a blended colour and the next visit would start from that.
    ASSERT_TRUE(game.harness.Load("Menu"));
    game.harness.RunFrames(2);
    EXPECT_EQ(material->color(), colors.platforms[0]);
}

}  // namespace
}  // namespace games::twist::testing
