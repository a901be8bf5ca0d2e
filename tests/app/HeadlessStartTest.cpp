// The app links neither SDL2 nor libcurl: each is opened by its first use (a window or
// an audio device; a web request), and a headless run of the launcher opens no SDL.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "app/Catalogue.h"
#include "engine/app/Harness.h"

namespace {

bool Loaded(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

constexpr const char* kSdl = "libSDL2-2.0.so.0";

TEST(HeadlessStart, TheLauncherRunsWithoutOpeningSdl) {
    // No test of this binary opens either before this one.
    EXPECT_FALSE(Loaded(kSdl)) << "linked";
    EXPECT_FALSE(Loaded("libcurl.so.4")) << "linked";
    engine::testing::Harness app(funfair::RegisterAllScenes);
    ASSERT_TRUE(app.Load("Menu"));
    app.RunSeconds(2);
    app.Tap(540, 900);
    app.RunSeconds(1);
    EXPECT_FALSE(Loaded(kSdl));
}

}  // namespace
