// The share button's picture on the real GL backend (SDL's offscreen driver): the real
// scene, lost, then shared; "gameshot.png" in the data folder is a PNG of what the main
// camera saw, the ship shown and the UI left out.
#include <gtest/gtest.h>

// The decoder is only needed here, to read the picture back.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "games/spaceorbit/Art.h"
#include "games/spaceorbit/GameController.h"
#include "games/spaceorbit/Scene.h"
#include "games/spaceorbit/SharingSystem.h"

// Mesa's software driver keeps a few allocations to the end of the process, and the
// sanitizer runtime misreads its threads' dynamic TLS at exit (google/sanitizers#1322).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace games::spaceorbit {
namespace {

using engine::Color;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // rows from the top, as in the file
    Color Pixel(int x, int yFromTop) const {
        const unsigned char* p = &rgb[size_t(yFromTop * width + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    bool HasPixelNear(Color want) const {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Color c = Pixel(x, y);
                if (std::abs(c.r - want.r) < 0.06f && std::abs(c.g - want.g) < 0.06f && std::abs(c.b - want.b) < 0.06f)
                    return true;
            }
        return false;
    }
};

bool ReadPng(const std::string& path, Picture& out) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &channels, 3);
    if (!data) return false;
    out.rgb.assign(data, data + size_t(out.width) * size_t(out.height) * 3);
    stbi_image_free(data);
    return true;
}

TEST(SpaceOrbitShareOnGl, GameshotIsAPngOfTheMainCameraWithTheShipAndWithoutTheUi) {
    engine::Log::SetEcho(false);
    std::string error;
    engine::WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    // Kept open to the end of the process: closing it unloads the driver, whose own
    // small leaks would then read as ours.
    static engine::Window* window = engine::Window::Create(options, &error).release();
    ASSERT_NE(window, nullptr) << error;

    auto dataDir = std::filesystem::temp_directory_path() / "funfair_spaceorbit_gl";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Prefs::Open((dataDir / "prefs.db").string());
    engine::Application::SetPersistentDataPath(dataDir.string());
    {
        engine::Runtime rt;
        auto* input = static_cast<engine::InputSystem*>(&rt.AddSystem(std::make_unique<engine::InputSystem>()));
        rt.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioBackend::Null));
        engine::Physics3DSystem::Get();
        engine::UiSystem::Install();
        rt.AddSystem(std::make_unique<engine::RenderSystem>(engine::MakeGlBackend(*window)));
        window->ReportScreenSize();
        RegisterScenes(rt.Scenes());
        ASSERT_TRUE(rt.LoadSceneNow(kSceneName));
        rt.RunSeconds(0.7);

        // Lost: the panel comes up 0.75 s later.
        GameController::isGameOver = GameController::isGameFinished = true;
        rt.RunSeconds(0.8);
        engine::SceneObject* share = engine::SceneObject::Find(kShareButtonName);
        ASSERT_TRUE(share && share->activeInHierarchy());
        engine::Vec2 at(engine::Camera::main()->WorldToScreenPoint(share->transform().position()));
        input->PushTouchDown(0, at);
        input->PushTouchUp(0);
        // The screen of the frame of the picture, UI included.
        auto screen = engine::ScreenCapture::CaptureImage();
        rt.RunSeconds(1.7);
        ASSERT_TRUE(screen->ready);

        std::string path = SharingSystem::ScreenshotPath();
        EXPECT_EQ(path, (dataDir / "gameshot.png").string());
        EXPECT_TRUE(engine::Log::Contains("File exist : True"));
        EXPECT_TRUE(engine::Log::Contains("share: ACTION_SEND image/* subject \"Rezir Odavu!\" title \"Rezir Odavu!\" "
                                          "text \"I'm enjoying Rezir Odavu! !!\" stream " + path));
        Picture picture;
        ASSERT_TRUE(ReadPng(path, picture)) << "a PNG that decodes";
        EXPECT_EQ(picture.width, engine::Screen::width());
        EXPECT_EQ(picture.height, engine::Screen::height());
        EXPECT_TRUE(picture.HasPixelNear(colors.cockpit)) << "the ship is in the picture";
        EXPECT_TRUE(picture.HasPixelNear(colors.coinFace)) << "so are the coins";
        // The MENU button's face, left of its label, is on the screen and not in the picture.
        engine::Vec4 menu = engine::SceneObject::Find("MenuButton")->GetComponent<engine::RectTransform>()->ScreenRect();
        int menuX = int(menu.x + 0.1f * menu.z), menuYFromBottom = int(menu.y + 0.5f * menu.w);
        int menuY = picture.height - 1 - menuYFromBottom;
        auto near = [](Color a, Color b) {
            return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
        };
        Color onScreen = screen->Pixel(menuX, menuYFromBottom);
        EXPECT_TRUE(near(onScreen, UiPalette().secondary)) << onScreen.r << " " << onScreen.g << " " << onScreen.b;
        EXPECT_FALSE(near(picture.Pixel(menuX, menuY), UiPalette().secondary)) << "the MENU button is UI";
        EXPECT_FALSE(picture.HasPixelNear(colors.shareButton)) << "the share button hides for the picture";
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    engine::Screen::SetSize(1080, 1920);  // the headless size the other tests expect
}

}  // namespace
}  // namespace games::spaceorbit
