// What a player waits for when a scene opens, headless: the slowest single frame of a
// scene entry (the frame whose end loads the scene, plus the new scene's first
// frames), for every launcher and game scene, as a first entry and as a later one;
// and the one-time work behind a first entry (the shared glyph atlas made and handed
// to its texture, a sprite painted in code).
//
// A first entry is the first visit in a process with nothing made yet: each is run in
// a forked child of this process, which itself never loads a scene, so fonts, glyphs
// and the resource cache all start empty. A later entry returns to the scene from the
// launcher after a first visit; a return to the launcher follows a first visit to the
// launcher and then to the scene. The time reported is the slowest frame's CPU time.
//
// BM_SceneEntryWindowed draws with OpenGL on SDL's offscreen driver, as the app's
// window does: the launcher's first frames in a new process (Menu), or a first entry
// into a scene from the launcher, where the GL driver's first use of the scene's draw
// states counts too. Its data folder starts empty, as on the first run after install:
// programs not linked at start-up (the mesh programs) compile from source in the
// frame that first draws with them.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/app/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/font/Atlas.h"

namespace {

// Frames run after the one that loads: the new scene's Start and first routines.
constexpr int kFramesAfterLoad = 10;
// Build indexes from here on are the engine's demo scenes, not the player's.
constexpr int kFirstDemoIndex = 900;

// The slowest frame (seconds) of entering `scene` in a fresh harness: requested
// between frames, so the next frame loads it at its end, as a tap on a tile does.
double SlowestEntryFrame(const std::string& scene, bool again) {
    engine::Log::SetEcho(false);
    engine::testing::Harness game(funfair::RegisterAllScenes);
    engine::Runtime& rt = game.runtime();
    if (again) {
        game.Load(scene);
        game.RunFrames(kFramesAfterLoad);
        game.Load("Menu");
        game.RunFrames(kFramesAfterLoad);
    }
    rt.SetRecordFrameCpu(true);
    size_t before = rt.FrameCpuSeconds().size();
    engine::SceneManager::LoadScene(scene);
    game.RunFrames(1 + kFramesAfterLoad);
    const std::vector<float>& cpu = rt.FrameCpuSeconds();
    return *std::max_element(cpu.begin() + std::ptrdiff_t(before), cpu.end());
}

// The slowest frame of coming back to the launcher from `scene`, as a player does after
// a first visit to the launcher and then to the scene.
double SlowestReturnFrame(const std::string& scene) {
    engine::Log::SetEcho(false);
    engine::testing::Harness game(funfair::RegisterAllScenes);
    engine::Runtime& rt = game.runtime();
    game.Load("Menu");
    game.RunFrames(kFramesAfterLoad);
    game.Load(scene);
    game.RunFrames(kFramesAfterLoad);
    rt.SetRecordFrameCpu(true);
    size_t before = rt.FrameCpuSeconds().size();
    engine::SceneManager::LoadScene("Menu");
    game.RunFrames(1 + kFramesAfterLoad);
    const std::vector<float>& cpu = rt.FrameCpuSeconds();
    return *std::max_element(cpu.begin() + std::ptrdiff_t(before), cpu.end());
}

// The slowest frame of a first entry drawn in GL: the launcher's first frames in a new
// process, or `scene` entered from the launcher after those (-1 without offscreen GL).
double SlowestWindowedEntryFrame(const std::string& scene) {
    engine::Log::SetEcho(false);
    engine::testing::Harness game(funfair::RegisterAllScenes, 1, engine::testing::Harness::Drawing::OffscreenGl);
    if (!game.ok()) return -1;
    engine::Runtime& rt = game.runtime();
    rt.SetRecordFrameCpu(true);
    game.Load("Menu");
    game.RunFrames(kFramesAfterLoad);
    size_t before = 0;
    if (scene != "Menu") {
        before = rt.FrameCpuSeconds().size();
        engine::SceneManager::LoadScene(scene);
        game.RunFrames(1 + kFramesAfterLoad);
    }
    const std::vector<float>& cpu = rt.FrameCpuSeconds();
    return *std::max_element(cpu.begin() + std::ptrdiff_t(before), cpu.end());
}

// Runs measure in a child process and hands back its figure (-1 on failure).
template <class Measure>
double InChild(const Measure& measure) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(fds[0]);
        double seconds = measure();
        ssize_t written = write(fds[1], &seconds, sizeof seconds);
        _exit(written == sizeof seconds ? 0 : 1);
    }
    close(fds[1]);
    double seconds = -1;
    if (read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Each iteration is the slowest frame `measure` finds in a process of its own.
template <class Measure>
void TimeInChildren(benchmark::State& state, const Measure& measure, const char* failure) {
    for (auto _ : state) {
        double seconds = InChild(measure);
        if (seconds < 0) {
            state.SkipWithError(failure);
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_SceneEntry(benchmark::State& state, std::string scene, bool again) {
    TimeInChildren(state, [&] { return SlowestEntryFrame(scene, again); }, "the scene did not load");
}

void BM_SceneEntryWindowed(benchmark::State& state, std::string scene) {
    TimeInChildren(state, [&] { return SlowestWindowedEntryFrame(scene); },
                   "no offscreen GL, or the scene did not load");
}

void BM_ReturnToLauncher(benchmark::State& state, std::string scene) {
    TimeInChildren(state, [&] { return SlowestReturnFrame(scene); }, "the scene did not load");
}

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

// The same circle with the shade's own type (as the games' painters pass it): the
// shade inlined for every pixel.
void BM_PaintSprite256Typed(benchmark::State& state) {
    using namespace engine;
    auto shade = [](Vec2 p) { return Over(Colors::Clear, Colors::White, Cover(CircleDistance(p, {128, 128}, 120))); };
    for (auto _ : state) {
        SpriteRef s = PaintSprite(BasicSpritePaint<decltype(shade)>{.name = "bench.circle", .width = 256, .height = 256, .shade = shade});
        benchmark::DoNotOptimize(s);
        Resources::Clear();
    }
}
BENCHMARK(BM_PaintSprite256Typed)->Unit(benchmark::kMicrosecond);

// The engine's music bed (four seconds of layered tones, the longest sound the games
// make), synthesised again each time.
void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) {
        engine::AudioClipPtr music = engine::AudioClip::Preset("music");
        benchmark::DoNotOptimize(music);
        engine::Resources::Clear();
    }
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMicrosecond);

// One first and one later entry for every player-facing scene of the catalogue, and
// the return to the launcher from each.
void RegisterSceneEntries() {
    engine::SceneCatalogue catalogue;
    funfair::RegisterAllScenes(catalogue);
    for (const engine::SceneInfo* info : catalogue.All()) {
        if (info->buildIndex >= kFirstDemoIndex) continue;
        for (bool again : {false, true})
            benchmark::RegisterBenchmark(("BM_SceneEntry/" + info->name + (again ? "/again" : "/first")).c_str(),
                                         BM_SceneEntry, info->name, again)
                ->UseManualTime()
                ->Iterations(8)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SceneEntryWindowed/" + info->name).c_str(), BM_SceneEntryWindowed, info->name)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        if (info->name != "Menu")
            benchmark::RegisterBenchmark(("BM_ReturnToLauncher/" + info->name).c_str(), BM_ReturnToLauncher, info->name)
                ->UseManualTime()
                ->Iterations(8)
                ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterSceneEntries();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
