/*
 * Fixes the order of work within one frame. A system and a component both write to the shared
 * journal from their frame hooks, and the test compares what a single StepFrame leaves there, so a
 * stage that moves, repeats or goes missing fails it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoreTestSupport.h"

using namespace engine;
using coretest::Journal;

namespace {

// Notes each frame hook of a system in the journal.
class HookRecorder final : public System {
public:
    std::string_view Name() const override { return "recorder"; }
    void BeginFrame() override { Journal().push_back("BeginFrame"); }
    void FixedStep(float) override { Journal().push_back("FixedStep"); }
    void Animate() override { Journal().push_back("Animate"); }
    void RouteUiEvents() override { Journal().push_back("RouteUiEvents"); }
    void Render() override { Journal().push_back("Render"); }
    void EndFrame() override { Journal().push_back("EndFrame"); }
};

// Its two callbacks land between the system's hooks, which shows where game code runs in the
// frame.
class FrameRecorder final : public Component {
public:
    void Update() override { Journal().push_back("Update"); }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }
};

TEST(FrameOrder, UiEventsFollowAnimationAndPrecedeLateUpdate) {
    Runtime rt;
    rt.AddSystem(std::make_unique<HookRecorder>());
    CreateObject("Recorder")->AddComponent<FrameRecorder>();
    // The step equals the default virtual frame of 1/60 s, so FixedStep appears exactly once.
    rt.clock.fixedDeltaTime = 1.0f / 60;  // one physics step a frame
    rt.StepFrame();  // the system joins and the component starts
    // Only the second frame is judged; the first also does the joining and starting.
    Journal().clear();
    rt.StepFrame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"BeginFrame", "FixedStep", "Update", "Animate", "RouteUiEvents",
                                                   "LateUpdate", "Render", "EndFrame"}));
}

}  // namespace
