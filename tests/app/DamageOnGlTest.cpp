// Launcher and game scenes played by the seeded monkey on the GL backend (SDL's
// offscreen driver): every frame drawn over only its damaged part of the kept picture
// must be, to the bit, the picture a whole redraw of the same frame gives (the render
// system's damage check draws each such frame twice and compares).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "engine/app/Modules.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Monkey.h"
#include "engine/render/RenderSystem.h"

// Mesa's software driver keeps a few allocations to the end of the process; they are
// not ours. (Read by LeakSanitizer in sanitizer builds; unused otherwise.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n";
}
// The sanitizer runtime misreads the GL driver's thread-local blocks (google/sanitizers#1322).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

// The app as `funfair --offscreen` sets it up, in a data folder of its own.
class OffscreenApp {
public:
    explicit OffscreenApp(uint64_t seed) {
        dataDir_ = std::filesystem::temp_directory_path() / ("funfair-damage-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        // Nothing outside this machine: the probe goes to a closed port.
        std::ofstream(dataDir_ / "funfair.ini") << "connectivityProbeAddress = http://127.0.0.1:9/\n"
                                                << "probeTimeoutSeconds = 1\n";
        engine::Prefs::Open((dataDir_ / "prefs.db").string());
        runtime_ = std::make_unique<engine::Runtime>();
        engine::Application::SetPersistentDataPath(dataDir_.string());
        engine::Application::SetHeadless(false);
        engine::Random::Seed(seed);
        funfair::RegisterAllScenes(runtime_->Scenes());
        engine::AppOptions options;
        options.offscreen = true;
        modules_ = engine::InstallModules(*runtime_, options, error_);
    }
    ~OffscreenApp() {
        runtime_.reset();
        // The window stays open until the process ends: closing it unloads the GL
        // driver, whose own small leaks could then not be told apart from ours.
        static std::vector<std::unique_ptr<engine::Modules>>* kept = new std::vector<std::unique_ptr<engine::Modules>>;
        kept->push_back(std::move(modules_));
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    const std::string& error() const { return error_; }
    engine::Runtime& runtime() { return *runtime_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::Modules> modules_;
    std::string error_;
};

class DamageOnGl : public ::testing::TestWithParam<const char*> {};

TEST_P(DamageOnGl, EveryPartlyRedrawnFrameIsTheWholeRedraw) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    OffscreenApp app(7);
    ASSERT_TRUE(app.error().empty()) << app.error();
    ASSERT_TRUE(app.runtime().LoadSceneNow(GetParam()));
    auto* render = app.runtime().GetSystem<engine::RenderSystem>();
    auto* input = app.runtime().GetSystem<engine::InputSystem>();
    ASSERT_NE(render, nullptr);
    ASSERT_NE(input, nullptr);
    render->SetDamageCheck(true);
    engine::Monkey monkey(7);
    int partly = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The first seconds idle on the start panel, as a player looking at it.
        if (frame >= 120) monkey.Update(app.runtime().clock.realTime, *input);
        app.runtime().StepFrame();
        if (render->stats().redrawnShare < 1) ++partly;
        ASSERT_EQ(render->damageMismatches(), 0) << GetParam() << ", frame " << frame;
    }
    // Some frames took the partial path, or the check above checked nothing.
    EXPECT_GT(partly, 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scenes, DamageOnGl, ::testing::Values("Menu", "flapy", "Didireri", "CharacterSelectioncrosy", "jump", "lv",
                                                           // Merged meshes whose parts move.
                                                           "CharacterSelection", "CharacterSelectionbranches",
                                                           "CharacterSeletionFlap", "CharacterSelectionsky",
                                                           "CharacterSelectiontemple", "TempleEscape",
                                                           "SpaceOrbit"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
