/*
 * Exercises SetActive and IsActive on handles to scene objects and to components. Recorder
 * components write their callbacks to the shared journal, so a test can tell a flag that really
 * changed from a call that had no effect. Handles that are empty or whose target was destroyed
 * must be accepted, and read as inactive.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Activation.h"

using namespace engine;
using coretest::Journal;
using coretest::Recorder;

namespace {

class ActivationTest : public ::testing::Test {
protected:
    // The journal is static and outlives each test, so lines left by an earlier one must go first.
    void SetUp() override { Journal().clear(); }
    Runtime rt;
};

TEST_F(ActivationTest, NullAndDestroyedHandlesAreSkipped) {
    Ref<SceneObject> empty;
    Ref<Recorder> emptyComponent;
    SetActive(empty, true);
    SetActive(emptyComponent, true);
    EXPECT_FALSE(IsActive(empty));
    EXPECT_FALSE(IsActive(emptyComponent));

    SceneObject* panel = CreateObject("Panel");
    // Taken while the object lives, so after DestroyNow these handles are stale, unlike the empty
    // ones above.
    Ref<SceneObject> gone = panel;
    Ref<Recorder> goneComponent = panel->AddComponent<Recorder>();
    DestroyNow(panel);
    SetActive(gone, true);
    SetActive(goneComponent, false);
    EXPECT_FALSE(IsActive(gone));
    EXPECT_FALSE(IsActive(goneComponent));
}

TEST_F(ActivationTest, SettingTheSameFlagRunsNoEnableOrDisable) {
    SceneObject* panel = CreateObject("Panel");
    Ref<Recorder> recorder = panel->AddComponent<Recorder>();
    Ref<SceneObject> handle = panel;
    // Drops the lines journalled while the component was being added.
    Journal().clear();

    SetActive(handle, true);
    EXPECT_TRUE(Journal().empty()) << "already active";
    SetActive(recorder, false);
    // The recorder is already disabled, so deactivating its object adds no second OnDisable.
    SetActive(handle, false);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Panel.OnDisable"});
    // Enabling under an inactive object journals nothing yet; OnEnable comes with the next line.
    SetActive(recorder, true);
    SetActive(handle, true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Panel.OnDisable", "Panel.OnEnable"}));
}

TEST_F(ActivationTest, IsActiveCountsTheAncestors) {
    SceneObject* menu = CreateObject("Menu");
    SceneObject* button = CreateObject("Button", &menu->transform());
    Ref<Recorder> recorder = button->AddComponent<Recorder>();
    Ref<SceneObject> buttonHandle = button;

    SetActive(Ref<SceneObject>(menu), false);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(IsActive(buttonHandle)) << "its parent is inactive";
    EXPECT_FALSE(IsActive(recorder));
    SetActive(Ref<SceneObject>(menu), true);
    EXPECT_TRUE(IsActive(buttonHandle));
    EXPECT_TRUE(IsActive(recorder));
}

}  // namespace
