// Every launcher and game scene draws each frame in at most eight draw calls (the
// null backend counts them as the GL one would), on the screens a player reaches:
// each scene is played headless by the seeded monkey, whose taps, holds, drags,
// swipes and backs open panels, start and lose games, and follow buttons into other
// scenes, whose frames count too.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "engine/app/Harness.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Monkey.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr int kMaxDrawCalls = 8;

std::vector<std::string> PlayableScenes() {
    engine::SceneCatalogue catalogue;
    funfair::RegisterAllScenes(catalogue);
    std::vector<std::string> names;
    for (const engine::SceneInfo* scene : catalogue.All())
        if (!scene->name.starts_with("demo-") && !scene->name.starts_with("bench-")) names.push_back(scene->name);
    return names;
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, DrawsEachFrameInAtMostEightDrawCalls) {
    for (uint64_t seed : {3u, 11u}) {
        engine::testing::Harness app(funfair::RegisterAllScenes, seed);
        ASSERT_TRUE(app.Load(GetParam()));
        auto* render = app.runtime().GetSystem<engine::RenderSystem>();
        ASSERT_NE(render, nullptr);
        engine::Monkey monkey(seed);
        int worst = 0;
        std::string where;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            monkey.Update(app.runtime().clock.realTime, app.input());
            app.RunFrames(1);
            if (render->stats().drawCalls > worst) {
                worst = render->stats().drawCalls;
                where = engine::SceneManager::ActiveSceneName() + ", frame " + std::to_string(frame);
            }
        }
        EXPECT_LE(worst, kMaxDrawCalls) << "seed " << seed << ": " << where;
    }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScene, ::testing::ValuesIn(PlayableScenes()), TestName);

}  // namespace
