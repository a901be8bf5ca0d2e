// The Lane Dash scene, headless: the real "Dere Rezizidur" scene driven by taps,
// swipes, keys and clicks.
#include <gtest/gtest.h>

#include "engine/app/Harness.h"
#include "engine/core/SceneObject.h"
#include "games/lanedash/LDGGameController.h"
#include "games/lanedash/Scene.h"
#include "shell/Scene.h"

namespace games::lanedash {
namespace {

void RegisterForTest(engine::SceneCatalogue& catalogue) {
    shell::RegisterScenes(catalogue);
    RegisterScenes(catalogue);
}

TEST(LaneDashScene, Opens) {
    engine::testing::Harness harness{RegisterForTest};
    ASSERT_TRUE(harness.Load(kSceneName));
    harness.RunFrames(3);
    EXPECT_NE(engine::FindObjectOfType<LDGGameController>(), nullptr);
}

}  // namespace
}  // namespace games::lanedash
