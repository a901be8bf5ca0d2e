// Windowed frames of every launcher and game scene (build index below 900): the app's
// modules on the GL backend in its default window, drawn on SDL's offscreen driver so
// no display is needed, vsync off. Each benchmark iteration times one bare
// clear-and-swap of the same window and one scene frame, both waited for with
// glFinish (Mesa's software driver draws on its own threads), so the two share the
// machine's load. Counters: the scene frame's p99 and the bare frame's p99 in
// milliseconds over the timed frames after the load, their ratio, and draw calls;
// and, steadier on a busy machine, the CPU time of the whole process (the driver's
// threads included) per scene frame and per bare frame, and their ratio; and the share
// of the screen's pixels a scene frame draws again (1 = every frame whole).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Catalogue.h"
#include "engine/app/Modules.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 60;  // past the load and the first entries' one-time work
constexpr int kTimedFrames = 300;

// --window_shots=DIR: also saves each scene's picture after the timed frames as
// DIR/<scene>.png (the clock is virtual and the seed fixed, so two builds that draw
// alike give identical files).
std::string shotsDir;

// The app as `funfair --offscreen` sets it up, in a data folder of its own.
class OffscreenApp {
public:
    OffscreenApp() {
        dataDir_ = std::filesystem::temp_directory_path() / ("funfair-bench-window-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        // Nothing outside this machine: the probe and the pages go to a closed port.
        std::ofstream(dataDir_ / "funfair.ini") << "connectivityProbeAddress = http://127.0.0.1:9/\n"
                                                << "probeTimeoutSeconds = 1\n";
        engine::Prefs::Open((dataDir_ / "prefs.db").string());
        runtime_ = std::make_unique<engine::Runtime>();
        engine::Application::SetPersistentDataPath(dataDir_.string());
        engine::Application::SetHeadless(false);
        engine::Application::SetPlatform(engine::Platform::Desktop);
        engine::Random::Seed(1);
        funfair::RegisterAllScenes(runtime_->Scenes());
        engine::AppOptions options;
        options.offscreen = true;
        modules_ = engine::InstallModules(*runtime_, options, error_);
        if (modules_) SDL_GL_SetSwapInterval(0);
    }
    ~OffscreenApp() {
        runtime_.reset();
        modules_.reset();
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

// What a window costs with nothing in it: clear the screen, swap, wait.
void BareClearAndSwap() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
}

// CPU time of every thread of the process so far.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double P99Milliseconds(std::vector<double>& seconds) {
    if (seconds.empty()) return 0;
    size_t at = std::min(seconds.size() - 1, size_t(double(seconds.size()) * 0.99));
    std::nth_element(seconds.begin(), seconds.begin() + std::ptrdiff_t(at), seconds.end());
    return seconds[at] * 1000;
}

void BM_WindowFrame(benchmark::State& state, const std::string& scene) {
    engine::Log::SetEcho(false);
    OffscreenApp app;
    if (!app.error().empty()) {
        state.SkipWithError(app.error().c_str());
        return;
    }
    if (!app.runtime().LoadSceneNow(scene)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    auto sceneFrame = [&] {
        app.runtime().StepFrame();
        glFinish();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        BareClearAndSwap();
        sceneFrame();
    }
    std::vector<double> bare, frames;
    bare.reserve(kTimedFrames);
    frames.reserve(kTimedFrames);
    double drawCalls = 0, bareCpu = 0, frameCpu = 0, redrawn = 0;
    std::array<int, 16> reasons{};  // frames per damage reason
    for (auto _ : state) {
        double c0 = ProcessCpuSeconds();
        auto t0 = Clock::now();
        BareClearAndSwap();
        auto t1 = Clock::now();
        double c1 = ProcessCpuSeconds();
        sceneFrame();
        auto t2 = Clock::now();
        double c2 = ProcessCpuSeconds();
        bareCpu += c1 - c0;
        frameCpu += c2 - c1;
        bare.push_back(std::chrono::duration<double>(t1 - t0).count());
        frames.push_back(std::chrono::duration<double>(t2 - t1).count());
        state.SetIterationTime(frames.back());
        drawCalls += engine::RenderSystem::Current()->stats().drawCalls;
        redrawn += engine::RenderSystem::Current()->stats().redrawnShare;
        ++reasons[size_t(engine::RenderSystem::Current()->stats().damageReason)];
    }
    double sceneP99 = P99Milliseconds(frames), bareP99 = P99Milliseconds(bare);
    state.counters["p99_ms"] = sceneP99;
    state.counters["bare_p99_ms"] = bareP99;
    state.counters["x_bare"] = bareP99 > 0 ? sceneP99 / bareP99 : 0;
    state.counters["draws/frame"] = drawCalls / double(frames.size());
    state.counters["redrawn"] = redrawn / double(frames.size());
    state.counters["cpu_ms"] = frameCpu * 1000 / double(frames.size());
    state.counters["bare_cpu_ms"] = bareCpu * 1000 / double(frames.size());
    state.counters["cpu_x_bare"] = bareCpu > 0 ? frameCpu / bareCpu : 0;
    // Why frames were redrawn: the most frequent reason other than no change, and the
    // share of frames it gave.
    size_t top = size_t(std::max_element(reasons.begin() + 1, reasons.end()) - reasons.begin());
    if (reasons[top] == 0) top = 0;
    state.SetLabel(fmt::format("{} {:.0f}%", engine::detail::DamageReasonName(engine::detail::DamageReason(top)),
                               100.0 * reasons[top] / double(frames.size())));
    if (!shotsDir.empty()) {
        engine::ScreenCapture::CaptureToFile(shotsDir + "/" + scene + ".png");
        app.runtime().StepFrame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    // Frames are what is timed: with no sound card, ALSA's complaints at every scene's
    // device open would bury the table, so sound goes to SDL's silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (int i = 1; i < argc; ++i)
        if (std::string_view arg = argv[i]; arg.starts_with("--window_shots=")) {
            shotsDir = std::string(arg.substr(15));
            std::filesystem::create_directories(shotsDir);
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    engine::SceneCatalogue catalogue;
    funfair::RegisterAllScenes(catalogue);
    for (const engine::SceneInfo* info : catalogue.All()) {
        if (info->buildIndex >= 900) continue;  // the engine's own demo scenes
        benchmark::RegisterBenchmark(("BM_WindowFrame/" + info->name).c_str(), BM_WindowFrame, info->name)
            ->Iterations(kTimedFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
