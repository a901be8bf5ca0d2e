/*
 * Checks how real time becomes frame time and physics steps. A component notes what Time reports
 * inside its own callbacks, and the tests set a scale or a cap, run frames and compare the notes.
 * Time settings are changed after the Runtime is made, and each test has its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Reads the same DeltaTime in both callbacks: during FixedUpdate it gives the fixed step, during
// Update the scaled time of the frame.
class StepCounter : public Component {
public:
    int fixedSteps = 0;
    float fixedDelta = 0, frameDelta = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
    }
    void Update() override { frameDelta = Time::DeltaTime(); }
};
}  // namespace

// The cap comes before the scale: 2 s of real time becomes 1/3 s. The unscaled delta is capped as
// well, but it ignores the scale, so it stays at 1/60 s even when the scale is 0.
TEST(Time, FrameTimeIsCappedAndScaled) {
    struct Case { double real; float scale; float delta; } cases[] = {
        {1.0 / 60, 1, 1.0f / 60}, {1.0 / 60, 0.5f, 0.5f / 60}, {2.0, 1, 1.0f / 3}, {1.0 / 60, 0, 0},
    };
    for (auto c : cases) {
        Runtime rt;
        auto* s = CreateObject("S")->AddComponent<StepCounter>();
        Time::SetTimeScale(c.scale);
        rt.Frame(c.real);
        EXPECT_FLOAT_EQ(s->frameDelta, c.delta) << c.real << " x " << c.scale;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), float(std::min(c.real, 1.0 / 3)));
    }
}

TEST(Time, FixedStepsFollowScaledTimeWithACap) {
    Runtime rt;
    auto* s = CreateObject("S")->AddComponent<StepCounter>();
    rt.StepFrame();  // starts the component
    int before = s->fixedSteps;
    rt.RunSeconds(1.0);
    EXPECT_EQ(s->fixedSteps - before, 50) << "0.02 s steps over one second";
    EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f);
    Time::SetTimeScale(0);
    before = s->fixedSteps;
    rt.RunSeconds(1.0);
    EXPECT_EQ(s->fixedSteps, before);
    Time::SetTimeScale(100);  // a slow-motion bug's opposite: must not spiral
    before = s->fixedSteps;
    rt.StepFrame();
    // At scale 100 a frame of 1/60 s is worth about 1.67 s, or some 83 steps of 0.02 s, so the cap
    // decides the number.
    EXPECT_EQ(s->fixedSteps - before, rt.maxFixedStepsPerFrame);
}

TEST(Time, TheCapOnFixedStepsPerFrameCanBeChanged) {
    Runtime rt;
    auto* s = CreateObject("S")->AddComponent<StepCounter>();
    rt.StepFrame();
    EXPECT_EQ(Time::MaximumFixedStepsPerFrame(), 8);
    // A cap of 0 still gives one step, so physics cannot be switched off this way. Each cap is
    // well below the 83 or so steps that the frame asks for, so the count equals the cap in force.
    struct Case {
        int cap, expected;
    } cases[] = {{2, 2}, {1, 1}, {0, 1}, {20, 20}};
    for (const Case& c : cases) {
        Time::SetMaximumFixedStepsPerFrame(c.cap);
        Time::SetTimeScale(100);
        int before = s->fixedSteps;
        rt.StepFrame();
        EXPECT_EQ(s->fixedSteps - before, c.expected) << "cap " << c.cap;
        // The dropped time is not carried over: at scale 0 nothing is left to run.
        Time::SetTimeScale(0);
        before = s->fixedSteps;
        rt.StepFrame();
        EXPECT_EQ(s->fixedSteps, before) << "cap " << c.cap;
    }
}
