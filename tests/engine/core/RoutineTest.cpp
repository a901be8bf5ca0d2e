/*
 * Checks how coroutines started on a component run, wait and end. Each test makes its own Runtime
 * before any object, starts routines through StartRoutine and steps the frames by hand. The
 * coroutine bodies write to the log of their Runner, and the tests read that log to learn how far
 * a body got. RoutineCount then shows whether the runtime still keeps a routine that should have
 * ended.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The log belongs to the component and not to the coroutine, so it can still be read after the
// routine has ended.
class Runner : public Component {
public:
    std::vector<std::string> log;
    bool Has(const char* s) const { return coretest::Contains(log, s); }
};

// Logs once before the wait and once after it, so a test can tell a routine that never started
// from one that is still waiting.
Routine WaitGame(Runner& r, double s) {
    r.log.push_back("start");
    co_await WaitForSeconds(s);
    r.log.push_back("end");
}
Routine WaitReal(Runner& r, double s) {
    co_await WaitForSecondsRealtime(s);
    r.log.push_back("end");
}
// Never returns by itself: only a stop, a deactivation or a destruction ends it. It waits before
// it logs, so the log holds one "tick" per frame resumed and none from the start itself.
Routine Forever(Runner& r) {
    for (;;) {
        co_await NextFrame{};
        r.log.push_back("tick");
    }
}

TEST(Routine, StartingRunsUpToTheFirstWait) {
    Runtime rt;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(WaitGame(*r, 1));
    EXPECT_EQ(r->log, std::vector<std::string>{"start"});
}

// Each case says how many frames must pass without "end", and the very next frame must bring it.
// With frames of 1/60 s, 0.5 s is 30 frames, so 29 pass without; the nested 0.1 s is 6 frames, so
// 5 pass without. A physics step needs 0.02 s: one frame gives 0.0167 s, two give 0.0333 s.
TEST(Routine, EachWaitResumesAtItsMoment) {
    struct Case {
        const char* what;
        std::function<Routine(Runner&)> make;
        int framesWithout;  // frames that pass without "end"
    } cases[] = {
        {"next frame", [](Runner& r) -> Routine { co_await NextFrame{}; r.log.push_back("end"); }, 0},
        {"0.5 game s", [](Runner& r) { return WaitGame(r, 0.5); }, 29},
        {"0.5 real s", [](Runner& r) { return WaitReal(r, 0.5); }, 29},
        {"end of frame", [](Runner& r) -> Routine { co_await WaitForEndOfFrame{}; r.log.push_back("end"); }, 0},
        // 1/60 s frames and 0.02 s steps: the first physics step comes in frame 2.
        {"physics step", [](Runner& r) -> Routine { co_await WaitForFixedUpdate{}; r.log.push_back("end"); }, 1},
        {"until", [](Runner& r) -> Routine { co_await WaitUntil{[] { return Time::FrameCount() >= 5; }}; r.log.push_back("end"); }, 4},
        {"nested", [](Runner& r) -> Routine { co_await WaitGame(r, 0.1); r.log.push_back("end"); }, 5},
    };
    for (auto& c : cases) {
        // A new runtime for each case starts the frame count and the collected physics time
        // afresh; the "until" case compares an absolute frame number and depends on it.
        Runtime rt;
        auto* r = CreateObject("R")->AddComponent<Runner>();
        r->StartRoutine(c.make(*r));
        for (int f = 0; f < c.framesWithout; ++f) {
            rt.StepFrame();
            ASSERT_FALSE(r->Has("end")) << c.what << " resumed early, frame " << f + 1;
        }
        rt.StepFrame();
        EXPECT_TRUE(r->Has("end")) << c.what;
    }
}

// All three routines run through one second at scale 0. The real-time wait and the frame wait go
// on, while the game-time wait makes no progress at all.
TEST(Routine, TimeScaleZeroFreezesGameTimeWaitsOnly) {
    Runtime rt;
    auto* game = CreateObject("G")->AddComponent<Runner>();
    auto* real = CreateObject("R")->AddComponent<Runner>();
    auto* frame = CreateObject("F")->AddComponent<Runner>();
    Time::SetTimeScale(0);
    game->StartRoutine(WaitGame(*game, 0.2));
    real->StartRoutine(WaitReal(*real, 0.2));
    frame->StartRoutine(Forever(*frame));
    rt.RunSeconds(1);
    EXPECT_FALSE(game->Has("end"));
    EXPECT_TRUE(real->Has("end"));
    EXPECT_TRUE(frame->Has("tick"));
    Time::SetTimeScale(1);
    // 0.25 s covers the whole 0.2 s wait, since none of it was used up during the freeze.
    rt.RunSeconds(0.25);
    EXPECT_TRUE(game->Has("end"));
}

TEST(Routine, DeactivationStopsButComponentDisableDoesNot) {
    Runtime rt;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(Forever(*r));
    r->SetEnabled(false);
    rt.RunFrames(2);
    EXPECT_EQ(r->log.size(), 2u) << "a disabled component's routine goes on";
    r->sceneObject().SetActive(false);
    // These frames run while the object is inactive, and two more follow once it is active again.
    // The log stays at two ticks through both, so the routine was ended and not merely paused.
    rt.RunFrames(2);
    r->sceneObject().SetActive(true);
    rt.RunFrames(2);
    EXPECT_EQ(r->log.size(), 2u) << "deactivation ended the routine for good";
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

TEST(Routine, DestroyingTheObjectEndsItsRoutines) {
    Runtime rt;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    r->StartRoutine(Forever(*r));
    Destroy(&r->sceneObject());
    // The count is read after some frames, so the test does not depend on whether Destroy acts at
    // once or at the end of a frame.
    rt.RunFrames(3);
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

TEST(Routine, RoutineMayStopItselfOrDestroyItsObject) {
    Runtime rt;
    struct SelfStopper : Runner {
        // Set from the result of StartRoutine, which returns once the body has reached its first
        // wait. StopMe therefore must not read it before that wait.
        RoutineId id;
        // Stopping itself does not cut the current step short: the body runs on to its next wait
        // and is never resumed from there, so "after" stays out of the log.
        Routine StopMe() {
            co_await NextFrame{};
            log.push_back("before");
            StopRoutine(id);
            co_await NextFrame{};
            log.push_back("after");
        }
        Routine KillMe() {
            co_await NextFrame{};
            DestroyNow(&sceneObject());
            log.push_back("still running this step");
            co_await NextFrame{};
            log.push_back("after");
        }
    };
    auto* a = CreateObject("A")->AddComponent<SelfStopper>();
    a->id = a->StartRoutine(a->StopMe());
    auto* b = CreateObject("B")->AddComponent<SelfStopper>();
    // The handle is taken before the object dies. Afterwards b points to a destroyed component, so
    // the test asks the handle and never reads b's log.
    Ref<SelfStopper> bRef(b);
    b->StartRoutine(b->KillMe());
    rt.RunFrames(4);
    EXPECT_EQ(a->log, std::vector<std::string>{"before"});
    EXPECT_FALSE(bRef);
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

// Stops before any frame has run, so a single "tick" from a would mean its loop survived. The
// routine of b shows that the stop is limited to one component.
TEST(Routine, StopAllEndsEveryRoutineOfTheComponentOnly) {
    Runtime rt;
    auto* a = CreateObject("A")->AddComponent<Runner>();
    auto* b = CreateObject("B")->AddComponent<Runner>();
    a->StartRoutine(Forever(*a));
    a->StartRoutine(WaitGame(*a, 5));
    b->StartRoutine(Forever(*b));
    a->StopAllRoutines();
    rt.RunFrames(2);
    EXPECT_FALSE(a->Has("tick"));
    EXPECT_TRUE(b->Has("tick"));
}

TEST(Routine, RoutineDoesNotStartOnAnInactiveObject) {
    Runtime rt;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    r->sceneObject().SetActive(false);
    // The returned id tests false when no routine was started.
    EXPECT_FALSE(r->StartRoutine(Forever(*r)));
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

// Takes the tag by value, so the coroutine keeps its own copy. A reference would point to the
// caller's temporary string, which is gone by the time the routine resumes.
Routine Step(Runner& r, int frames, std::string tag) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    r.log.push_back(tag);
}
// Awaits a new child routine for each step, so children end and new ones begin while the parent
// lives on. This puts a reused record under a parent that is still waiting.
Routine StepsOneAtATime(Runner& r, int steps) {
    for (int i = 0; i < steps; ++i) co_await Step(r, 1, "step " + std::to_string(i));
    r.log.push_back("all steps");
}

// Ended routines hand their frames and records to later ones: nothing of theirs may
// reach a later routine (its id, its wait, its parent).
TEST(Routine, EndedRoutinesLeaveNothingToLaterOnes) {
    // The first routine ends within the first of three frames, so the second can take over what it
    // left. The second needs two frames: one frame must not finish it, even after a stop with the
    // old id. The last routine needs one frame for each of its three steps.
    Runtime rt;
    auto* r = CreateObject("R")->AddComponent<Runner>();
    RoutineId first = r->StartRoutine(Step(*r, 1, "first"));
    rt.RunFrames(3);
    RoutineId second = r->StartRoutine(Step(*r, 2, "second"));
    EXPECT_NE(first.value, second.value);
    r->StopRoutine(first);  // names a routine that has ended: stops nothing
    rt.RunFrames(1);
    EXPECT_FALSE(r->Has("second")) << "resumed too early";
    rt.RunFrames(2);
    r->StartRoutine(StepsOneAtATime(*r, 3));
    rt.RunFrames(6);
    EXPECT_EQ(r->log, (std::vector<std::string>{"first", "second", "step 0", "step 1", "step 2", "all steps"}));
    EXPECT_EQ(rt.RoutineCount(), 0u);
}

}  // namespace
