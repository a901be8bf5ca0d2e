// The Pointer scene, headless: the real "Pointer" (and "Snake") scene steered by a
// held touch, which drives the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/tween/Tween.h"
#include "games/pointer/Circle.h"
#include "games/pointer/GameManager1.h"
#include "games/pointer/Scene.h"
#include "games/pointer/Util.h"
#include "games/rim/GameManagerRim.h"
#include "games/rim/Scene.h"
#include "shell/Scene.h"

namespace games::pointer {
namespace {

using engine::Vec2;
using engine::Vec3;

// Rim is registered too, because the score test switches between both games to check what they
// share.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
    rim::RegisterScenes(catalogue);
}

// Drives the scene through one held touch and gives access to the snake. The manager sits on the
// snake's head, so its transform is the head's position.
class PointerScene {
public:
    engine::testing::Harness harness{RegisterForTest};

    explicit PointerScene(bool fromLauncher = false, const char* scene = kSceneName) {
        if (fromLauncher) {
            EXPECT_TRUE(harness.Load("Menu"));
            harness.RunFrames(2);
        }
        Open(scene);
    }
    void Open(const char* scene = kSceneName) {
        EXPECT_TRUE(harness.Load(scene));
        harness.RunFrames(2);
    }

    // Searches on each call, so after a reload it gives the new manager. It dereferences the
    // result, so a scene with a GameManager1 must be open; while Rim is open the tests look up its
    // own manager instead.
    GameManager1& gm() { return *engine::FindObjectOfType<GameManager1>(); }
    Circle& head() { return *gm().GetComponent<Circle>(); }
    Vec3 HeadAt() { return gm().transform().position(); }
    std::vector<Circle*> FreeCircles() {
        std::vector<Circle*> out;
        for (Circle* c : engine::FindObjectsOfType<Circle>())
            if (c->IsFree()) out.push_back(c);
        return out;
    }

    // The screen pixel that steers the head onto this world point (the target sits
    // 0.3 above the pointer).
    Vec2 PixelFor(Vec3 world) {
        // Undoes the lift of 0.3: to bring the head to y = 2 the touch has to be at world y = 1.7.
        Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y - 0.3f, 0});
        return {p.x, p.y};
    }
    // Holds the pointer so the head glides to this world point.
    void SteerTo(Vec3 world) {
        Vec2 p = PixelFor(world);
        // The first call puts the finger down and later ones move it. It is not lifted again, so
        // the head keeps gliding to the last point while other frames run.
        if (!held_) {
            harness.input().PushTouchDown(0, p);
            held_ = true;
        } else {
            harness.input().PushTouchMove(0, p);
        }
        harness.RunFrames(1);
    }
    void Start() {
        ASSERT_TRUE(harness.Click("StartButton"));
        harness.RunFrames(1);
        ASSERT_TRUE(gm().playing());
    }
    // Steers onto the free circle until the score rises; false if it never does.
    bool CatchOne() {
        // Steers anew on each frame for at most 240 frames, since the free circle can change in
        // between. The result is true only for a rise of exactly one point.
        int before = gm().point;
        for (int frame = 0; frame < 240 && gm().point == before; ++frame) {
            auto free = FreeCircles();
            if (free.empty()) {
                harness.RunFrames(1);
                continue;
            }
            SteerTo(free.front()->transform().position());
        }
        return gm().point == before + 1;
    }
    // Freezes the snake where the test puts it: no steering, no step, no tweens.
    void Freeze() {
        // Routines are stopped and tweens killed before the frame runs, so nothing moves the
        // circles during it. KillAll is not limited to the snake: it ends every running tween.
        gm().StopAllRoutines();
        engine::Tween::KillAll();
        harness.RunFrames(1);
    }
    // Has the scene been built again since `old`?
    bool Reloaded(const GameManager1* old) {
        auto* now = engine::FindObjectOfType<GameManager1>();
        // The old pointer is compared but not read, because its object may be gone by now. A new
        // manager that is already in game over does not count as a fresh scene.
        return now && now != old && !now->isGameOver();
    }

private:
    bool held_ = false;
};

// ---- steering and capture --------------------------------------------------------------

TEST(PointerSteering, TheHeadClosesTwelvePercentOfTheWayEachFrame) {
    PointerScene game;
    game.Start();
    Vec3 target{1.5f, 2, 0};
    game.SteerTo(target);
    // SteerTo has already run a frame with the new target, so the next frame is a clean step. With
    // a share of 0.12, a gap of 2.5 shrinks to 2.2.
    Vec3 before = game.HeadAt();
    game.harness.RunFrames(1);
    Vec3 after = game.HeadAt();
    EXPECT_NEAR(glm::length(target - after), glm::length(target - before) * (1 - GameManager1::kSteerShare), 0.02f);
    game.harness.RunSeconds(1);
    EXPECT_NEAR(glm::length(target - game.HeadAt()), 0, 0.02f) << "it arrives";
}

TEST(PointerSteering, TheTargetStaysOnScreenAboveThePointer) {
    PointerScene game;
    game.Start();
    // A pointer below the screen's bottom left corner.
    game.harness.input().PushTouchDown(0, {-500, -500});
    game.harness.RunSeconds(1.5);
    EXPECT_NEAR(game.gm().mousePosition.x, -game.gm().width / 2, 1e-4f);
    // The lift of 0.3 still applies at the bottom, so the lowest target is 0.3 above the edge,
    // whereas x stops right at the edge.
    EXPECT_NEAR(game.gm().mousePosition.y, -game.gm().height / 2 + 0.3f, 1e-4f);
}

TEST(PointerCapture, FreeCirclesAreNeverPlacedNearTheHead) {
    PointerScene game;
    game.Start();
    // Placement is random, so it is tried 40 times from each of four head positions: the middle
    // and three near corners, where the area kept free around the head meets the edge margins.
    for (Vec3 at : {Vec3{0, 0, 0}, Vec3{2, 4, 0}, Vec3{-2.2f, -4.3f, 0}, Vec3{2.3f, -4.3f, 0}}) {
        game.gm().transform().SetPosition(at);
        for (int i = 0; i < 40; ++i) {
            Circle* c = game.gm().InstantiateCircle();
            Vec3 p = c->transform().position();
            EXPECT_GE(glm::length(Vec2(p) - Vec2(at)), GameManager1::kMinDistanceFromHead) << "head at " << at.x << "," << at.y;
            EXPECT_LE(std::fabs(p.x), game.gm().width / 2 - GameManager1::kEdgeMargin);
            EXPECT_LE(std::fabs(p.y), game.gm().height / 2 - GameManager1::kEdgeMargin);
            EXPECT_EQ(c->sceneObject().name, "_circleBody" + std::to_string(game.gm().point));
            // Removed at once, so that the head cannot catch it and change the score used in the
            // name.
            engine::DestroyNow(&c->sceneObject());
        }
    }
}

TEST(PointerCapture, CatchingACircleScoresAndItJoinsTheEndOfTheSnake) {
    PointerScene game;
    game.Start();
    ASSERT_EQ(game.FreeCircles().size(), 1u);
    for (int points = 1; points <= 3; ++points) {
        // Taken before the catch, because a caught circle stays the same object and is expected at
        // the end of the list afterwards.
        Circle* target = game.FreeCircles().front();
        Circle* last = game.gm().GetLastFollow();
        ASSERT_TRUE(game.CatchOne()) << "catch " << points;
        EXPECT_FALSE(game.gm().isGameOver()) << "touching a free circle never ends the game";
        EXPECT_EQ(game.gm().textScore->text(), "Score: " + std::to_string(points));
        // The list includes the head, so one point means two entries.
        ASSERT_EQ(game.gm().listCirles.size(), size_t(points + 1));
        EXPECT_EQ(game.gm().listCirles.back().Get(), target);
        EXPECT_TRUE(target->isOnSnake);
        EXPECT_EQ(target->circleToFollow.Get(), last) << "it follows the circle that was last";
        EXPECT_EQ(target->imFirstBody, points == 1);
        EXPECT_TRUE(target->line->enabled());
        EXPECT_EQ(game.FreeCircles().size(), 1u) << "a new free circle for each catch";
    }
    // The body keeps stepping to where the circle ahead was.
    game.harness.RunSeconds(1.5);
    for (size_t i = 1; i < game.gm().listCirles.size(); ++i) {
        Circle* c = game.gm().listCirles[i].Get();
        // The first point of the line keeps up with the circle itself, with z flattened to 0.
        EXPECT_EQ(c->line->GetPosition(0), Vec3(c->transform().position().x, c->transform().position().y, 0));
    }
}

TEST(PointerCapture, ASecondFreeCircleComesOnlyAfterFivePointsAndOnlyWhenNoneIsLeft) {
    PointerScene game;
    game.Start();
    // Makes a circle that counts as caught without steering to it. Setting isOnSnake takes it out
    // of the free ones before AddToList looks at how many remain.
    auto joined = [&] {
        Circle* c = game.gm().InstantiateCircle();
        c->isOnSnake = true;
        return c;
    };
    // While a free circle remains, a capture places none.
    size_t before = game.FreeCircles().size();
    game.gm().AddToList(joined());
    EXPECT_EQ(game.FreeCircles().size(), before);
    // AddToList places a new circle only when no free one is left, so the trials below must begin
    // with none.
    for (Circle* c : game.FreeCircles()) engine::DestroyNow(&c->sceneObject());

    struct Case {
        int pointBefore;
        // The bounds are loose because the second circle is a matter of chance. For a chance of
        // 0.4, the share over 300 trials has a standard deviation of about 0.028, so 0.3 to 0.5
        // leaves over three of them on each side.
        double minShare, maxShare;
    } cases[] = {{0, 0, 0}, {4, 0, 0}, {5, 0.3, 0.5}, {12, 0.3, 0.5}};
    for (const Case& c : cases) {
        int seconds = 0;
        constexpr int kTrials = 300;
        for (int t = 0; t < kTrials; ++t) {
            // Set anew for each trial, so all of them are decided from the same score. From 4
            // points a second circle is never scheduled, from 5 it sometimes is.
            game.gm().point = c.pointBefore;
            game.gm().AddToList(joined());
            EXPECT_EQ(game.FreeCircles().size(), 1u) << "one new free circle at once";
            seconds += game.gm().IsInvoking("SecondCircle");
            // Drops the pending call, which would otherwise make IsInvoking true in the next trial
            // as well.
            game.gm().CancelInvoke();
            for (Circle* f : game.FreeCircles()) engine::DestroyNow(&f->sceneObject());
        }
        double share = double(seconds) / kTrials;
        EXPECT_GE(share, c.minShare) << "from " << c.pointBefore << " points";
        EXPECT_LE(share, c.maxShare) << "from " << c.pointBefore << " points";
    }
}

TEST(PointerCapture, CirclesJoiningWhileTheSnakeStepsAreWalkedToo) {
    PointerScene game;
    game.Start();
    game.Freeze();
    // Starts the step routine alone after the freeze, so any movement seen here comes from it.
    game.gm().StartRoutine(game.gm()._Start());
    // A circle joins on every frame while the step walks the list.
    for (int i = 0; i < 30; ++i) {
        Circle* c = game.gm().InstantiateCircle();
        c->isOnSnake = true;
        game.gm().AddToList(c);
        game.harness.RunFrames(1);
    }
    game.harness.RunSeconds(2);
    // The head and the 30 circles that joined.
    ASSERT_EQ(game.gm().listCirles.size(), 31u);
    for (size_t i = 1; i < game.gm().listCirles.size(); ++i) {
        Circle* c = game.gm().listCirles[i].Get();
        EXPECT_EQ(c->posOld, Vec3(c->transform().position().x, c->transform().position().y, 0))
            << "circle " << i << " was asked to move";
        // A posOld still at zero would mean that the walk missed this circle, for instance because
        // the list had grown while it was being read.
        EXPECT_NE(c->posOld, Vec3(0)) << "circle " << i;
    }
}

// ---- game over -------------------------------------------------------------------------

// A snake of the head and two bodies, frozen, the second body's line lying across x = 0.
void LayOutTwoBodies(PointerScene& game) {
    // Both catches have to come before Freeze, since the capture relies on steering.
    ASSERT_TRUE(game.CatchOne());
    ASSERT_TRUE(game.CatchOne());
    game.Freeze();
    // With no free circle around, moving the head later cannot catch one and change the score or
    // the snake.
    for (Circle* c : game.FreeCircles()) engine::DestroyNow(&c->sceneObject());
    Circle* first = game.gm().listCirles[1].Get();
    Circle* second = game.gm().listCirles[2].Get();
    game.gm().transform().SetPosition({0, 3, 0});
    // The bodies lie at x = -1.5 and 1.5 on y = -2, so the line between them passes through (0,
    // -2), five units below the head at y = 3.
    first->transform().SetPosition({-1.5f, -2, 0});
    second->transform().SetPosition({1.5f, -2, 0});
    game.harness.RunFrames(2);
    ASSERT_FALSE(game.gm().isGameOver());
}

TEST(PointerGameOver, CrossingALineEndsTheGameWithTheInterstitialAndTheHomeButton) {
    PointerScene game(true);
    game.Start();
    LayOutTwoBodies(game);
    int adsBefore = engine::Services().ads().interstitialsCreated();
    const GameManager1* old = &game.gm();
    // Puts the head on the middle of the second body's line, far from both circles, so it is the
    // line that is touched.
    game.gm().transform().SetPosition({0, -2, 0});
    game.harness.RunFrames(2);
    ASSERT_TRUE(game.gm().isGameOver());
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 1) << "ShowBanner";
    EXPECT_TRUE(game.gm().home->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("_LASTSCORE", -1), 2);
    game.harness.RunSeconds(1);
    // Read while the end animation is still running. The width follows the head's scale: at scale
    // 1 in x and y it is 0.1.
    float w = game.gm().listCirles[2]->line->startWidth;
    engine::Vec3 s = game.gm().transform().localScale();
    EXPECT_NEAR(w, 0.05f * (s.x + s.y), 1e-4f) << "the crossed line pulses with the head";
    game.harness.RunSeconds(GameManager1::kShakeSeconds + GameManager1::kFadeSeconds);
    EXPECT_TRUE(game.Reloaded(old));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Pointer");
    EXPECT_EQ(game.gm().textLastScore->text(), "Last score: 2");
    EXPECT_EQ(game.gm().textBestScore->text(), "Best score: 2");
}

TEST(PointerGameOver, TheFirstBodysLineNeverEndsTheGame) {
    PointerScene game;
    game.Start();
    LayOutTwoBodies(game);
    // Across the first body's line (to the head), away from the second's.
    Circle* first = game.gm().listCirles[1].Get();
    // The first body's line now runs level from -1.5 to 1.5 at y = 3 and ends at the head itself.
    // That contact is there all the time during play, so it must not end the game.
    first->transform().SetPosition({-1.5f, 3, 0});
    game.gm().transform().SetPosition({1.5f, 3, 0});
    game.harness.RunFrames(3);
    EXPECT_FALSE(game.gm().isGameOver());
}

TEST(PointerGameOver, AnEdgeEndsTheGameOnceWithNoAdAndReloadsOnTime) {
    PointerScene game(true);
    game.Start();
    int adsBefore = engine::Services().ads().interstitialsCreated();
    const GameManager1* old = &game.gm();
    int frames = 0;
    // The target is held at the left edge of the screen, which is near enough for the head to
    // touch the wall. The loop stops on the first frame of game over.
    for (; frames < 120 && !game.gm().isGameOver(); ++frames) game.SteerTo({-10, 0, 0});
    ASSERT_TRUE(game.gm().isGameOver()) << "the head reached the left edge";
    // The head shakes in and out of the edge; every new contact is ignored.
    engine::SceneObject* wall = engine::SceneObject::Find("WallLeft");
    for (int i = 0; i < 4; ++i) {
        // Calls the handler directly, so repeated contacts are certain and do not depend on how
        // the shake moves the head.
        game.head().OnTriggerEnter2D(*wall->GetComponent<engine::Collider2D>());
        game.harness.RunSeconds(0.3);
    }
    EXPECT_EQ(engine::Services().ads().interstitialsCreated() - adsBefore, 0) << "no ad for an edge";
    EXPECT_FALSE(game.gm().home->activeSelf()) << "no home button before the reload";
    EXPECT_FALSE(game.Reloaded(old));
    // The loop above used 4 x 0.3 = 1.2 seconds, so this completes shake, fade and 0.2 spare,
    // counted from the first contact. A later contact that restarted the wait would leave the old
    // scene in place.
    game.harness.RunSeconds(GameManager1::kShakeSeconds + GameManager1::kFadeSeconds + 0.2 - 1.2);
    EXPECT_TRUE(game.Reloaded(old)) << "the reload is not put off by later contacts";
}

TEST(PointerGameOver, BothScenesReloadThemselves) {
    for (const char* scene : {kSceneName, kSnakeSceneName}) {
        PointerScene game(false, scene);
        game.Start();
        // The cast gives the null its type: a game over in which no circle was crossed.
        game.gm().GameOver(static_cast<Circle*>(nullptr));
        game.harness.RunSeconds(GameManager1::kShakeSeconds + GameManager1::kFadeSeconds + 0.2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scene);
        EXPECT_FALSE(game.gm().playing()) << scene << " opens on its menu again";
    }
}

// ---- scores ----------------------------------------------------------------------------

TEST(PointerScores, OwnBestIsKeptAcrossRestartsAndApartFromRim) {
    PointerScene game;
    // An old install: one shared best, 9, from before the games kept their own.
    engine::Prefs::SetInt("_BESTSCORE", 9);
    game.Open();
    EXPECT_EQ(game.gm().textBestScore->text(), "Best score: 9") << "seeded from the shared best";
    game.Open(rim::kSceneName);
    game.harness.RunFrames(1);
    // Rim scores 20: the shared best and Rim's own rise, Pointer's does not.
    auto* rimGame = engine::FindObjectOfType<rim::GameManagerRim>();
    rimGame->point = 20;
    rimGame->GameOver();
    game.harness.RestartApp();
    EXPECT_EQ(engine::Prefs::GetInt("_BESTSCORE", 0), 20);
    EXPECT_EQ(engine::Prefs::GetInt("RIM_BESTSCORE", 0), 20);
    game.Open();
    EXPECT_EQ(game.gm().textBestScore->text(), "Best score: 9") << "Rim's best is not Pointer's";
    EXPECT_EQ(game.gm().textLastScore->text(), "Last score: 20") << "the last score stays shared";
    // Pointer scores 12: its own best rises, the shared one (20) stays.
    game.Start();
    // 12 lies between Pointer's own best of 9 and the shared 20, so a mix-up of the two keys would
    // show in either direction.
    game.gm().point = 12;
    game.gm().GameOver(static_cast<Circle*>(nullptr));
    game.harness.RestartApp();
    EXPECT_EQ(engine::Prefs::GetInt("POINTER_BESTSCORE", 0), 12);
    EXPECT_EQ(engine::Prefs::GetInt("_BESTSCORE", 0), 20);
    EXPECT_EQ(engine::Prefs::GetInt("_LASTSCORE", 0), 12);
    game.Open(rim::kSceneName);
    EXPECT_EQ(engine::SceneObject::Find("BestScore")->GetComponent<engine::Text>()->text(), "BEST 20");
}

TEST(PointerScores, TheReplayFlagIsResetWhenTheAppQuits) {
    PointerScene game;
    engine::Prefs::SetInt("_HAVE_VODEO_", 1);
    // The replay button depends on the flag at load time, so the scene is opened again after each
    // change.
    game.Open();
    EXPECT_NE(engine::SceneObject::Find("ButtonReplay"), nullptr) << "shown with a video";
    ASSERT_TRUE(game.harness.Click("ButtonReplay"));
    EXPECT_TRUE(engine::Log::Contains("OnClickedOpenReplay"));
    game.harness.RestartApp();
    // The default of -1 tells a flag that was reset to 0 from one that is missing.
    EXPECT_EQ(engine::Prefs::GetInt("_HAVE_VODEO_", -1), 0);
    game.Open();
    EXPECT_EQ(engine::SceneObject::Find("ButtonReplay"), nullptr) << "hidden without one";
}

// ---- leaving ---------------------------------------------------------------------------

TEST(PointerMenu, TheMenuButtonAndTheBackKeyOpenTheLauncherWithTheBanner) {
    struct Case {
        const char* moment;
        bool playing, byBack;
    } cases[] = {{"MENU on the menu", false, false}, {"back key on the menu", false, true},
                 {"back key in play", true, true}};
    for (const Case& c : cases) {
        PointerScene game(true);
        if (c.playing) game.Start();
        // The log keeps earlier banner lines, from the launcher for example, so only the increase
        // matters.
        int banners = engine::Log::Count("BannerOk");
        if (c.byBack) game.harness.Back();
        else ASSERT_TRUE(game.harness.Click("MenuButton"));
        EXPECT_GE(engine::Log::Count("BannerOk"), banners + 1) << c.moment;
        game.harness.RunFrames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu") << c.moment;
    }
}

}  // namespace
}  // namespace games::pointer
