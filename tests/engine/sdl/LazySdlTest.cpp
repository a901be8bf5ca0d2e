// SDL2 opened by the first SDL call: nothing before it, the real library's answers
// after it. This binary links engine_sdl, never SDL2 itself.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

bool SdlLoaded() {
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// First in this file: nothing has called SDL yet.
TEST(LazySdl, TheFirstCallOpensTheLibrary) {
    EXPECT_FALSE(SdlLoaded()) << "linked";
    EXPECT_EQ(SDL_GetCurrentVideoDriver(), nullptr) << "no video before it is initialised";
    EXPECT_TRUE(SdlLoaded());
}

TEST(LazySdl, CallsReachTheRealLibrary) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    EXPECT_EQ(SDL_PollEvent(&event), 0) << "the queue is drained";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    // A call that fails says why through the library's own error text.
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    EXPECT_EQ(SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0), 0u) << "audio is not initialised";
    EXPECT_NE(std::string(SDL_GetError()), "");
}

}  // namespace
