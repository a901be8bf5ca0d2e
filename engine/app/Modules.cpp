#include "engine/app/Modules.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/anim/AnimSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/Window.h"
#include "engine/services/ServicesSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/ScriptHooks.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace detail {
bool OpenWithDesktop(const std::string& url);
}

bool Modules::Click(const std::string& name) {
    if (UiClickByName(name)) return true;
    LogWarning("click: no active button named {} or handled by {}", name, name);
    return false;
}

bool Modules::Screenshot(const std::string& file) { return ScreenCapture::CaptureToFile(file); }

namespace {

// A run in a window: SDL events feed the input system; the render system presents.
class WindowModules final : public Modules {
public:
    explicit WindowModules(std::unique_ptr<Window> window) : window_(std::move(window)) {}
    ~WindowModules() override { window_.reset(); }

    Window& window() { return *window_; }

    void BeforeProcessExit() override { Window::KeepUntilExit(std::move(window_)); }

    bool PumpEvents() override {
        InputSystem* input = InputSystem::Current();
        glm::ivec2 pixels = window_->drawableSize();
        glm::ivec2 points = window_->size();
        float scale = points.x > 0 ? float(pixels.x) / float(points.x) : 1.0f;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (input) input->HandleSdlEvent(e, pixels.x, pixels.y, scale);
        }
        return true;
    }

    void AfterFrame() override {
        // With vsync the swap already waits for the display; without it, keep to the
        // target rate (60 when unset) instead of spinning a core.
        if (SDL_GL_GetSwapInterval() != 0) return;
        int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        auto frame = std::chrono::duration<double>(1.0 / fps);
        auto now = std::chrono::steady_clock::now();
        if (now - last_ < frame) std::this_thread::sleep_for(frame - (now - last_));
        last_ = std::chrono::steady_clock::now();
    }

private:
    std::unique_ptr<Window> window_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

void AddCommonSystems(Runtime& rt, bool headless) {
    rt.AddSystem(std::make_unique<InputSystem>());
    rt.AddSystem(std::make_unique<AudioSystem>(headless ? AudioBackend::Null : AudioBackend::Sdl,
                                             AudioOpen::AfterFirstFrame));
    // Installed now: a module that adds its system from inside a later frame hook
    // would change the list the frame is walking.
    Physics2DSystem::Get();
    Physics3DSystem::Get();
    rt.AddSystem(std::make_unique<AnimSystem>());
    rt.AddSystem(std::make_unique<TweenSystem>());
    UiSystem::Install();
    Services();  // installs the service stand-ins now, not from inside a later frame
}

}  // namespace

std::unique_ptr<Modules> InstallModules(Runtime& rt, const AppOptions& options, std::string& error) {
    if (options.headless) {
        AddCommonSystems(rt, true);
        rt.AddSystem(std::make_unique<RenderSystem>());
        return std::make_unique<Modules>();
    }
#ifndef __EMSCRIPTEN__  // a browser page always has its canvas
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!options.offscreen && !(x11 && *x11) && !(wayland && *wayland)) {
        error = "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                "try the headless run instead: funfair --headless --scene Menu --seconds 10";
        return nullptr;
    }
#endif
    std::string why;
    WindowOptions windowOptions;
    windowOptions.offscreen = options.offscreen;
    auto window = Window::Create(windowOptions, &why);
    if (!window) {
        error = why + "; try the headless run instead: funfair --headless --scene Menu --seconds 10";
        return nullptr;
    }
#ifndef __EMSCRIPTEN__
    Application::SetUrlOpener(detail::OpenWithDesktop);
#endif
    auto modules = std::make_unique<WindowModules>(std::move(window));
    AddCommonSystems(rt, false);
    // Programs linked in an earlier run load from the data folder instead of compiling.
    rt.AddSystem(std::make_unique<RenderSystem>(
        MakeGlBackend(modules->window(), Application::persistentDataPath() + "/gl-programs.cache")));
    return modules;
}

}  // namespace engine
