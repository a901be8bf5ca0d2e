/*
 * Opens an SDL window with an OpenGL context, trying desktop 3.3 core first and ES 3.0 second, and
 * reports why when neither works. Create starts SDL's video subsystem, and whatever path it leaves
 * by, that start is matched by one quit: its own on failure, the destructor's once a window
 * exists. The other methods pass the window handle straight to SDL, so they rely on Create having
 * succeeded.
 */
#include "engine/render/gl/Window.h"

#include <cstring>
#include <vector>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The message is dropped when the caller passed no string to receive it.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    // SDL picks its video driver during initialisation, so the hint has to come before it.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(error, fmt::format("cannot open a window: no display ({}); use --headless", SDL_GetError()));
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string driverName = driver ? driver : "";
    // SDL falls back to its offscreen driver when there is no display: a window
    // nobody can see is an error unless asked for.
    if (!options.offscreen && (driverName == "offscreen" || driverName == "dummy")) {
        // No Window object exists yet to undo the initialisation, so it is undone here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail(error, "cannot open a window: no display (set DISPLAY or WAYLAND_DISPLAY, or use --headless)");
        return nullptr;
    }

    std::unique_ptr<Window> w(new Window());
    w->offscreen_ = driverName == "offscreen";
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    struct Attempt {
        int profile, major, minor;
        bool gles;
    } attempts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}};
    std::string lastError;
    for (const Attempt& a : attempts) {
        // SDL reads these attributes when it creates the window and the context, so each attempt
        // clears the last one's and sets its own before either call.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        // Sizes of zero or less are raised to 1, so a width of 0 asks for a window one point wide.
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(options.width, 1), std::max(options.height, 1), flags);
        if (!w->window_) {
            lastError = SDL_GetError();
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = a.gles;
            break;
        }
        // The error is saved before the window is destroyed, since later SDL calls may replace it.
        // The window goes too, because it was made for this attempt's attributes; the next one
        // starts from a fresh window.
        lastError = SDL_GetError();
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    // Both handles are null here, so the destructor of w will not quit the subsystem and this
    // branch must.
    if (!w->context_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail(error, fmt::format("cannot open a window: no OpenGL 3.3 or ES 3.0 context ({})", lastError));
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync first, then plain vsync; without either the app paces itself.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    w->rendererName_ = fmt::format("{} ({})", renderer ? renderer : "?", version ? version : "?");
    // A browser grants its WebGL2 (OpenGL ES 3.0) context whatever profile was asked for.
    if (version && std::strncmp(version, "OpenGL ES", 9) == 0) w->gles_ = true;
    LogMessage("window: {} x {} on {}, {}", options.width, options.height, driverName, w->rendererName_);
    w->ReportScreenSize();
    return w;
}

Window::~Window() {
    // The context goes before the window it was created for, and the subsystem last.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (context_ || window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::KeepUntilExit(std::unique_ptr<Window> window) {
    // Never destroyed (a static's destructor would tear it down at exit after all), and
    // held from a static, so leak checkers at exit see it as still in use, as it is.
    static auto* kept = new std::vector<std::unique_ptr<Window>>;
    // A window on a display is not moved from, so the parameter still owns it and destroys it as
    // the call ends.
    if (window && window->offscreen_) kept->push_back(std::move(window));
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::ReportScreenSize() const {
    glm::ivec2 d = drawableSize();
    // An empty drawable is not reported, so Screen keeps the last size it was given and never gets
    // a zero from here.
    if (d.x > 0 && d.y > 0) Screen::SetSize(d.x, d.y);
}

}  // namespace engine
