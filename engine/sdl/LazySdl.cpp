// The SDL2 functions the engine calls, defined here as forwarders that open
// libSDL2-2.0.so.0 on the first call. The app then neither links nor loads SDL2 and
// its dependency tree (X11, Wayland, PulseAudio, ALSA, ...) until a window or an
// audio device is asked for: a headless run never loads it. A new SDL call in the
// engine needs its line in the list below (the link fails until it has one).
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace {
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

// Why the library could not be opened; empty once it is open.
char openError[512];

void* Library() {
    static void* handle = [] {
        void* h = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* why = dlerror();
            std::snprintf(openError, sizeof openError, "SDL2 could not be loaded (%s)", why ? why : kLibrary);
        }
        return h;
    }();
    return handle;
}

// The library's own definition of the function named name, null without the library.
template <class F>
F Real(const char* name) {
    void* lib = Library();
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}
}  // namespace

// One forwarder: the return type, the name, the parameters, the arguments, and what
// it returns when the library is missing (a failure where the function can fail).
#define FORWARD(ret, name, params, args, missing)                           \
    extern "C" ret name params {                                            \
        static const auto real = Real<decltype(&::name)>(#name);            \
        if (!real) return missing;                                          \
        return real args;                                                   \
    }
#define FORWARD_VOID(name, params, args)                                    \
    extern "C" void name params {                                           \
        static const auto real = Real<decltype(&::name)>(#name);            \
        if (real) real args;                                                \
    }

FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
FORWARD_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
FORWARD(const char*, SDL_GetError, (void), (), openError)
FORWARD(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event), 0)

FORWARD(const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)
FORWARD(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
        (title, x, y, w, h, flags), nullptr)
FORWARD_VOID(SDL_DestroyWindow, (SDL_Window * window), (window))
FORWARD_VOID(SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
FORWARD_VOID(SDL_GL_ResetAttributes, (void), ())
FORWARD(int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value), -1)
FORWARD(SDL_GLContext, SDL_GL_CreateContext, (SDL_Window * window), (window), nullptr)
FORWARD_VOID(SDL_GL_DeleteContext, (SDL_GLContext context), (context))
FORWARD(int, SDL_GL_MakeCurrent, (SDL_Window * window, SDL_GLContext context), (window, context), -1)
FORWARD(int, SDL_GL_SetSwapInterval, (int interval), (interval), -1)
FORWARD(int, SDL_GL_GetSwapInterval, (void), (), 0)
FORWARD_VOID(SDL_GL_SwapWindow, (SDL_Window * window), (window))
FORWARD_VOID(SDL_GL_GetDrawableSize, (SDL_Window * window, int* w, int* h), (window, w, h))
FORWARD(SDL_Window*, SDL_GL_GetCurrentWindow, (void), (), nullptr)

FORWARD(const char*, SDL_GetCurrentAudioDriver, (void), (), nullptr)
FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice,
        (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
         int allowed_changes),
        (device, iscapture, desired, obtained, allowed_changes), 0)
FORWARD_VOID(SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
FORWARD_VOID(SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
