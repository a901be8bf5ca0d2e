// Tweens on the virtual clock: 60 frames of 1/60 s per second.
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Colorable.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

// A stand-in for a sprite or UI graphic.
class Tint final : public Component, public Colorable {
public:
    // Public, so tests can set or change a channel directly, behind the back of a running tween.
    Color color = Colors::White;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// A stand-in for a camera: a float reached through a getter and setter.
class Lens final : public Component {
public:
    // The tweens that use this field start from 5, because a tween reads its start value through
    // the getter.
    float size = 5;
};

// Shares one runtime with an explicit tween system per test. Objects made by Make belong to that
// runtime, and time passes only when a test steps it, so the values at a given moment are
// repeatable.
class TweenTest : public ::testing::Test {
protected:
    // The runtime is a member, so it exists before this body runs, although it is declared further
    // down. Clearing the log keeps lines of earlier tests out of the Contains checks.
    TweenTest() {
        Log::SetEcho(false);
        Log::Clear();
        rt.AddSystem(std::make_unique<TweenSystem>());
    }
    SceneObject* Make(const char* name, Vec3 at = Vec3(0)) {
        SceneObject* o = CreateObject(name);
        o->transform().SetLocalPosition(at);
        return o;
    }
    Runtime rt;
};

// Compares each axis by itself, so a failure shows which one is off; the tolerance is per axis and
// not for the distance.
void ExpectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Each Out curve is its In curve mirrored, so their middles add up to 1: InQuad gives 0.5 * 0.5 =
// 0.25 and OutQuad 0.75. The InOut curves cross at 0.5 by symmetry. The Back and Elastic curves
// leave the range 0 to 1 on the way, yet still meet both ends exactly.
TEST(Ease, EveryCurveHasExactEndsAndItsKnownMiddle) {
    struct Case { Ease ease; float mid; } cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InSine, 0.292893f},    {Ease::OutSine, 0.707107f},
        {Ease::InOutSine, 0.5f},     {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},    {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},    {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},     {Ease::InCirc, 0.133975f},    {Ease::OutCirc, 0.866025f},
        {Ease::InOutCirc, 0.5f},     {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},     {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},  {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (auto [ease, mid] : cases) {
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << EaseName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.5f), mid, 1e-4f) << EaseName(ease);
        // Input outside 0 to 1 is clamped: time before the start gives 0 and time past the end
        // gives 1.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << EaseName(ease);
        EXPECT_EQ(Evaluate(ease, 2.0f), 1.0f) << EaseName(ease);
    }
}

TEST_F(TweenTest, EachEaseDrivesATransformFromStartThroughMiddleToTheExactEnd) {
    // Walks the enum by number, so the eases must stay contiguous, with Linear first and
    // InOutBounce last; one placed outside that range would not be tested here.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        Ease ease = Ease(e);
        SceneObject* o = Make("Mover", {0.1f, 0, 0});
        Tween::MoveX(o->transform(), 0.3f, 1.0f).SetEase(ease);
        rt.StepFrame();
        float early = o->transform().position().x;
        // One frame has already run, so this stops at exactly half a second. For InQuad the
        // expected position is then 0.1 + 0.2 * 0.25 = 0.15.
        rt.RunSeconds(0.5 - 1.0 / 60);
        EXPECT_NEAR(o->transform().position().x, 0.1f + 0.2f * Evaluate(ease, 0.5f), 1e-4f) << EaseName(ease);
        EXPECT_NEAR(early, 0.1f + 0.2f * Evaluate(ease, 1.0f / 60), 1e-4f) << EaseName(ease);
        rt.RunSeconds(0.5);
        // Compared without tolerance on purpose: start plus difference can round to a neighbour of
        // 0.3f, so the last step has to write the requested end value.
        EXPECT_EQ(o->transform().position().x, 0.3f) << EaseName(ease);
        EXPECT_FALSE(Tween::IsTweening(&o->transform())) << EaseName(ease);
        DestroyNow(o);
    }
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAMovedParent) {
    SceneObject* parent = Make("Parent", {10, 0, 0});
    SceneObject* a = Make("A");
    SceneObject* b = Make("B");
    a->transform().SetParent(&parent->transform(), false);
    b->transform().SetParent(&parent->transform(), false);
    // The target is a world position, so under a parent at x = 10 the object ends at local x = -9,
    // while the local move below ends at world x = 11.
    Tween::Move(a->transform(), {1, 2, 3}, 0.5f);
    Tween::LocalMove(b->transform(), {1, 2, 3}, 0.5f);
    rt.RunSeconds(0.5);
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(b->transform().localPosition(), Vec3(1, 2, 3));
    ExpectNear(b->transform().position(), {11, 2, 3}, 1e-5f, "local move is relative to the parent");
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValueAndStartsOnce) {
    SceneObject* o = Make("O");
    int starts = 0, completes = 0;
    Tween::LocalMoveY(o->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f)
        .OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    rt.RunSeconds(0.25);
    EXPECT_EQ(o->transform().localPosition().y, 0);
    // Moved by someone else during the delay: the tween starts from here.
    o->transform().SetLocalPosition({0, 4, 0});
    // 0.45 s have passed, still inside the delay, so OnStart must not have fired yet.
    rt.RunSeconds(0.2);
    EXPECT_EQ(starts, 0);
    rt.RunSeconds(0.55);
    EXPECT_EQ(starts, 1);
    // One second in, the tween is half done after its 0.5 s delay: 4 + (10 - 4) * 0.5 = 7. Had it
    // read its start when it was created, this would be 5.
    EXPECT_NEAR(o->transform().localPosition().y, 7, 1e-3f);
    rt.RunSeconds(1);
    EXPECT_EQ(o->transform().localPosition().y, 10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LoopTypesRestartGoBackOrCarryOn) {
    struct Case {
        LoopType type;
        int loops;
        float at1_5;  // value 1.5 s in (one loop: 0 -> 10 over 1 s, linear)
        float end;
    } cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 3, 15, 30},
    };
    // At 1.5 s the second loop is halfway. Restart is at 5 going up, Yoyo at 5 coming down, and
    // Incremental at 10 + 5 = 15. A Yoyo ends at its start after an even number of loops and at
    // its target after an odd number.
    for (auto c : cases) {
        SceneObject* o = Make("Looper");
        int steps = 0, completes = 0;
        Tween::LocalMoveX(o->transform(), 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        rt.RunSeconds(1.5);
        EXPECT_NEAR(o->transform().localPosition().x, c.at1_5, 1e-3f) << int(c.type) << " x" << c.loops;
        // Runs half a second past the last loop, so a step or completion reported too often would
        // show up in the counts.
        rt.RunSeconds(c.loops - 1.5 + 0.5);
        EXPECT_EQ(o->transform().localPosition().x, c.end) << int(c.type) << " x" << c.loops;
        // The last loop counts as a step as well, in addition to the single OnComplete.
        EXPECT_EQ(steps, c.loops) << int(c.type) << " x" << c.loops;
        EXPECT_EQ(completes, 1) << int(c.type) << " x" << c.loops;
        DestroyNow(o);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    SceneObject* o = Make("O");
    bool done = false;
    Tween t = Tween::LocalMoveX(o->transform(), 1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    // 100 loops of 0.1 s go by and the tween is still active, since a loop count of -1 has no end;
    // its full duration is therefore infinite.
    rt.RunSeconds(10);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(Tween::IsTweening(&o->transform()));
    EXPECT_FALSE(done);
    EXPECT_TRUE(std::isinf(t.FullDuration()));
}

TEST_F(TweenTest, SequencePlaysItsTimelineAndCallbacksOnce) {
    SceneObject* o = Make("O");
    SceneObject* p = Make("P");
    std::vector<std::string> calls;
    auto s = Sequence::Create();
    // Join starts together with the move before it, and the next Append waits for the longer of
    // the two. The moves run from 0 to 0.5 s, 0 to 1 s and 1 to 1.5 s, the interval ends at 2 s,
    // and the inserted callback keeps its own time of 0.75 s without lengthening anything.
    s.AppendCallback([&] { calls.push_back("begin"); })
        .Append(Tween::LocalMoveX(o->transform(), 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveY(p->transform(), 2, 1).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(o->transform(), 3, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(0.75f, [&] { calls.push_back("middle"); });
    s.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(o->transform().localPosition().x, 0.5f, 1e-3f);
    EXPECT_NEAR(p->transform().localPosition().y, 0.5f, 1e-3f);
    rt.RunSeconds(1.0);  // 1.25 s: the second move (after the joined one) is halfway
    // The second move starts from where the first one left x, so halfway through it is 1 + (3 - 1)
    // * 0.5 = 2.
    EXPECT_NEAR(o->transform().localPosition().x, 2.0f, 1e-3f);
    EXPECT_EQ(p->transform().localPosition().y, 2.0f);
    rt.RunSeconds(0.25);
    EXPECT_EQ(o->transform().localPosition().x, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "middle"}));
    rt.RunSeconds(1);
    // The last timeline callback and the completion fall on the same moment; the callback comes
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "middle", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceLoopsThereAndBack) {
    SceneObject* o = Make("O");
    int marks = 0;
    auto s = Sequence::Create();
    s.Append(Tween::LocalMoveX(o->transform(), 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(o->transform(), 3, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++marks; });
    s.SetLoops(2, LoopType::Yoyo);
    // 1.25 s is 0.25 s into the way back, which is 0.75 s on the timeline: 1 + 2 * 0.5 = 2.
    // Another half second later the timeline is at 0.25 s, so x is 0.5.
    rt.RunSeconds(1.25);  // on the way back, in the second move
    EXPECT_NEAR(o->transform().localPosition().x, 2.0f, 1e-3f);
    rt.RunSeconds(0.5);
    EXPECT_NEAR(o->transform().localPosition().x, 0.5f, 1e-3f);
    rt.RunSeconds(0.5);
    EXPECT_EQ(o->transform().localPosition().x, 0.0f);
    EXPECT_EQ(marks, 2) << "the middle mark is passed once each way";
}

TEST_F(TweenTest, ATweenAlreadyPlayingCannotJoinASequence) {
    SceneObject* o = Make("O");
    Tween t = Tween::LocalMoveX(o->transform(), 1, 1);
    // This frame sets the tween playing; before it, the tween could still have been appended.
    rt.StepFrame();
    auto s = Sequence::Create();
    s.Append(t);
    EXPECT_TRUE(t.IsPlaying()) << "it keeps playing on its own";
    // The refused tween adds nothing to the timeline, so the sequence stays empty.
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    EXPECT_TRUE(Log::Contains("only a tween that has not started, in no other sequence, can join a sequence"));
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    SceneObject* a = Make("A");
    SceneObject* b = Make("B");
    bool aDone = false;
    Tween::LocalMoveX(a->transform(), 10, 1).OnComplete([&] { aDone = true; });
    Tween::Scale(a->transform(), 3, 1);
    auto s = Sequence::Create();
    // The target is only reached through a sequence here, so the kill has to look inside sequences
    // to find it.
    s.Append(Tween::LocalMoveY(a->transform(), 5, 1));
    Tween::LocalMoveX(b->transform(), 10, 1).SetEase(Ease::Linear);
    rt.RunSeconds(0.5);
    Vec3 frozen = a->transform().localPosition();
    EXPECT_TRUE(Tween::IsTweening(&a->transform()));
    // The three are the move, the scale and the sequence, which counts once. The other object's
    // tween is not touched and finishes below.
    EXPECT_EQ(Tween::KillTweensOf(&a->transform()), 3) << "a sequence animating the target is killed too";
    EXPECT_FALSE(Tween::IsTweening(&a->transform()));
    rt.RunSeconds(1);
    // Killed without completing, the object stays where the last frame left it and OnComplete is
    // not called.
    EXPECT_EQ(a->transform().localPosition(), frozen);
    EXPECT_FALSE(aDone);
    EXPECT_EQ(b->transform().localPosition().x, 10);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    SceneObject* a = Make("A");
    int done = 0;
    Tween::LocalMoveX(a->transform(), 10, 1).OnComplete([&] { ++done; });
    rt.RunSeconds(0.25);
    // With true, the kill first puts the end value in place and calls OnComplete. The tween is
    // then gone, so the later second cannot complete it again.
    Tween::KillTweensOf(&a->transform(), true);
    EXPECT_EQ(a->transform().localPosition().x, 10);
    EXPECT_EQ(done, 1);
    rt.RunSeconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillAllFromInsideACallbackIsSafe) {
    SceneObject* a = Make("A");
    // The durations are 1 to 5 s, so all five tweens are still running when the call at 0.5 s
    // kills them.
    for (int i = 0; i < 5; ++i) Tween::LocalMoveX(a->transform(), 10, 1 + i);
    // The call is itself a tween, so KillAll removes the one whose callback is running, in the
    // middle of the system's pass over its tweens.
    Tween::DelayedCall(0.5f, [] { Tween::KillAll(); });
    rt.RunSeconds(0.5);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    float x = a->transform().localPosition().x;
    rt.RunSeconds(1);
    EXPECT_EQ(a->transform().localPosition().x, x);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    SceneObject* o = Make("O");
    SceneObject* lensObject = Make("Camera");
    auto* lens = lensObject->AddComponent<Lens>();
    auto* tint = Make("Sprite")->AddComponent<Tint>();
    bool called = false;
    auto note = [&] { called = true; };
    // The same note serves completion and kill, because a tween that loses its target must report
    // neither.
    Tween move = Tween::LocalMove(o->transform(), {5, 5, 5}, 1).OnComplete(note).OnKill(note);
    // The getter and setter hold a bare pointer to the lens. Passing the lens as the target is
    // what ties the tween's life to it, so that they are not called once it is gone.
    Tween size = Tween::To(lens, [lens] { return lens->size; }, [lens](float v) { lens->size = v; }, 2, 1)
                     .OnComplete(note);
    Tween fade = Tween::Fade(*tint, 0, 1).OnUpdate([&, ref = Ref<Tint>(tint)] { EXPECT_TRUE(ref); });
    auto s = Sequence::Create();
    SceneObject* other = Make("Other");
    // The object destroyed below is used by the second move, which has not begun at 0.25 s, and
    // the sequence must still end although its first target lives on.
    s.Append(Tween::LocalMoveX(other->transform(), 1, 0.5f)).Append(Tween::LocalMoveY(o->transform(), 1, 0.5f));
    s.OnComplete(note);
    rt.RunSeconds(0.25);
    // Targets go in different ways: a whole object at once, a single component through Destroy,
    // and the object that holds the component.
    DestroyNow(o);
    Destroy(lens);
    DestroyNow(&tint->sceneObject());
    rt.RunSeconds(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(size.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(s.IsActive()) << "a sequence dies with any target it animates";
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // Reading and driving dead handles is harmless.
    move.SetEase(Ease::OutBack).SetLoops(3).OnComplete(note);
    move.Restart();
    move.Complete();
    move.Kill();
    rt.StepFrame();
    EXPECT_FALSE(called);
    // A handle that never referred to a tween reads as zero instead of failing.
    EXPECT_EQ(Tween().Elapsed(), 0);
}

TEST_F(TweenTest, ColourAlphaAndGetterSetterTweens) {
    auto* tint = Make("Sprite")->AddComponent<Tint>();
    auto* lens = Make("Camera")->AddComponent<Lens>();
    tint->color = {1, 0, 0, 1};
    Tween::ColorTo(*tint, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    // At 0.7 s this tween ends between the two checks: still running at 0.5 s, and exactly on 2.3
    // at 1 s despite the overshoot of its ease.
    Tween::To(lens, [lens] { return lens->size; }, [lens](float v) { lens->size = v; }, 2.3f, 0.7f)
        .SetEase(Ease::OutBack);
    rt.RunSeconds(0.5);
    EXPECT_NEAR(tint->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(tint->color.b, 0.5f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(lens));
    // With two base classes, the Colorable part of a Tint generally lies at another address than
    // the component, so comparing raw pointers would not be enough.
    EXPECT_TRUE(Tween::IsTweening(static_cast<Colorable*>(tint))) << "known by the component whichever way reached";
    EXPECT_TRUE(Tween::IsTweening(tint));
    rt.RunSeconds(0.5);
    EXPECT_EQ(tint->color, Color(0, 0, 1, 1));
    EXPECT_EQ(lens->size, 2.3f);
    // Alpha alone: the colour channels are left as they are meanwhile.
    Tween::Fade(*tint, 0.25f, 0.5f);
    rt.StepFrame();
    // Changed while the fade is running: a fade that stored the whole colour at its start would
    // put green back to 0.
    tint->color.g = 1;
    rt.RunSeconds(0.5);
    EXPECT_EQ(tint->color, Color(0, 1, 1, 0.25f));
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunAtTimeScaleZero) {
    SceneObject* a = Make("A");
    SceneObject* b = Make("B");
    int scaledCalls = 0, realCalls = 0;
    // At scale 0 frames still run but game time stands still, so the two seconds below move only
    // what was marked unscaled.
    Time::SetTimeScale(0);
    Tween::LocalMoveX(a->transform(), 1, 1);
    Tween::LocalMoveX(b->transform(), 1, 1).SetUnscaled();
    Tween::DelayedCall(0.5f, [&] { ++scaledCalls; });
    // The final true makes this call count unscaled time, like SetUnscaled on the move above.
    Tween::DelayedCall(0.5f, [&] { ++realCalls; }, true);
    rt.RunSeconds(2);
    EXPECT_EQ(a->transform().localPosition().x, 0);
    EXPECT_EQ(b->transform().localPosition().x, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);
    Time::SetTimeScale(2);
    // The scaled call had not used up any of its 0.5 s while time stood still, so it needs the
    // full delay now.
    rt.RunSeconds(0.25);
    EXPECT_EQ(scaledCalls, 1) << "0.5 game seconds pass in 0.25 s at double speed";
}

TEST_F(TweenTest, ChainingFromOnCompleteStartsNextFrame) {
    SceneObject* a = Make("A");
    std::vector<int> order;
    // The callback starts two more tweens while the system is still finishing this one. They take
    // their first step in the next frame, so their 0.2 s and 0.5 s count from the completion and
    // end at 0.7 s and 1 s.
    Tween::LocalMoveX(a->transform(), 1, 0.5f).OnComplete([&, ref = Ref<SceneObject>(a)] {
        order.push_back(1);
        Tween::DelayedCall(0.2f, [&] { order.push_back(2); }, true);
        Tween::LocalMoveX(ref->transform(), 0, 0.5f);
    });
    rt.RunSeconds(0.5);
    EXPECT_EQ(order, std::vector<int>{1});
    rt.RunSeconds(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    rt.RunSeconds(0.3);
    EXPECT_EQ(a->transform().localPosition().x, 0);
}

TEST_F(TweenTest, FromAndRelative) {
    SceneObject* a = Make("A", {2, 0, 0});
    SceneObject* b = Make("B", {2, 0, 0});
    // From swaps the ends: the object jumps to 7 and travels back to 2, the place it had when the
    // tween was made.
    Tween::LocalMoveX(a->transform(), 7, 1).From();
    EXPECT_EQ(a->transform().localPosition().x, 7) << "From jumps to the given value at once";
    // Relative adds the value to the start, so this move ends at 2 + 3 = 5.
    Tween::LocalMoveX(b->transform(), 3, 1).SetRelative();
    rt.RunSeconds(1);
    EXPECT_EQ(a->transform().localPosition().x, 2);
    EXPECT_EQ(b->transform().localPosition().x, 5);
}

TEST_F(TweenTest, PauseRestartAndCompleteOneTween) {
    SceneObject* a = Make("A");
    int done = 0;
    Tween t = Tween::LocalMoveX(a->transform(), 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    rt.RunSeconds(0.5);
    t.Pause();
    rt.RunSeconds(1);
    EXPECT_NEAR(a->transform().localPosition().x, 5, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    // A paused tween still exists but does not count as tweening its target; Play takes it up
    // again from 5.
    EXPECT_FALSE(Tween::IsTweening(&a->transform()));
    t.Play();
    rt.RunSeconds(0.25);
    EXPECT_NEAR(a->transform().localPosition().x, 7.5f, 1e-3f);
    // Restart puts the start value back at once and keeps playing, so a quarter second later x is
    // 2.5.
    t.Restart();
    EXPECT_EQ(a->transform().localPosition().x, 0);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(a->transform().localPosition().x, 2.5f, 1e-3f);
    // Completing jumps to the end, calls OnComplete once and retires the tween, since automatic
    // killing was not switched off.
    t.Complete();
    EXPECT_EQ(a->transform().localPosition().x, 10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AKeptTweenCanBeReplayed) {
    SceneObject* a = Make("Button");
    // Without automatic killing, a finished tween keeps its handle valid. It can be rewound and
    // played again, but then has to be killed by hand.
    Tween press = Tween::Scale(a->transform(), 0.9f, 0.1f).SetAutoKill(false);
    rt.RunSeconds(0.2);
    EXPECT_EQ(a->transform().localScale(), Vec3(0.9f));
    EXPECT_TRUE(press.IsActive());
    EXPECT_TRUE(press.IsComplete());
    // Rewind restores the starting scale; the explicit Play after it sets the second run going.
    press.Rewind();
    EXPECT_EQ(a->transform().localScale(), Vec3(1));
    press.Play();
    rt.RunSeconds(0.2);
    EXPECT_EQ(a->transform().localScale(), Vec3(0.9f));
    press.Kill();
    EXPECT_FALSE(press.IsActive());
}

// Sums the signed turn about Z frame by frame: how far the object really turned.
float TurnAboutZ(Runtime& rt, Transform& t, double seconds) {
    float turned = 0, last = t.localEulerAngles().z;
    // Rounded and not cut off, since a product that falls just below a whole number would
    // otherwise lose a frame.
    int frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
        rt.StepFrame();
        float z = t.localEulerAngles().z;
        // The difference between two angles is taken the short way round, so wrapping past 360
        // does no harm as long as one frame turns less than 180 degrees. The fastest turn measured
        // below, 720 degrees in 60 frames, makes 12 a frame.
        turned += Mathf::DeltaAngle(last, z);
        last = z;
    }
    return turned;
}

TEST_F(TweenTest, RotationsPast360TurnTheWholeWay) {
    SceneObject* o = Make("Wheel");
    Tween::LocalRotate(o->transform(), {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    EXPECT_NEAR(TurnAboutZ(rt, o->transform(), 1), 720, 0.05f);

    // A steady clockwise turn: -360 every 10 s, looping incrementally for ever.
    SceneObject* p = Make("Runner");
    // Incremental loops carry on from the previous end, so 15 s make one and a half turns, -540
    // degrees. The end angle alone could not tell that from a half turn, hence the frame-by-frame
    // sum.
    Tween::LocalRotate(p->transform(), {0, 0, -360}, 10, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    EXPECT_NEAR(TurnAboutZ(rt, p->transform(), 15), -540, 0.05f);

    // The fast mode takes the short way: 0 to 270 is a quarter turn backwards.
    SceneObject* q = Make("Short");
    Tween::LocalRotate(q->transform(), {0, 0, 270}, 1).SetEase(Ease::Linear);
    // The end angle reads 270 either way round; the sum of -90 is what shows the direction.
    EXPECT_NEAR(TurnAboutZ(rt, q->transform(), 1), -90, 0.05f);
    EXPECT_NEAR(q->transform().localEulerAngles().z, 270, 1e-3f);
}

std::vector<Vec3> ShakeSamples(Runtime& rt, SceneObject* o, uint64_t seed) {
    // Seeding comes right before the shake is made, so the numbers it draws depend on the seed and
    // not on what earlier runs used up.
    Random::Seed(seed);
    Tween::ShakeScale(o->transform(), 0.6f, 1, 10, 90, true);
    std::vector<Vec3> out;
    // 36 frames of 1/60 s are the whole 0.6 s of the shake, so the last sample is its end value
    // and the next call starts from a scale at rest.
    for (int i = 0; i < 36; ++i) {
        rt.StepFrame();
        out.push_back(o->transform().localScale());
    }
    return out;
}

TEST_F(TweenTest, ShakeRepeatsWithTheSameSeedStaysInBoundsAndEndsWhereItBegan) {
    SceneObject* o = Make("Head");
    auto first = ShakeSamples(rt, o, 42);
    auto again = ShakeSamples(rt, o, 42);
    auto other = ShakeSamples(rt, o, 43);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The shake returns exactly to the starting scale; otherwise repeated shakes would add up to a
    // drift.
    EXPECT_EQ(first.back(), Vec3(1));
    float largest = 0;
    for (Vec3 s : first) {
        // A strength of 1 allows a scale between 0 and 2 on each axis, with a little room for
        // rounding.
        EXPECT_LE(std::fabs(s.x - 1), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(s.y - 1), 1.0f + 1e-4f);
        EXPECT_EQ(s.z, 1.0f) << "the float strength shakes in the XY plane";
        largest = std::max(largest, glm::length(Vec2(s) - Vec2(1)));
    }
    // The upper bounds would also hold for a shake that never moved, so this asks for a visible
    // swing.
    EXPECT_GT(largest, 0.3f);
    // Fading out: the last third of the shake moves less than the first.
    auto swing = [&](size_t from, size_t to) {
        float m = 0;
        for (size_t i = from; i < to; ++i) m = std::max(m, glm::length(Vec2(first[i]) - Vec2(1)));
        return m;
    };
    // Compares the largest swing in frames 24 to 35 with that in frames 0 to 11; single samples
    // would not do, since a shake passes near its rest point in between.
    EXPECT_LT(swing(24, 36), swing(0, 12));
}

TEST_F(TweenTest, PathsRunThroughTheirWaypointsAtAnEvenSpeed) {
    SceneObject* o = Make("Walker");
    std::vector<int> reached;
    // The path begins at the object's own position, so its legs are 3 and 1 units long. Over 2 s
    // that is 2 units a second, whatever the length of a leg: 1.75 s give 3.5 units, half a unit
    // up the second leg.
    Tween::Path(o->transform(), {{3, 0, 0}, {3, 1, 0}}, 2).SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    rt.RunSeconds(0.5);  // 1 of 4 units
    ExpectNear(o->transform().position(), {1, 0, 0}, 1e-3f, "linear path, first leg");
    rt.RunSeconds(1.25);  // 3.5 of 4
    ExpectNear(o->transform().position(), {3, 0.5f, 0}, 1e-3f, "linear path, second leg");
    rt.RunSeconds(0.25);
    EXPECT_EQ(o->transform().position(), Vec3(3, 1, 0));
    // The starting point counts as waypoint 0, so two given waypoints produce three reports.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));

    SceneObject* c = Make("Curve");
    // From the origin over (1, 1) to (2, 0) both halves are equally long, so even speed puts the
    // middle waypoint at half time. The tolerance is wider here than for the straight path, while
    // the end must still be exact.
    Tween::Path(c->transform(), {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    rt.RunSeconds(0.5);
    ExpectNear(c->transform().position(), {1, 1, 0}, 0.02f, "a symmetric curve is at its middle waypoint halfway");
    rt.RunSeconds(0.5);
    EXPECT_EQ(c->transform().position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, TheSystemAddsItselfWhenMissing) {
    Runtime fresh;  // a new Runtime takes over; this one has no tween system
    Log::Clear();
    SceneObject* o = CreateObject("O");
    // Making the tween is what installs the system, so it must already be found before a frame has
    // run.
    Tween::LocalMoveX(o->transform(), 1, 0.5f);
    ASSERT_NE(fresh.GetSystem<TweenSystem>(), nullptr);
    fresh.RunSeconds(0.5);
    EXPECT_EQ(o->transform().localPosition().x, 1);
}

}  // namespace
