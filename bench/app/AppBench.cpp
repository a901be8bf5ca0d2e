// Whole headless frames of real scenes, with every module installed: the cost of a
// frame and the allocations of a steady one.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/Catalogue.h"
#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include "engine/core/Allocations.h"

namespace {

void BM_SteadyFrame(benchmark::State& state, const char* scene) {
    engine::Log::SetEcho(false);
    engine::testing::Harness game(funfair::RegisterAllScenes);
    game.Load(scene);
    game.RunFrames(120);  // past start-up
    long before = engine::AllocationsSoFar();
    int64_t frames = 0;
    for (auto _ : state) {
        game.runtime().StepFrame();
        ++frames;
    }
    state.counters["allocs/frame"] = double(engine::AllocationsSoFar() - before) / double(frames);
}
BENCHMARK_CAPTURE(BM_SteadyFrame, demo_cube, "demo-cube")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SteadyFrame, demo_ui, "demo-ui")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SteadyFrame, demo_core, "demo-core")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
