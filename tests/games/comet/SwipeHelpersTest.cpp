// Comet's swipe helpers and the simpler mover, headless in the real scene: strokes are
// read from the pointer, and the movers follow what the readers say.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "games/comet/Framework.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/InputManagerShip.h"
#include "games/comet/MoveBySwipeDirManager.h"
#include "games/comet/PlayerControllerShip.h"
#include "games/comet/RotateBySwipeDirManager.h"
#include "games/comet/Scene.h"
#include "games/comet/SwipeDirManager.h"
#include "games/comet/SwipeManager.h"
#include "games/comet/TargetController.h"
#include "shell/Scene.h"

namespace games::comet {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// The unqualified call picks this namespace's own RegisterScenes, so the harness knows the
// launcher's scenes as well as the game's.
void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

// Runs a helper's per-frame step, as a scene that uses it would.
class Stepper final : public engine::Component {
public:
    // Must be set before the next frame, since calling an empty std::function throws. Step()
    // assigns it right after AddComponent, with no frame run in between.
    std::function<void()> step;
    void Update() override { step(); }
};

// GoogleTest builds a new fixture for each test, so each one starts from its own freshly loaded
// scene.
class SwipeHelpers : public ::testing::Test {
protected:
    engine::testing::Harness harness{RegisterForTest};
    // The middle of a 1080 x 1920 screen. Drags are given as offsets from it, so 108 across or 192
    // up is a tenth of the screen.
    const Vec2 kCentre{540, 960};

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // scene that did not load.
        ASSERT_TRUE(harness.Load("Comet"));
        harness.RunFrames(3);
    }
    template <class T>
    T* Make(const std::string& name) {
        return engine::CreateObject(name)->AddComponent<T>();
    }
    void Step(std::function<void()> step) { Make<Stepper>("Stepper")->step = std::move(step); }
    // The reader advances because the stepper calls Dir() each frame. The tilt test makes a bare
    // SwipeDirManager instead, so that the directionVec it sets by hand stays put.
    SwipeDirManager* SteppedSwipeDir() {
        auto* reader = Make<SwipeDirManager>("SwipeDir");
        Step([reader] { reader->Dir(); });
        return reader;
    }
    // Takes an absolute screen position, so successive drags do not add up. The push only queues
    // the move; the frame after it lets the helpers read it.
    void DragTo(Vec2 to) {
        harness.input().PushTouchMove(0, to);
        harness.RunFrames(1);
    }
    void Play() {
        ASSERT_TRUE(harness.Click("PlayButton"));
        harness.RunFrames(2);
        ASSERT_EQ(GameManagerShip::Instance->gameState(), GameState::Playing);
        // Clears the enemies so that none can interfere with the timed flights that follow. rfind
        // with position 0 is a prefix test, so other objects sharing the tag are kept.
        for (auto* o : SceneObject::FindObjectsWithTag("Enemy"))
            if (o->name.rfind("Enemy_", 0) == 0) engine::DestroyNow(o);
    }
};

struct StrokeCase {
    Vec2 offset;
    Swipes swipe;
    const char* logLine;  // nullptr: nothing logged
};

TEST_F(SwipeHelpers, AStrokeIsReadAsOneOfEightSectorsOnceLongEnoughAndClearsOnRelease) {
    auto* swipes = Make<SwipeManager>("Swipes");
    Step([swipes] { swipes->SwipeDetection(); });
    // The first three rows pin the minimum length: 199 is still too short, 200 already counts.
    // (300, 100) lies about 18 degrees off the axis and stays Right. The two rows at -300 with 40
    // up and 40 down sit on either side of the half turn, where an angle jumps between 180 and
    // -180, and both must read Left.
    const StrokeCase cases[] = {
        {{150, 0}, Swipes::None, nullptr},
        {{199, 0}, Swipes::None, nullptr},
        {{200, 0}, Swipes::Right, "Right"},
        {{300, 100}, Swipes::Right, "Right"},
        {{0, 300}, Swipes::Up, "Up"},
        {{0, -300}, Swipes::Down, "Down"},
        {{-300, 0}, Swipes::Left, "Left"},
        {{-300, -40}, Swipes::Left, "Left"},
        {{-300, 40}, Swipes::Left, "Left"},
        {{300, 300}, Swipes::TopRight, "top right"},
        {{-300, 300}, Swipes::TopLeft, "top left"},
        {{300, -300}, Swipes::BottomRight, "bottom right"},
        {{-300, -300}, Swipes::BottomLeft, "bottom left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        harness.Press(kCentre.x, kCentre.y);
        EXPECT_EQ(swipes->fingerStart, kCentre);
        EXPECT_EQ(swipes->fingerEnd, kCentre);
        // Drops what the press and the earlier cases logged, so the checks below see this drag's
        // lines alone.
        engine::Log::Clear();
        DragTo(kCentre + c.offset);
        EXPECT_EQ(swipes->currentSwipe, c.offset);
        EXPECT_EQ(swipes->direction, c.swipe);
        for (const char* line : {"Up", "Down", "Left", "Right", "top right", "top left", "bottom right", "bottom left"}) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined. Checking all eight names also catches a stroke that logs a second, wrong
            // direction.
            bool expected = c.logLine && std::string(line) == c.logLine;
            EXPECT_EQ(engine::Log::Contains(line), expected) << line;
        }
        harness.Release();
        EXPECT_EQ(swipes->direction, Swipes::None) << "a lift clears the reading";
    }
}

TEST_F(SwipeHelpers, AStrokeBackInsideTheMinimumReadsNoneAgain) {
    auto* swipes = Make<SwipeManager>("Swipes");
    Step([swipes] { swipes->SwipeDetection(); });
    harness.Press(kCentre.x, kCentre.y);
    DragTo(kCentre + Vec2(0, 400));
    EXPECT_EQ(swipes->direction, Swipes::Up);
    // Same finger, same start: the length is measured from the press, so it falls from 400 to 100,
    // under the minimum of 200, and the earlier Up is not kept.
    DragTo(kCentre + Vec2(0, 100));
    EXPECT_EQ(swipes->direction, Swipes::None);
    harness.Release();
}

TEST_F(SwipeHelpers, EachHelperKeepsTheFirstOneCreatedAsItsInstance) {
    auto* first = Make<SwipeManager>("First");
    Make<SwipeManager>("Second");
    EXPECT_EQ(SwipeManager::Instance.Get(), first);
    auto* firstDir = Make<SwipeDirManager>("FirstDir");
    Make<SwipeDirManager>("SecondDir");
    EXPECT_EQ(SwipeDirManager::Instance.Get(), firstDir);
    // SecondDir is still alive at this point, yet it does not take over: Instance goes null rather
    // than moving on to the next helper.
    engine::DestroyNow(&firstDir->sceneObject());
    EXPECT_EQ(SwipeDirManager::Instance.Get(), nullptr) << "a destroyed instance is not left dangling";
}

TEST_F(SwipeHelpers, TheFirstTouchsDragIsInViewportUnitsAndItsVerticalWayWins) {
    auto* reader = SteppedSwipeDir();
    harness.Press(kCentre.x, kCentre.y);
    EXPECT_EQ(reader->startPos, kCentre);
    EXPECT_EQ(reader->direction, Direction::None);
    engine::Log::Clear();
    DragTo(kCentre + Vec2(108, 0));
    EXPECT_NEAR(reader->directionVec.x, 0.1f, 1e-4f) << "a tenth of the screen's width";
    EXPECT_NEAR(reader->directionVec.y, 0, 1e-4f);
    EXPECT_EQ(reader->direction, Direction::Right);
    EXPECT_TRUE(engine::Log::Contains("(0.10, 0.00)"));
    DragTo(kCentre + Vec2(108, 192));
    EXPECT_NEAR(reader->directionVec.y, 0.1f, 1e-4f);
    EXPECT_EQ(reader->direction, Direction::Up) << "the vertical reading wins";
    // In viewport units this is (-0.1, -0.05). The sideways part is the larger one and the reading
    // is still Down, so the vertical wins by rule and not by size.
    DragTo(kCentre + Vec2(-108, -96));
    EXPECT_EQ(reader->direction, Direction::Down);
    DragTo(kCentre + Vec2(-216, 0));
    EXPECT_EQ(reader->direction, Direction::Left);
    // No move events arrive in these frames, so the reading has to come from where the finger
    // rests and not from its latest movement.
    harness.RunFrames(3);
    EXPECT_EQ(reader->direction, Direction::Left) << "a finger held still keeps its reading";
    harness.Release();
    EXPECT_EQ(reader->direction, Direction::None);
    EXPECT_EQ(reader->directionVec, Vec2(0));
}

TEST_F(SwipeHelpers, ATouchTakenAwayEndsTheDragAsALiftDoes) {
    auto* reader = SteppedSwipeDir();
    harness.Press(kCentre.x, kCentre.y);
    DragTo(kCentre + Vec2(200, 0));
    ASSERT_EQ(reader->direction, Direction::Right);
    // Ends the touch through the input queue instead of a normal lift, so a frame must run before
    // the reader can notice.
    harness.input().PushReleaseAll();
    harness.RunFrames(1);
    EXPECT_EQ(reader->direction, Direction::None);
    EXPECT_EQ(reader->directionVec, Vec2(0));
}

TEST_F(SwipeHelpers, TheSwipeMoverFliesAtTheCraftsSpeedAndFollowsOneAxisOfTheDrag) {
    auto* reader = SteppedSwipeDir();
    auto* mover = Make<MoveBySwipeDirManager>("Mover");
    float speed = PlayerControllerShip::Instance->speed;
    ASSERT_GT(speed, 0);
    Vec3 p0 = mover->transform().position();
    harness.RunFrames(1);
    // Reused for the later checks, which relies on the harness running frames of equal length.
    float step = speed * engine::Time::DeltaTime();
    Vec3 p1 = mover->transform().position();
    EXPECT_NEAR(p1.z - p0.z, step, 1e-5f) << "forward at the craft's speed";
    EXPECT_EQ(mover->direction, Direction::None);
    EXPECT_EQ(p1.x, p0.x);
    EXPECT_EQ(p1.y, p0.y);

    harness.Press(kCentre.x, kCentre.y);
    DragTo(kCentre + Vec2(540, 0));  // half the width: directionVec.x 0.5
    ASSERT_EQ(reader->direction, Direction::Right);
    // Sampled a frame after the drag, when the reader has already settled. The measured step then
    // does not depend on whether the mover or the reader updates first.
    Vec3 a = mover->transform().position();
    harness.RunFrames(1);
    Vec3 b = mover->transform().position();
    EXPECT_EQ(mover->direction, Direction::Right);
    EXPECT_NEAR(b.x - a.x, 0.5f * step, 1e-5f);
    EXPECT_EQ(b.y, a.y);

    // The drag is now (0.5, -0.5) of the screen. The mover drops at half speed and x must not
    // change at all, although the finger is still far to the right.
    DragTo(kCentre + Vec2(540, -960));  // down wins: only y follows
    ASSERT_EQ(reader->direction, Direction::Down);
    a = mover->transform().position();
    harness.RunFrames(1);
    b = mover->transform().position();
    EXPECT_NEAR(b.y - a.y, -0.5f * step, 1e-5f);
    EXPECT_EQ(b.x, a.x);
    harness.Release();
}

TEST_F(SwipeHelpers, TheSwipeMoverStandsStillWithoutACraft) {
    auto* mover = Make<MoveBySwipeDirManager>("Mover");
    // The mover takes its speed from the craft, so with the craft gone it must stay at the origin
    // where it was created, without even the forward flight.
    engine::DestroyNow(&PlayerControllerShip::Instance->sceneObject());
    harness.RunFrames(3);
    EXPECT_EQ(mover->transform().position(), Vec3(0));
}

TEST_F(SwipeHelpers, TheSwipeTiltEasesTowardThePitchAndBankOfTheDrag) {
    auto* reader = Make<SwipeDirManager>("SwipeDir");
    // Nothing steps this reader, so the value holds for the whole test and the target rotation is
    // fixed.
    reader->directionVec = Vec2(0.5f, 0.2f);
    auto* tilt = Make<RotateBySwipeDirManager>("Tilt");
    Step([tilt] { tilt->Rotate(); });
    // Pitch is -30 x 0.2 = -6 degrees and bank is -60 x 0.5 = -30 degrees. At 60 frames a second
    // each step closes 5/60 of the remaining angle, so three seconds leave practically nothing of
    // it.
    engine::Quat target = engine::Euler(-30 * 0.2f, 0, -60 * 0.5f);
    float before = engine::Angle(tilt->transform().rotation(), target);
    harness.RunFrames(1);
    float after = engine::Angle(tilt->transform().rotation(), target);
    EXPECT_NEAR(after, before * (1 - 5 * engine::Time::DeltaTime()), 0.05f) << "a step of 5 x frame time";
    harness.RunSeconds(3);
    EXPECT_LT(engine::Angle(tilt->transform().rotation(), target), 0.1f);
}

TEST_F(SwipeHelpers, TheTargetWaitsForPlayThenFliesAtItsDefaultSpeedAndSlidesWithTheDrag) {
    auto* target = Make<TargetController>("Target");
    target->speedDefault = 4;
    target->transform().SetPosition(Vec3(100, 0, 0));
    harness.RunFrames(3);
    EXPECT_EQ(target->transform().position(), Vec3(100, 0, 0)) << "still until play";
    Play();
    // Set after Play(), whose button click is itself a press and a lift and would overwrite it. A
    // value of 1 slides the target at its full speed.
    InputManagerShip::Instance->touchX = 1;  // held until the next press or lift
    Vec3 a = target->transform().position();
    harness.RunFrames(1);
    Vec3 b = target->transform().position();
    float step = 4 * engine::Time::DeltaTime();
    EXPECT_EQ(target->speed, 4);
    EXPECT_NEAR(b.z - a.z, step, 1e-4f);
    EXPECT_NEAR(b.x - a.x, step, 1e-4f) << "sideways with the drag, far outside the tunnel";
}

TEST_F(SwipeHelpers, BankedSpeedUpItemsBoostTheTargetOneSecondEach) {
    auto* target = Make<TargetController>("Target");
    harness.RunFrames(1);
    Play();
    harness.RunSeconds(1.5);  // past the first second of play
    target->countItemSpeedUpTo = 2;
    harness.RunFrames(1);
    EXPECT_EQ(target->speed, TargetController::kBoostSpeed);
    EXPECT_EQ(target->countItemSpeedUpTo, 1) << "long past timeLast, one is spent at once";
    // 0.9 s after the first item was spent is just short of the one-second wait; the 0.2 s below
    // carries it past.
    harness.RunSeconds(0.9);
    EXPECT_EQ(target->speed, TargetController::kBoostSpeed);
    EXPECT_EQ(target->countItemSpeedUpTo, 1) << "the next waits a second";
    harness.RunSeconds(0.2);
    EXPECT_EQ(target->countItemSpeedUpTo, 0);
    // The speed follows the count a frame later: the last item has just been spent, and the next
    // update finds none and restores speedDefault.
    harness.RunFrames(1);
    EXPECT_EQ(target->speed, target->speedDefault) << "back to its own speed when none are left";
}

}  // namespace
}  // namespace games::comet
