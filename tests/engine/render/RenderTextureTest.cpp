// Render textures, headless: what the null backend records of cameras with targets.
#include "engine/render/RenderTexture.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

// Renders frames with an on-screen and an off-screen camera and reads back the passes, draws and
// statistics the null backend recorded. Layers and culling masks decide which camera sees the
// single cube, so the pass of its draw tells which camera drew it. Taking the target away and
// stepping again shows the same camera returning to the screen. The second test follows a render
// texture's own texture id through resizing and destruction.
TEST(RenderTexture, TargetCamerasDrawFirstIntoTheirTextureWithARelativeViewport) {
    rendertest::Headless h;
    Camera* screen = rendertest::MakeCamera({0, 0, -10});
    screen->depth = -5;  // lower than the target camera's, yet drawn after it
    screen->cullingMask = ~(1u << 3);
    Camera* offscreen = rendertest::MakeCamera({0, 0, -10}, true, {0, 0, 0}, "Offscreen");
    auto target = MakeRenderTexture(200, 100);
    offscreen->targetTexture = target;
    // The right half of a 200 x 100 texture: x starts at 100 and the size is 100 x 100, hence an
    // aspect of 1.
    offscreen->rect = {0.5f, 0, 0.5f, 1};
    offscreen->cullingMask = 1u << 3;
    auto* cube = CreateObject("Cube");
    cube->layer = 3;
    cube->AddComponent<MeshRenderer>(Meshes::Box(), MakeMaterial("Unlit", Colors::Red, ShaderKind::Unlit));

    EXPECT_EQ(offscreen->pixelRect(), Vec4(100, 0, 100, 100)) << "rect relative to the texture";
    EXPECT_FLOAT_EQ(offscreen->aspect(), 1);
    h.rt.StepFrame();
    // One reference serves both frames. The records start over each frame, as the second check
    // again finds three passes rather than six.
    const NullBackend& null = h.null();
    // The target camera's pass, the screen's clear, the screen camera's pass.
    ASSERT_EQ(null.passes.size(), 3u);
    EXPECT_EQ(null.passes[0].target, target->texture());
    EXPECT_EQ(null.passes[0].viewport, glm::ivec4(100, 0, 100, 100));
    EXPECT_EQ(null.passes[1].target, 0u);
    EXPECT_EQ(null.passes[2].target, 0u);
    EXPECT_EQ(null.passes[2].viewport, glm::ivec4(0, 0, Screen::width(), Screen::height()));
    ASSERT_EQ(null.draws.size(), 1u) << "the cube, in the texture only";
    EXPECT_EQ(null.draws[0].pass, 0);
    EXPECT_EQ(h.render->stats().cameras, 2);
    EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->isVisible()) << "seen by the target camera";

    // Without its target the camera draws on the screen again, in depth order.
    offscreen->targetTexture = nullptr;
    // With an empty mask the screen camera draws nothing, so the one draw checked below can only
    // come from the other camera.
    screen->cullingMask = 0;
    h.rt.StepFrame();
    ASSERT_EQ(null.passes.size(), 3u);
    for (const PassInfo& p : null.passes) EXPECT_EQ(p.target, 0u);
    EXPECT_EQ(null.draws[0].pass, 2) << "after the lower-depth screen camera";
}

TEST(RenderTexture, OwnsItsColourTextureAndResizes) {
    // Declared outside the block so that the texture can still be asked for after its owner is
    // gone.
    TextureId id;
    {
        RenderTexture target(64, 32);
        id = target.texture();
        ASSERT_NE(id, 0u);
        EXPECT_EQ(TextureSize(id), glm::ivec2(64, 32));
        // The size is then read through the id taken earlier, so a resize must keep the id. Zero
        // rises to 1 and 20000 falls to 16384.
        target.Resize(0, 20000);
        EXPECT_EQ(TextureSize(id), glm::ivec2(1, 16384)) << "sizes clamp";
        Log::SetEcho(false);
        Log::Clear();
        uint8_t pixel[4] = {};
        UpdateTexture(id, 1, 1, pixel);
        EXPECT_TRUE(Log::Contains(fmt::format("UpdateTexture: texture {} is a render texture; cameras draw it", id)));
    }
    EXPECT_EQ(TextureSize(id), glm::ivec2(0)) << "destroyed with its render texture";
}
