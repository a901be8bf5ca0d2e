// Steady frames of every launcher and game scene (build index below 900), headless on
// the virtual clock with a fixed seed: each scene is loaded, warmed up, then run for a
// fixed number of frames, idle and under a seeded monkey. Reports per frame the CPU
// time (the Time column is the mean; p99_ms and max_ms), the allocations (allocs and
// alloc_frames, the share of frames that made any) and how many scene loads the run
// saw. The frames of a load, and a short settling after it, are left out: a game that
// restarts or a back key that leaves the scene is not a steady frame. A run that
// leaves its scene goes back to it.
//
//   bench_scenes --benchmark_filter='play/SkyJump'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "engine/app/Harness.h"
#include "engine/core/Allocations.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Monkey.h"

namespace {

constexpr int kLastSceneIndex = 899;  // scenes above it are demos and test scenes
constexpr int kWarmupFrames = 120;
constexpr int kMeasuredFrames = 600;
constexpr int kSettleFrames = 30;  // left out after a scene load
constexpr uint64_t kSeed = 3;

struct FrameFigures {
    std::vector<float> cpuSeconds;
    std::vector<long> allocations;
    int loads = 0;
};

// Runs the scene's frames and keeps the figures of the steady ones.
FrameFigures RunScene(const std::string& scene, bool monkeyPlays) {
    engine::testing::Harness game(funfair::RegisterAllScenes, kSeed);
    engine::Runtime& rt = game.runtime();
    rt.SetRecordFrameCpu(true);
    engine::Monkey monkey(kSeed);
    bool loaded = false;
    engine::EventToken token = engine::SceneManager::SceneLoaded.Add([&](const std::string&) { loaded = true; });

    FrameFigures figures;
    figures.cpuSeconds.reserve(kMeasuredFrames);
    figures.allocations.reserve(kMeasuredFrames);
    game.Load(scene);
    int settle = kWarmupFrames;
    for (int frame = 0; frame < kWarmupFrames + kMeasuredFrames; ++frame) {
        if (monkeyPlays) monkey.Update(rt.clock.realTime, game.input());
        loaded = false;
        long before = engine::AllocationsSoFar();
        rt.StepFrame();
        long allocations = engine::AllocationsSoFar() - before;
        if (engine::Application::QuitRequested()) engine::Application::ClearQuitRequest();
        if (loaded) {
            if (frame >= kWarmupFrames) ++figures.loads;
            if (engine::SceneManager::ActiveSceneName() != scene) game.Load(scene);
            settle = std::max(settle, frame + kSettleFrames);
            continue;
        }
        if (frame < settle) continue;
        figures.cpuSeconds.push_back(rt.FrameCpuSeconds().back());
        figures.allocations.push_back(allocations);
    }
    engine::SceneManager::SceneLoaded.Remove(token);
    return figures;
}

void BM_SceneFrames(benchmark::State& state, std::string scene, bool monkeyPlays) {
    engine::Log::SetEcho(false);
    FrameFigures figures;
    for (auto _ : state) {
        figures = RunScene(scene, monkeyPlays);
        if (figures.cpuSeconds.empty()) {
            state.SkipWithError("no steady frame: the scene reloads all the time");
            return;
        }
        double sum = std::accumulate(figures.cpuSeconds.begin(), figures.cpuSeconds.end(), 0.0);
        state.SetIterationTime(sum / double(figures.cpuSeconds.size()));
    }
    std::vector<float> sorted = figures.cpuSeconds;
    std::sort(sorted.begin(), sorted.end());
    double frames = double(sorted.size());
    state.counters["p99_ms"] = 1000.0 * sorted[std::min(sorted.size() - 1, size_t(frames * 0.99))];
    state.counters["max_ms"] = 1000.0 * sorted.back();
    state.counters["allocs"] =
        std::accumulate(figures.allocations.begin(), figures.allocations.end(), 0.0) / frames;
    state.counters["alloc_frames"] =
        double(std::count_if(figures.allocations.begin(), figures.allocations.end(), [](long n) { return n > 0; })) /
        frames;
    state.counters["frames"] = frames;
    state.counters["loads"] = figures.loads;
}

void RegisterSceneBenchmarks() {
    engine::SceneCatalogue catalogue;
    funfair::RegisterAllScenes(catalogue);
    for (const char* mode : {"idle", "play"})
        for (const engine::SceneInfo* info : catalogue.All()) {
            if (info->buildIndex > kLastSceneIndex) continue;
            bool play = std::string(mode) == "play";
            benchmark::RegisterBenchmark((std::string(mode) + "/" + info->name).c_str(), BM_SceneFrames, info->name,
                                         play)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterSceneBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
