// The screenshot sharer's picture on the real GL backend (SDL's offscreen driver): what
// the main camera sees, without the UI drawn over it on the screen.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/Share.h"

// Mesa's software driver keeps a few allocations to the end of the process, and the
// sanitizer runtime misreads its threads' dynamic TLS at exit (google/sanitizers#1322).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace framework::testing {
namespace {

using engine::Color;
using engine::Vec2;

bool HasPixelNear(const engine::ScreenImage& image, Color want) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Color c = image.Pixel(x, y);
            if (std::abs(c.r - want.r) < 0.1f && std::abs(c.g - want.g) < 0.1f && std::abs(c.b - want.b) < 0.1f)
                return true;
        }
    return false;
}

TEST(ScreenshotSharerOnGl, CapturesTheMainCameraWithoutTheUi) {
    engine::Log::SetEcho(false);
    std::string error;
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    // Kept open to the end of the process: closing it unloads the driver, whose own
    // small leaks would then read as ours.
    static engine::Window* window = engine::Window::Create(options, &error).release();
    ASSERT_NE(window, nullptr) << error;

    const Color sky = engine::Colors::Green, panel = Color(1, 0, 1, 1);
    {
        engine::Runtime rt;
        engine::UiSystem::Install();
        rt.AddSystem(std::make_unique<engine::RenderSystem>(engine::MakeGlBackend(*window)));
        window->ReportScreenSize();

        auto* cameraObject = engine::CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->backgroundColor = sky;

        // A header across the top and a panel in the middle, on a screen canvas.
        auto* canvas = engine::CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        for (auto [name, anchor, size] : {std::tuple{"Header", Vec2(0.5f, 1), Vec2(1080, 300)},
                                          std::tuple{"Panel", Vec2(0.5f, 0.5f), Vec2(800, 800)}}) {
            auto* o = engine::CreateObject(name, &canvas->transform());
            engine::EnsureRectTransform(*o).Place(anchor, size);
            o->AddComponent<engine::Image>()->color = panel;
        }

        engine::CreateObject("PremiumFeaturesManager")->AddComponent<PremiumFeaturesManager>();
        auto* sharer = engine::CreateObject("ScreenshotSharer")->AddComponent<ScreenshotSharer>();
        rt.StepFrame();
        ASSERT_TRUE(sharer->OnPlayerDied());
        auto screen = engine::ScreenCapture::CaptureImage();
        rt.StepFrame();  // the frame of the death: drawn, then captured
        rt.StepFrame();  // the sharer takes the finished picture
        ASSERT_TRUE(screen->ready);
        EXPECT_TRUE(HasPixelNear(*screen, panel)) << "the screen shows the panels";

        ASSERT_NE(sharer->CapturedScreenshot, nullptr);
        const engine::ScreenImage& picture = *sharer->CapturedScreenshot;
        EXPECT_EQ(picture.width, engine::Screen::width());
        EXPECT_EQ(picture.height, engine::Screen::height());
        EXPECT_FALSE(HasPixelNear(picture, panel)) << "the picture has no UI on it";
        EXPECT_TRUE(HasPixelNear(picture, sky));
        for (Vec2 p : {Vec2(0.5f, 0.5f), Vec2(0.5f, 0.97f), Vec2(0.02f, 0.02f)})
            EXPECT_EQ(picture.Pixel(int(p.x * picture.width), int(p.y * picture.height)), sky)
                << "at " << p.x << ", " << p.y;
    }
    engine::Screen::SetSize(1080, 1920);  // the headless size the other tests expect
}

}  // namespace
}  // namespace framework::testing
