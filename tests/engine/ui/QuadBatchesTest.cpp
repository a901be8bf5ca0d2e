// Quads move into an earlier run of their texture and clip only past quads they do
// not overlap, so draw calls drop and every overlap keeps its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/QuadBatches.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

namespace {
// A 10 x 10 quad at column `x` (pixels), textured `texture`; colour red tags it.
ScreenQuad Tagged(float x, TextureId texture, int tag, Vec4 clip = {0, 0, -1, -1}) {
    ScreenQuad q;
    q.corner[0] = {x, 0}, q.corner[1] = {x + 10, 0}, q.corner[2] = {x + 10, 10}, q.corner[3] = {x, 10};
    q.texture = texture;
    q.color.r = float(tag);
    q.clip = clip;
    return q;
}
std::string Order(const std::vector<ScreenQuad>& quads) {
    std::string s;
    for (auto& q : quads) s += char('0' + int(q.color.r));
    return s;
}
}  // namespace

TEST(QuadBatches, MergesRunsOnlyPastQuadsThatDoNotOverlap) {
    const Vec4 clip{0, 0, 500, 500};
    struct Case {
        const char* what;
        std::vector<ScreenQuad> quads;
        const char* order;
        int drawCalls;
    } cases[] = {
        {"tiles apart: atlas, icon, atlas, icon -> two runs",
         {Tagged(0, 1, 0), Tagged(0, 2, 1), Tagged(100, 1, 2), Tagged(100, 2, 3)}, "0213", 2},
        {"a label over its icon stays above it",
         {Tagged(0, 1, 0), Tagged(0, 2, 1), Tagged(2, 1, 2)}, "012", 3},
        {"quads that only touch keep their order",
         {Tagged(0, 1, 0), Tagged(10, 2, 1), Tagged(20, 1, 2)}, "012", 3},
        {"a quad moves back past every run it is clear of",
         {Tagged(0, 1, 0), Tagged(100, 2, 1), Tagged(200, 3, 2), Tagged(300, 1, 3)}, "0312", 3},
        {"the first run it overlaps stops it, whatever matches before",
         {Tagged(0, 1, 0), Tagged(100, 2, 1), Tagged(200, 3, 2), Tagged(100, 1, 3)}, "0123", 4},
        {"a different clip is a different run",
         {Tagged(0, 1, 0), Tagged(100, 2, 1), Tagged(200, 1, 2, clip)}, "012", 3},
        {"one texture keeps the hierarchy's order",
         {Tagged(0, 1, 0), Tagged(5, 1, 1), Tagged(2, 1, 2)}, "012", 1},
    };
    QuadBatches batches;
    for (auto& c : cases) {
        std::vector<ScreenQuad> quads = c.quads;
        batches.Sort(quads);
        EXPECT_EQ(Order(quads), c.order) << c.what;
        EXPECT_EQ(UiSystem::CountDrawCalls(quads), c.drawCalls) << c.what;
    }
}

}  // namespace engine::testing
