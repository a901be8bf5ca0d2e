// A scene load plus its first frame, headless, for the launcher and two games (again,
// and as a first entry that paints and synthesises its art), and the one-time work a
// process's first scene pays: the shared glyph atlas made and
// handed to its texture, and a sprite painted pixel by pixel. A process pays the
// one-time parts once; the scene loads repeat them only where a scene remakes them.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Catalogue.h"
#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/font/Atlas.h"

namespace {

void BM_SceneLoadFirstFrame(benchmark::State& state, const char* scene) {
    engine::Log::SetEcho(false);
    engine::testing::Harness game(funfair::RegisterAllScenes);
    for (auto _ : state) {
        if (!game.Load(scene)) state.SkipWithError("the scene did not load");
        game.runtime().StepFrame();
    }
}
BENCHMARK_CAPTURE(BM_SceneLoadFirstFrame, flapy, "flapy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoadFirstFrame, Didireri, "Didireri")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneLoadFirstFrame, Menu, "Menu")->Unit(benchmark::kMillisecond);

// The same as a first entry: the resource cache emptied before each load, so the
// scene paints its sprites and makes its sounds again.
void BM_SceneFirstEntry(benchmark::State& state, const char* scene) {
    engine::Log::SetEcho(false);
    engine::testing::Harness game(funfair::RegisterAllScenes);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::Clear();
        state.ResumeTiming();
        if (!game.Load(scene)) state.SkipWithError("the scene did not load");
        game.runtime().StepFrame();
    }
}
BENCHMARK_CAPTURE(BM_SceneFirstEntry, flapy, "flapy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFirstEntry, Didireri, "Didireri")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFirstEntry, Menu, "Menu")->Unit(benchmark::kMillisecond);

// The shared atlas as the first scene of a process makes it: one glyph-sized mask
// added, then the texture made and flushed.
void BM_AtlasFirstUse(benchmark::State& state) {
    std::string mask(40 * 48, '\x80');
    for (auto _ : state) {
        engine::TextureAtlas atlas(1024, 1024, 4096);
        atlas.AddAlpha(40, 48, reinterpret_cast<const uint8_t*>(mask.data()), 40);
        engine::TextureId id = atlas.texture();
        atlas.Flush();
        benchmark::DoNotOptimize(id);
        engine::DestroyTexture(id);
    }
}
BENCHMARK(BM_AtlasFirstUse)->Unit(benchmark::kMicrosecond);

// A 256 x 256 sprite painted through PaintSprite's shade callable (a circle over a
// clear ground), cleared from the cache each time so it is painted again.
void BM_PaintSprite256(benchmark::State& state) {
    using namespace engine;
    for (auto _ : state) {
        SpriteRef s = PaintSprite({.name = "bench.circle", .width = 256, .height = 256, .shade = [](Vec2 p) {
                                       return Over(Colors::Clear, Colors::White, Cover(CircleDistance(p, {128, 128}, 120)));
                                   }});
        benchmark::DoNotOptimize(s);
        Resources::Clear();
    }
}
BENCHMARK(BM_PaintSprite256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
