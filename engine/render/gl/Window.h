#pragma once
// The app's window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0
// where that is what the platform has). Portrait 540 x 960 by default, resizable and
// high-DPI aware: the drawable size (pixels drawn) may be larger than the window
// size (screen points). The app owns the SDL event loop; this class only makes,
// swaps and destroys the window.
//
//   std::string error;
//   auto window = engine::Window::Create({}, &error);
//   if (!window) { fmt::print(stderr, "{}\n", error); return 1; }
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Funfair";
    // Window size in screen points.
    int width = 540, height = 960;
    bool resizable = true;
    bool vsync = true;
    // Draw without a display, on SDL's offscreen driver (EGL): tests and CI.
    bool offscreen = false;
};

class Window {
public:
    // The window, or null with a one-line reason in *error (no display, no OpenGL).
    // Never crashes without a display.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the frame just drawn (waits for the display's refresh with vsync).
    void Swap();
    // Pixels drawn; larger than size() on high-DPI screens.
    glm::ivec2 drawableSize() const;
    // The window's size in screen points.
    glm::ivec2 size() const;
    // Tells engine::Screen the drawable size (the render system does so each frame).
    void ReportScreenSize() const;
    // "OpenGL 3.3" or "OpenGL ES 3.0": which GLSL header shaders get.
    bool isGles() const { return gles_; }
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* sdlWindow() const { return window_; }

    // For a program about to exit: a window with no display server behind it (the
    // offscreen driver) is left open, with its GL context, for the exit to free at
    // once, as tearing a software context down costs about 10 ms; nothing is written
    // at teardown. A window on a display is closed now: its server would otherwise do
    // that work after the exit, in the way of whatever starts next.
    static void KeepUntilExit(std::unique_ptr<Window> window);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    bool offscreen_ = false;  // on SDL's offscreen driver: no display server
    std::string rendererName_;
};

}  // namespace engine
