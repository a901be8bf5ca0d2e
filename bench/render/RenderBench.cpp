// Frame cost of 2,000 sprites and 2,000 instanced cubes, through the GL backend on
// SDL's offscreen driver and through the null backend (the CPU side alone), against
// a bare clear-and-swap loop in the same run. Counters give draw calls per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include <epoxy/gl.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlBackend.h"

using namespace engine;

namespace {

// The window is made on the first call and kept for the whole process, since release() gives up
// ownership and nothing here destroys it. A failed creation is remembered too: the error prints
// once and later calls return null, so callers must check before dereferencing.
Window* SharedWindow() {
    static Window* window = [] {
        WindowOptions o;
        o.offscreen = true;
        // With vsync on, a swap could wait for the display's refresh and the timings would measure
        // that wait.
        o.vsync = false;
        std::string error;
        Window* w = Window::Create(o, &error).release();
        if (!w) fmt::print(stderr, "{}\n", error);
        return w;
    }();
    return window;
}

// The runtime owns the render system; render is only a borrowed pointer, valid as long as rt. With
// gl true the constructor dereferences SharedWindow(), so the caller must have ruled out null.
struct Scene {
    Runtime rt;
    RenderSystem* render;
    explicit Scene(bool gl) {
        Log::SetEcho(false);
        auto backend = gl ? MakeGlBackend(*SharedWindow()) : nullptr;
        render = static_cast<RenderSystem*>(&rt.AddSystem(std::make_unique<RenderSystem>(std::move(backend))));
    }
};

void BuildSprites(int count) {
    auto* cam = CreateObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    SpriteRef sprites[] = {ProceduralSprites::Circle(32), ProceduralSprites::Circle(32)};
    for (int i = 0; i < count; ++i) {
        auto* o = CreateObject("Sprite");
        // Forty columns, filled row by row: i = 85 is column 5, row 2, at x = -1.95, y = -4.32.
        // The 2,000 sprites make 50 rows.
        o->transform().SetPosition({(i % 40) * 0.13f - 2.6f, (i / 40) * 0.19f - 4.7f, 0});
        o->transform().SetLocalScale(Vec3(0.5f));
        o->AddComponent<SpriteRenderer>(sprites[0], Color(0.3f + (i % 7) * 0.1f, 0.6f, 0.9f, 1));
    }
}

void BuildCubes(int count) {
    auto* cam = CreateObject("Camera");
    cam->transform().SetPosition({0, 6, -22});
    cam->transform().LookAt(Vec3(0));
    cam->AddComponent<Camera>();
    CreateObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, 30, 0});
    MeshRef box = Meshes::Box();
    MaterialRef mat = MakeMaterial("Cube", Rgb255(255, 120, 90));
    for (int i = 0; i < count; ++i) {
        auto* o = CreateObject("Cube");
        // Layers of 400, each 40 wide and 10 high, so 2,000 cubes fill five. For i = 1234 that is
        // column 34, row 0, layer 3: x = 4.72, y = 0, z = 1.8.
        o->transform().SetPosition({(i % 40) * 0.33f - 6.5f, ((i / 40) % 10) * 0.35f, (i / 400) * 0.6f});
        o->transform().SetLocalScale(Vec3(0.3f));
        o->AddComponent<MeshRenderer>(box, mat);
    }
}

void Run(benchmark::State& state, bool gl, void (*build)(int)) {
    if (gl && !SharedWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    Scene s(gl);
    build(2000);
    // Untimed frames first, so that one-off first-frame work stays out of the measurement.
    s.rt.RunFrames(3);
    for (auto _ : state) {
        s.rt.StepFrame();
        // Wait for the GPU (here: Mesa's threads) so the frame's drawing is counted.
        if (gl) glFinish();
    }
    // Read once after the loop, so these are not averages over the iterations.
    state.counters["draws/frame"] = s.render->stats().drawCalls;
    state.counters["renderers"] = s.render->stats().visibleRenderers;
    // The screen size is static and outlives this Scene, so it is set back to a fixed value for
    // the next benchmark.
    Screen::SetSize(1080, 1920);
}

void BM_GlClearAndSwap(benchmark::State& state) {
    Window* w = SharedWindow();
    if (!w) {
        state.SkipWithError("no GL window");
        return;
    }
    auto backend = MakeGlBackend(*w);
    glm::ivec2 size = w->drawableSize();
    PassInfo clear;
    clear.viewport = {0, 0, size.x, size.y};
    clear.clearColor = clear.clearDepth = true;
    for (auto _ : state) {
        backend->BeginFrame();
        backend->BeginPass(clear);
        backend->Present();
        // The same wait as in Run, which keeps this baseline comparable with the GL scenes.
        glFinish();
    }
}
BENCHMARK(BM_GlClearAndSwap)->Unit(benchmark::kMillisecond);

void BM_GlSprites2000(benchmark::State& s) { Run(s, true, BuildSprites); }
void BM_GlInstancedCubes2000(benchmark::State& s) { Run(s, true, BuildCubes); }
void BM_NullSprites2000(benchmark::State& s) { Run(s, false, BuildSprites); }
void BM_NullInstancedCubes2000(benchmark::State& s) { Run(s, false, BuildCubes); }
BENCHMARK(BM_GlSprites2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlInstancedCubes2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NullSprites2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NullInstancedCubes2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
