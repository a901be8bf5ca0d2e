// Animators and clip players on the virtual clock (60 frames of 1/60 s a second).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Colorable.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Records the animation events it receives, by name.
class Recorder final : public Component {
public:
    std::vector<std::string> calls;
    // The names pushed here are the strings the tests compare against, so they must match the
    // entries in Methods().
    void Shut() { calls.push_back("Shut"); }
    void Opened() { calls.push_back("Opened"); }
    void Closing() { calls.push_back("Closing"); }
    void Mark(int n) { calls.push_back("Mark" + std::to_string(n)); }
    // The name is recorded before the object is destroyed, because `calls` belongs to a component
    // of that same object and must not be touched afterwards.
    void Vanish() {
        calls.push_back("Vanish");
        DestroyNow(&sceneObject());
    }
    int Count(const std::string& name) const { return int(std::count(calls.begin(), calls.end(), name)); }
    // Clip events name their method by string, and this table is how a string reaches a member
    // function. One static table serves every Recorder, since member pointers are not tied to an
    // instance. A method left out of it cannot be reached by an event.
    const MethodTable* Methods() const override {
        static const MethodTable table{{{"Shut", &Recorder::Shut},
                                        {"Opened", &Recorder::Opened},
                                        {"Closing", &Recorder::Closing},
                                        {"Mark", &Recorder::Mark},
                                        {"Vanish", &Recorder::Vanish}}};
        return &table;
    }
};

// Gives the alpha and tint tracks something to write to. It starts white, so its alpha is 1 until
// a clip changes it; a test that reads 0 has therefore seen the clip's first key applied.
class Tint final : public Component, public Colorable {
public:
    Color color = Colors::White;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Each test gets its own runtime with an AnimSystem in it, which is what moves animators and clip
// players on as frames run. The log is emptied first because several tests check for messages or
// count them, and lines left by an earlier test would spoil the result.
class AnimTest : public ::testing::Test {
protected:
    AnimTest() {
        Log::SetEcho(false);
        Log::Clear();
        rt.AddSystem(std::make_unique<AnimSystem>());
    }
    Runtime rt;
};

// The pipe of a tapping game: idles, shuts on the trigger "Shut", opens again.
std::shared_ptr<AnimatorController> PipeController() {
    auto idle = AnimationClip::Create("Idle", 1, true);
    // A single key holds the scale at 1 for the whole idle loop, so the object is back at full
    // size whenever this state is active.
    idle->Scale("", 0, 1);
    auto shut = AnimationClip::Create("Shut", 0.25f);
    shut->Scale("", 0, {1, 1, 1}).Scale("", 0.1f, {1, 0.2f, 1}).Scale("", 0.25f, {1, 1, 1});
    shut->Event(0, "Closing").Event(0.1f, "Shut").Event(0.25f, "Opened");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", idle).AddState("Shut", shut);
    // The way in needs the trigger, while the way back needs only time: exit time 1 is one whole
    // pass of the clip, here 0.25 s or 15 frames.
    c->AddTransition("Idle", "Shut").When("Shut");
    c->AddTransition("Shut", "Idle").AfterExitTime(1);
    return c;
}

// The keys are 0 at 0.5 s and 10 at 1.5 s, so 0.75 s lies a quarter of the way between them.
// Linear gives 10 * 0.25 = 2.5; smooth gives 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625; constant
// keeps the earlier key's 0.
TEST(AnimationTrack, InterpolatesEachWayAndHoldsOutsideItsKeys) {
    struct Case { Interpolation how; float atQuarter; } cases[] = {
        {Interpolation::Linear, 2.5f}, {Interpolation::Smooth, 1.5625f}, {Interpolation::Constant, 0}};
    for (auto [how, atQuarter] : cases) {
        auto clip = AnimationClip::Create("c", 2);
        // The mode passed with the first key shapes the stretch up to the second, which is why
        // only that key needs one.
        clip->Key("", AnimProperty::PositionX, 0.5f, 0, how).Key("", AnimProperty::PositionX, 1.5f, 10);
        const AnimationTrack& t = clip->tracks().at(0);
        EXPECT_EQ(t.Evaluate(0), 0) << int(how);
        EXPECT_NEAR(t.Evaluate(0.75f), atQuarter, 1e-4f) << int(how);
        EXPECT_EQ(t.Evaluate(1.5f), 10) << int(how);
        EXPECT_EQ(t.Evaluate(2), 10) << int(how);
    }
}

TEST_F(AnimTest, TriggerMovesThroughStatesAndEachEventFiresOnceAtItsTime) {
    SceneObject* pipe = CreateObject("Pipe");
    auto* rec = pipe->AddComponent<Recorder>();
    auto* anim = pipe->AddComponent<Animator>();
    anim->SetController(PipeController());
    rt.RunFrames(10);
    EXPECT_TRUE(anim->IsInState("Idle"));
    // The idle clip carries no events, so ten frames of it must leave the recorder empty.
    EXPECT_TRUE(rec->calls.empty());

    anim->SetTrigger("Shut");
    // This frame both enters the state and advances the clip by 1/60 s. The five frames after it
    // therefore make six, which is 0.1 s, and nine more make fifteen, which is the full 0.25 s.
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Shut"));
    EXPECT_EQ(rec->calls, std::vector<std::string>{"Closing"}) << "the event at time 0 fires on entry";
    rt.RunFrames(5);  // 0.1 s into the clip
    EXPECT_EQ(rec->Count("Shut"), 1);
    EXPECT_NEAR(pipe->transform().localScale().y, 0.2f, 1e-4f);
    rt.RunFrames(9);  // 0.25 s: the end
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Closing", "Shut", "Opened"}));
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Idle")) << "back by exit time";
    // Two more seconds in Idle show that the trigger was used up by its transition; if it were
    // still set, the pipe would shut again and add more calls.
    rt.RunSeconds(2);
    EXPECT_EQ(rec->calls.size(), 3u);
    EXPECT_EQ(pipe->transform().localScale(), Vec3(1));

    // A trigger set while shutting waits, then shuts again once back in Idle.
    anim->SetTrigger("Shut");
    rt.StepFrame();
    anim->SetTrigger("Shut");
    // One second is enough for both passes of 0.25 s. The count goes from 1 to 3: one for the
    // trigger that was used at once and one for the trigger that waited.
    rt.RunSeconds(1);
    EXPECT_EQ(rec->Count("Shut"), 3);
    // A trigger reset before it is used fires nothing.
    anim->SetTrigger("Shut");
    anim->ResetTrigger("Shut");
    rt.RunSeconds(1);
    EXPECT_EQ(rec->Count("Shut"), 3);
}

// One frame of 0.3 s is longer than the whole 0.25 s clip, so all four events fall inside it. They
// must come out in time order, including the one placed exactly at the clip's end.
TEST_F(AnimTest, AFrameThatSkipsSeveralEventsFiresEachOnceInOrder) {
    auto clip = AnimationClip::Create("Burst", 0.25f);
    clip->Event(0.05f, "Mark", 1).Event(0.1f, "Mark", 2).Event(0.2f, "Mark", 3).Event(0.25f, "Mark", 4);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Burst", clip);
    SceneObject* o = CreateObject("O");
    auto* rec = o->AddComponent<Recorder>();
    // The only state has no transitions and its clip does not loop, so the further second that
    // follows runs with the clip already finished.
    o->AddComponent<Animator>()->SetController(c);
    rt.Frame(0.3);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Mark1", "Mark2", "Mark3", "Mark4"}));
    rt.RunSeconds(1);
    EXPECT_EQ(rec->calls.size(), 4u) << "a finished clip fires nothing more";
}

TEST_F(AnimTest, ALoopingClipFiresItsEventsOncePerPass) {
    auto clip = AnimationClip::Create("Spin", 0.5f, true);
    clip->Event(0, "Mark", 0).Event(0.25f, "Mark", 1);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Spin", clip);
    SceneObject* o = CreateObject("O");
    auto* rec = o->AddComponent<Recorder>();
    auto* anim = o->AddComponent<Animator>();
    anim->SetController(c);
    rt.RunSeconds(1.25);
    EXPECT_EQ(rec->Count("Mark0"), 3);  // at 0, 0.5, 1.0
    EXPECT_EQ(rec->Count("Mark1"), 3);  // at 0.25, 0.75, 1.25
    // Normalized time keeps counting passes instead of wrapping at 1: 1.25 s / 0.5 s = 2.5.
    EXPECT_NEAR(anim->normalizedTime(), 2.5f, 1e-3f);
}

TEST_F(AnimTest, BoolIntAndFloatConditionsAndAnyStateTransitions) {
    auto still = AnimationClip::Create("Still", 1, true);
    auto c = std::make_shared<AnimatorController>();
    // The second argument is the parameter's starting value, which a new animator reports before
    // anything sets it.
    c->AddBool("running").AddInt("lives", 3).AddFloat("damage");
    c->AddState("Idle", still).AddState("Run", still).AddState("Dead", still).AddState("Hit", AnimationClip::Create("Hit", 0.1f));
    c->AddTransition("Idle", "Run").When("running");
    c->AddTransition("Run", "Idle").WhenNot("running");
    c->AddTransition("Run", "Dead").When("lives", ConditionMode::Less, 1);
    // The any-state rule also applies while Hit itself is playing. Without the ban on moving to
    // itself, damage above 0.5 could start Hit over again while it is still running.
    c->AddAnyStateTransition("Hit").When("damage", ConditionMode::Greater, 0.5f).CanTransitionToSelf(false);
    c->AddTransition("Hit", "Run").AfterExitTime();
    SceneObject* o = CreateObject("Runner");
    auto* anim = o->AddComponent<Animator>();
    anim->SetController(c);
    EXPECT_EQ(anim->GetInteger("lives"), 3);

    anim->SetBool("running", true);
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Run"));
    anim->SetFloat("damage", 0.75f);
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Hit"));
    // Damage must drop before Hit ends, or the any-state transition would take the runner from Run
    // straight back to Hit. The 0.2 s that follow cover the 0.1 s clip and the return to Run.
    anim->SetFloat("damage", 0);
    rt.RunSeconds(0.2);
    EXPECT_TRUE(anim->IsInState("Run"));
    anim->SetInteger("lives", 0);
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Dead"));
    // The transition that reacts to this belongs to Run, so it does nothing in Dead. The any-state
    // transition stays quiet too, because damage is still 0.
    anim->SetBool("running", false);
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Dead")) << "Dead has no way out";

    // A wrong name and a wrong type are each reported in the log with the object's name, and
    // neither stops the test.
    anim->SetTrigger("Jump");
    anim->SetInteger("running", 2);
    EXPECT_TRUE(Log::Contains("animator on Runner: SetTrigger Jump: no such parameter"));
    EXPECT_TRUE(Log::Contains("animator on Runner: SetInteger running: it is a bool"));
}

TEST_F(AnimTest, PlayByNameSpeedEnableAndReset) {
    SceneObject* pipe = CreateObject("Pipe");
    auto* rec = pipe->AddComponent<Recorder>();
    auto* anim = pipe->AddComponent<Animator>();
    anim->SetController(PipeController());
    // The second argument is a normalized starting point: 0.5 of 0.25 s is 0.125 s, past the
    // events at 0 and 0.1. One frame then adds (1/60) / 0.25, about 0.067.
    anim->Play("Shut", 0.5f);
    rt.StepFrame();
    EXPECT_TRUE(anim->IsInState("Shut"));
    EXPECT_NEAR(anim->normalizedTime(), 0.5f + 1.0f / 60 / 0.25f, 1e-4f);
    EXPECT_EQ(rec->Count("Closing"), 0) << "events before the starting point do not fire";
    anim->speed = 0;
    rt.RunSeconds(1);
    EXPECT_TRUE(anim->IsInState("Shut")) << "speed 0 freezes";
    // Speed goes back to 1 before the animator is disabled, so that only the disabling can be what
    // holds it still.
    anim->speed = 1;
    anim->SetEnabled(false);
    rt.RunSeconds(1);
    EXPECT_TRUE(anim->IsInState("Shut")) << "a disabled animator does not advance";
    EXPECT_EQ(rec->Count("Opened"), 0);
    // No frame runs between this call and the check, so enabling must itself restore the default
    // state.
    anim->SetEnabled(true);
    EXPECT_TRUE(anim->IsInState("Idle")) << "enabled again: back to the default state";
    anim->Play("Nowhere");
    EXPECT_TRUE(Log::Contains("animator on Pipe: Play Nowhere: no such state"));
}

// Both objects share one controller and clip; only the update mode, set per animator, differs.
// After 0.25 s of real time the pause panel's alpha is 0.25 / 0.5 = 0.5.
TEST_F(AnimTest, RealTimeClipsPlayOnAtTimeScaleZero) {
    auto fadeIn = AnimationClip::Create("PanelIn", 0.5f);
    fadeIn->Alpha("", 0, 0).Alpha("", 0.5f, 1).Event(0.5f, "Opened");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("In", fadeIn);
    SceneObject* pausePanel = CreateObject("Pause");
    auto* tint = pausePanel->AddComponent<Tint>();
    auto* rec = pausePanel->AddComponent<Recorder>();
    auto* real = pausePanel->AddComponent<Animator>();
    real->updateMode = AnimatorUpdateMode::UnscaledTime;
    real->SetController(c);
    SceneObject* world = CreateObject("World");
    auto* worldTint = world->AddComponent<Tint>();
    auto* game = world->AddComponent<Animator>();
    game->SetController(c);

    Time::SetTimeScale(0);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
    // The tint began with alpha 1, so exactly 0 means the clip's first pose was applied and then
    // did not move on.
    EXPECT_EQ(worldTint->color.a, 0) << "game time stands still";
    rt.RunSeconds(0.25);
    EXPECT_EQ(tint->color.a, 1);
    EXPECT_EQ(rec->Count("Opened"), 1);
    EXPECT_EQ(game->stateTime(), 0);
}

TEST_F(AnimTest, NegativeSpeedPlaysBackwardsFromTheEnd) {
    auto slide = AnimationClip::Create("Slide", 1);
    slide->Position("", 0, {0, 0, 0}).Position("", 1, {10, 0, 0}).Event(0, "Mark", 0).Event(1, "Mark", 1);

    // The clip player.
    SceneObject* a = CreateObject("A");
    auto* recA = a->AddComponent<Recorder>();
    auto* player = a->AddComponent<Animation>();
    // AddClip returns the playing state of the clip, and the speed is set there before Play so
    // that playback begins at the end. After 0.25 s the clip stands at 0.75 s, giving x = 7.5.
    player->AddClip(slide).speed = -1;
    player->Play("Slide");
    rt.RunSeconds(0.25);
    EXPECT_NEAR(a->transform().localPosition().x, 7.5f, 1e-3f);
    EXPECT_EQ(recA->calls, std::vector<std::string>{"Mark1"}) << "the end's event fires first";
    rt.RunSeconds(0.75);
    EXPECT_EQ(a->transform().localPosition().x, 0);
    EXPECT_EQ(recA->calls, (std::vector<std::string>{"Mark1", "Mark0"}));
    EXPECT_FALSE(player->IsPlaying());

    // A state of the animator.
    auto c = std::make_shared<AnimatorController>();
    // The speed here belongs to the controller's state. At -2, a quarter second takes the clip
    // from 1 s back to 0.5 s, giving x = 5.
    c->AddState("Back", slide, -2);
    SceneObject* b = CreateObject("B");
    b->AddComponent<Animator>()->SetController(c);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(b->transform().localPosition().x, 5, 1e-3f);
}

TEST_F(AnimTest, ClipPlayerQueuesLayersAndSamples) {
    auto move = AnimationClip::Create("Move", 0.5f);
    move->Position("", 0, {0, 0, 0}).Position("", 0.5f, {4, 0, 0});
    auto bob = AnimationClip::Create("Bob", 0.5f, true);
    bob->Position("", 0, {0, 2, 0}).Position("", 0.5f, {0, 2, 0});
    auto back = AnimationClip::Create("Back", 0.5f);
    back->Position("", 0, {4, 0, 0}).Position("", 0.5f, {4, 4, 0});
    SceneObject* o = CreateObject("O");
    auto* player = o->AddComponent<Animation>();
    // The default clip is also reachable by its name, as the length check on "Move" shows, without
    // a separate AddClip.
    player->clip = move;
    player->AddClip(back);
    AnimationState& bobState = player->AddClip(bob);
    EXPECT_FLOAT_EQ(player->State("Move")->length(), 0.5f);
    rt.StepFrame();  // starts by itself (playAutomatically)
    EXPECT_TRUE(player->IsPlaying("Move"));
    player->PlayQueued("Back");
    rt.RunSeconds(0.5);
    EXPECT_TRUE(player->IsPlaying("Back")) << "starts when Move is done";
    EXPECT_FALSE(player->IsPlaying("Move"));
    rt.RunSeconds(0.5);
    EXPECT_EQ(o->transform().localPosition(), Vec3(4, 4, 0));

    // A higher layer at half weight shares the pose with the layer below.
    bobState.layer = 1;
    bobState.weight = 0.5f;
    player->Play("Back");
    player->Rewind("Back");
    player->Play("Bob");
    player->State("Back")->SetTime(0.5f);
    // Sample writes the pose at once with no frame run, so the time just set is exactly the one
    // shown.
    player->Sample();
    EXPECT_NEAR(o->transform().localPosition().y, 0.5f * 2 + 0.5f * 4, 1e-4f);
    EXPECT_NEAR(o->transform().localPosition().x, 0.5f * 0 + 0.5f * 4, 1e-4f);

    // Stepped by hand in real time (a clip shown on a pause screen).
    player->Stop();
    player->Play("Move");
    player->State("Move")->SetTime(0.25f);
    player->Sample();
    EXPECT_NEAR(o->transform().localPosition().x, 2, 1e-4f);
    EXPECT_EQ(player->State("Missing"), nullptr);
    EXPECT_FALSE(player->Play("Missing"));
}

// Each clip holds one constant position, so x shows the blend weights directly: halfway through
// the fade, 0.5 * -1 + 0.5 * 1 = 0. Both clips loop, so Left can stop only because the fade has
// ended.
TEST_F(AnimTest, CrossFadeBlendsThenStopsTheOldClip) {
    auto left = AnimationClip::Create("Left", 1, true);
    left->Position("", 0, {-1, 0, 0}).Position("", 1, {-1, 0, 0});
    auto right = AnimationClip::Create("Right", 1, true);
    right->Position("", 0, {1, 0, 0}).Position("", 1, {1, 0, 0});
    SceneObject* o = CreateObject("O");
    auto* player = o->AddComponent<Animation>();
    player->AddClip(left);
    player->AddClip(right);
    player->Play("Left");
    rt.StepFrame();
    player->CrossFade("Right", 0.5f);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(o->transform().localPosition().x, 0, 1e-3f);
    rt.RunSeconds(0.5);
    EXPECT_EQ(o->transform().localPosition().x, 1);
    EXPECT_FALSE(player->IsPlaying("Left"));
}

TEST_F(AnimTest, TracksReachChildrenColoursAndActiveFlags) {
    auto show = AnimationClip::Create("Show", 1);
    // Track paths start from the animator's object and go down by child name; an empty path means
    // the object itself.
    show->Tint("Badge", 0, {1, 0, 0, 0}).Tint("Badge", 1, {1, 0, 0, 1});
    show->Rotation("Badge/Star", 0, {0, 0, 0}).Rotation("Badge/Star", 1, {0, 0, 90});
    // An active flag has nothing to blend, so Spark stays off at 0.25 s and switches on when the
    // key at 0.5 s is reached.
    show->Active("Spark", 0, false).Active("Spark", 0.5f, true);
    show->Scale("Nobody", 0, 2);
    SceneObject* root = CreateObject("Panel");
    SceneObject* badge = CreateObject("Badge", &root->transform());
    auto* tint = badge->AddComponent<Tint>();
    SceneObject* star = CreateObject("Star", &badge->transform());
    SceneObject* spark = CreateObject("Spark", &root->transform());
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Show", show);
    root->AddComponent<Animator>()->SetController(c);
    rt.RunSeconds(0.25);
    EXPECT_NEAR(tint->color.a, 0.25f, 1e-3f);
    EXPECT_EQ(tint->color.r, 1);
    EXPECT_NEAR(star->transform().localEulerAngles().z, 22.5f, 1e-2f);
    EXPECT_FALSE(spark->activeSelf());
    rt.RunSeconds(0.75);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(tint->color.a, 1);
    // The clip goes on for a full second with the path unresolved, yet the message appears once
    // and the other tracks keep working.
    EXPECT_EQ(Log::Count("animation on Panel: no child at path Nobody; its tracks are skipped"), 1);
}

TEST_F(AnimTest, ClonesShareTheControllerButNotTheirState) {
    auto controller = PipeController();
    // The lambda holds its own shared pointer, so the controller lives as long as the prefab's
    // build function does. Triggers and current states are kept in each Animator, which is why
    // setting off one clone leaves the other idle.
    Prefab pipe("Pipe", [controller](SceneObject& root) {
        root.AddComponent<Recorder>();
        root.AddComponent<Animator>()->SetController(controller);
    });
    SceneObject* a = Instantiate(pipe);
    SceneObject* b = Instantiate(pipe);
    a->GetComponent<Animator>()->SetTrigger("Shut");
    rt.RunFrames(3);
    EXPECT_TRUE(a->GetComponent<Animator>()->IsInState("Shut"));
    EXPECT_TRUE(b->GetComponent<Animator>()->IsInState("Idle"));
    EXPECT_EQ(b->GetComponent<Recorder>()->calls.size(), 0u);
    EXPECT_EQ(a->GetComponent<Animator>()->controller(), controller.get());
    EXPECT_EQ(b->GetComponent<Animator>()->controller(), controller.get());
}

TEST_F(AnimTest, AnEventThatDestroysItsObjectEndsTheStepSafely) {
    auto clip = AnimationClip::Create("Pop", 0.25f);
    clip->Event(0.05f, "Vanish").Event(0.1f, "Mark", 1).Event(0.12f, "Missing");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pop", clip);
    SceneObject* o = CreateObject("Bubble");
    // The Ref turns false once the object is destroyed, while the raw pointer `o` would dangle and
    // must not be used after the frame.
    Ref<SceneObject> ref(o);
    o->AddComponent<Recorder>();
    o->AddComponent<Animator>()->SetController(c);
    rt.Frame(0.3);
    EXPECT_FALSE(ref);
    rt.RunSeconds(0.5);
    // The recorder is destroyed with its object and cannot be asked afterwards, so the log stands
    // in for it. Had the step carried on past Vanish, the event at 0.12 s would have left this
    // message.
    EXPECT_FALSE(Log::Contains("animation event Missing in clip Pop on Bubble: no component has that method"));
}

TEST_F(AnimTest, AnEventNoComponentAnswersIsLoggedOnce) {
    auto clip = AnimationClip::Create("Tick", 0.1f, true);
    clip->Event(0.05f, "Missing");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Tick", clip);
    SceneObject* o = CreateObject("Clock");
    o->AddComponent<Animator>()->SetController(c);
    // One second holds about ten passes of the 0.1 s clip, so the unanswered event comes up again
    // and again but is reported only once.
    rt.RunSeconds(1);
    EXPECT_EQ(Log::Count("animation event Missing in clip Tick on Clock: no component has that method"), 1);
}

}  // namespace
