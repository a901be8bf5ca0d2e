// Costs of the engine core: per-frame dispatch, cloning and destroying, scene loads,
// allocations in a steady frame, and resident memory over repeated loads.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include "engine/core/Allocations.h"

using namespace engine;

namespace {

// The cheapest useful component: its Update is only a compiler barrier, which keeps the call from
// being optimised away, so the benchmarks measure the engine's own cost around it.
class Empty final : public Component {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

constexpr int kComponents = 10000;

void BM_FrameDispatch10k(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime rt;
    for (int i = 0; i < kComponents; ++i) CreateObject("o")->AddComponent<Empty>();
    // One frame runs before the count is taken, so that first-frame work stays out of the steady
    // figure.
    rt.StepFrame();
    long before = engine::AllocationsSoFar();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.StepFrame();
        ++frames;
    }
    // An average over the timed frames: 50 allocations in 100 frames would show as 0.5.
    state.counters["allocs/frame"] = double(engine::AllocationsSoFar() - before) / double(frames);
}
BENCHMARK(BM_FrameDispatch10k)->Unit(benchmark::kMicrosecond);

// The same objects without the engine's frame: a plain loop of virtual calls.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime rt;
    // The list only borrows the components; nothing is destroyed while the loop runs, so the
    // pointers stay valid.
    std::vector<Component*> objects;
    for (int i = 0; i < kComponents; ++i) objects.push_back(CreateObject("o")->AddComponent<Empty>());
    rt.StepFrame();
    for (auto _ : state)
        for (Component* c : objects) c->Update();
}
BENCHMARK(BM_PlainVirtualLoop10k)->Unit(benchmark::kMicrosecond);

void BM_CloneAndDestroy1000PerFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime rt;
    // Each copy is a root and one child with an Empty apiece, so an iteration of 1,000 copies
    // makes 2,000 objects.
    Prefab piece("Piece", [](SceneObject& root) {
        root.AddComponent<Empty>();
        CreateObject("Child", &root.transform())->AddComponent<Empty>();
    });
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) Destroy(Instantiate(piece, Vec3(float(i), 0, 0)));
        // The frame is inside the timed loop, so any work that Destroy leaves for it counts too.
        rt.StepFrame();
    }
}
BENCHMARK(BM_CloneAndDestroy1000PerFrame)->Unit(benchmark::kMillisecond);

void BM_LoadScene1000Objects(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime rt;
    rt.Scenes().Add("big", 0, [] {
        // Building the names "o0" to "o999" happens inside the load and is part of its time.
        for (int i = 0; i < 1000; ++i) CreateObject("o" + std::to_string(i))->AddComponent<Empty>();
    });
    for (auto _ : state) rt.LoadSceneNow("big");
}
BENCHMARK(BM_LoadScene1000Objects)->Unit(benchmark::kMillisecond);

// Reads the second field of statm, the resident pages, and counts 4 KiB to a page: 2,500 pages
// give 10,000. Gives 0 when the file cannot be opened or parsed.
long ResidentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

// Loads a 1,000-object scene 100 times; resident memory should not grow with loads.
void BM_ResidentMemoryOver100Loads(benchmark::State& state) {
    Log::SetEcho(false);
    for (auto _ : state) {
        Runtime rt;
        rt.Scenes().Add("big", 0, [] {
            for (int i = 0; i < 1000; ++i) CreateObject("o")->AddComponent<Empty>();
        });
        for (int i = 0; i < 10; ++i) rt.LoadSceneNow("big");
        // The baseline comes after ten loads, once early growth is done. With the 90 below, a leak
        // of 40 KiB per load would part the two counters by 3,600 KiB.
        long after10 = ResidentKiB();
        for (int i = 0; i < 90; ++i) {
            rt.LoadSceneNow("big");
            rt.StepFrame();
        }
        long after100 = ResidentKiB();
        state.counters["rss_after_10_KiB"] = double(after10);
        state.counters["rss_after_100_KiB"] = double(after100);
    }
}
// One iteration already holds all 100 loads, and a second would overwrite the counters.
BENCHMARK(BM_ResidentMemoryOver100Loads)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
