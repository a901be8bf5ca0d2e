// The launcher's pages of tiles draw in few draw calls (the null backend counts
// them as the GL one would): icons share the UI's sprite page, white painted shapes
// the glyph atlas, and quads are ordered into runs.
#include "engine/render/RenderSystem.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using shell_test::ShellTest;

TEST_F(ShellTest, EachLauncherPageDrawsInFewDrawCalls) {
    OpenLauncher();
    auto* render = game.runtime().GetSystem<engine::RenderSystem>();
    ASSERT_NE(render, nullptr);
    shell::menu* m = Launcher();
    engine::SceneObject* pages[] = {m->Menu1.Get(), m->Menu2.Get(), m->Menu3.Get()};
    struct Case { int page; int maxDrawCalls; } cases[] = {{0, 8}, {1, 8}, {2, 8}};
    for (auto [page, maxDrawCalls] : cases) {
        for (int i = 0; i < 3; ++i) pages[i]->SetActive(i == page);
        game.RunFrames(2);
        EXPECT_GT(render->stats().screenQuads, 100) << pages[page]->name << ": a page of tiles is drawn";
        EXPECT_LE(render->stats().drawCalls, maxDrawCalls) << pages[page]->name;
    }
}

}  // namespace
