/*
 * Turns parsed options into one program run. Init prepares the data folder, log, preferences,
 * runtime, scene catalogue and modules; Frame feeds input, advances the engine one step and
 * decides whether the run goes on; Shutdown writes the requested output and tears down. They share
 * one State object, and Init must have returned no exit code before Frame is called, because Frame
 * dereferences the runtime and modules without checking them.
 */
#include "engine/app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "engine/app/Dumps.h"
#include "engine/app/Modules.h"
#include "engine/core/Allocations.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Monkey.h"
#include "engine/input/Script.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct App::State {
    AppOptions options;
    SceneRegistration registerScenes;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Modules> modules;
    std::unique_ptr<ScriptPlayer> script;
    std::unique_ptr<Monkey> monkey;
    std::string firstScene;
    // The monkey plays each newly reached scene for its budget.
    std::set<std::string> monkeyVisited;
    // Clock time in seconds when the newest scene was first reached; the initial zero suits the
    // start scene.
    double monkeySceneStart = 0;
    std::chrono::steady_clock::time_point lastFrame;
    // --stats: each frame's draw calls and allocations.
    FrameCounts counts;
    int exitCode = 0;
    // Run's shutdown ends the process: what the exit frees need not be torn down.
    bool processExitsAfterShutdown = false;
};

App::App(AppOptions options, SceneRegistration registerScenes) : s_(std::make_unique<State>()) {
    s_->options = std::move(options);
    s_->registerScenes = std::move(registerScenes);
}

// Defined here because destroying the unique_ptr needs the complete State type, which the header
// only declares.
App::~App() = default;

// Valid only from the point where Init creates the runtime until Shutdown resets it.
Runtime& App::runtime() { return *s_->runtime; }

int App::Run() {
    if (auto code = Init()) return *code;
    while (Frame()) {
    }
    s_->processExitsAfterShutdown = true;
    return Shutdown();
}

// Steps go from cheap to costly, so preference dumps need no runtime and scene listings need no
// display. A returned 0 means the requested dump is done, 2 means unusable input, and
// kExitNoDisplay means the modules could not be made.
std::optional<int> App::Init() {
    AppOptions& o = s_->options;
    std::string dataDir = ResolveDataDir(o.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "error: cannot use the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
        return 2;
    }
    Log::SetFile(dataDir + "/funfair.log");
    Prefs::Open(dataDir + "/prefs.db");
    if (o.dumpPrefs) {
        DumpPrefs(stdout);
        return 0;
    }

    s_->runtime = std::make_unique<Runtime>();
    Runtime& rt = *s_->runtime;
    Application::SetPersistentDataPath(dataDir);
    Application::SetHeadless(o.headless);
    Application::SetPlatform(o.headless ? Platform::Headless : Platform::Desktop);
    s_->registerScenes(rt.Scenes());
    if (o.listScenes) {
        ListScenes(rt.Scenes(), stdout);
        return 0;
    }
    auto all = rt.Scenes().All();
    if (all.empty()) {
        std::fprintf(stderr, "error: the scene catalogue is empty\n");
        return 2;
    }
    // Kept even when another start scene is chosen, since the monkey returns here after a quit
    // request.
    s_->firstScene = all.front()->name;
    const std::string start = o.scene.empty() ? s_->firstScene : o.scene;
    if (!rt.Scenes().Find(start)) {
        std::fprintf(stderr, "error: unknown scene \"%s\" (funfair --list-scenes shows the catalogue)\n", start.c_str());
        return 2;
    }
    if (!o.script.empty()) {
        InputScript script = LoadInputScript(o.script);
        if (!script.ok()) {
            std::fprintf(stderr, "error: %s\n", script.error.c_str());
            return 2;
        }
        s_->script = std::make_unique<ScriptPlayer>(std::move(script));
    }

    // Tests whether a seed was given, not its value, so an explicit 0 counts. The engine's
    // generator and the monkey get the same seed.
    uint64_t seed = o.seed ? *o.seed : std::random_device{}();
    Random::Seed(seed);
    if (o.monkeySeconds) s_->monkey = std::make_unique<Monkey>(seed);

    std::string error;
    s_->modules = InstallModules(rt, o, error);
    if (!s_->modules) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return kExitNoDisplay;
    }
    if (s_->script) {
        s_->script->onClick = [this](const std::string& name) { s_->modules->Click(name); };
        s_->script->onScreenshot = [this](const std::string& file) { s_->modules->Screenshot(file); };
    }
    rt.SetRecordFrameCpu(o.stats);
    rt.LoadSceneNow(start);
    // Marks the start scene as visited, so Frame does not take it for a new one and restart its
    // budget.
    s_->monkeyVisited.insert(SceneManager::ActiveSceneName());
    // Taken after the scene load, so loading time does not inflate the first frame's delta.
    s_->lastFrame = std::chrono::steady_clock::now();
    return std::nullopt;
}

bool App::Frame() {
    AppOptions& o = s_->options;
    Runtime& rt = *s_->runtime;
    // Input is timed by the clock as it stood before this frame; the limits further down read it
    // again afterwards.
    double now = rt.clock.realTime;
    InputSystem* input = rt.GetSystem<InputSystem>();

    if (!s_->modules->PumpEvents()) return false;  // the window was closed
    if (input && s_->script) s_->script->Update(now, *input);
    if (input && s_->monkey) s_->monkey->Update(now, *input);

    // Headless runs advance by the fixed virtual step, however long a frame takes; other runs use
    // the measured time since the previous call.
    double dt = rt.VirtualFrameSeconds();
    if (!o.headless) {
        auto t = std::chrono::steady_clock::now();
        dt = std::chrono::duration<double>(t - s_->lastFrame).count();
        s_->lastFrame = t;
    }
    // Sampled right around the engine's frame, so event pumping and simulated input are left out
    // of the count.
    long allocationsBefore = AllocationsSoFar();
    rt.Frame(dt);
    if (o.stats) {
        RenderSystem* render = RenderSystem::Current();
        s_->counts.Add(render ? render->stats().drawCalls : 0, AllocationsSoFar() - allocationsBefore);
    }
    s_->modules->AfterFrame();

    if (Application::QuitRequested()) {
        if (!s_->monkey) return false;
        // The monkey goes on: a quit takes it back to the launcher.
        Application::ClearQuitRequest();
        LogMessage("monkey: quit requested; back to {}", s_->firstScene);
        SceneManager::LoadScene(s_->firstScene);
    }
    double t = rt.clock.realTime;
    if (o.frames && rt.clock.frameCount >= *o.frames) return false;
    // The tolerance absorbs rounding in the summed frame times: with a limit of 1, a clock at
    // 0.9999999999 already ends the run.
    if (o.seconds && t + 1e-9 >= *o.seconds) return false;
    if (s_->monkey) {
        const std::string& scene = SceneManager::ActiveSceneName();
        // Only a first visit restarts the budget. With 30 seconds, a new scene at 12 moves the end
        // to 42, and going back to an old scene at 20 leaves it there.
        if (s_->monkeyVisited.insert(scene).second) {
            LogMessage("monkey: reached {}", scene);
            s_->monkeySceneStart = t;
        }
        if (t - s_->monkeySceneStart >= *o.monkeySeconds) return false;
    }
    if (o.headless && !o.seconds && !o.frames && !s_->monkey) {
        // A headless run with no limit plays its script to the end, else 10 seconds.
        double end = s_->script ? s_->script->EndTime() + 0.5 : 10.0;
        if (t >= end) return false;
    }
    return true;
}

// Captures and dumps come first because they read the live runtime. A second call finds no runtime
// and just returns the stored exit code.
int App::Shutdown() {
    AppOptions& o = s_->options;
    if (!s_->runtime) return s_->exitCode;
    if (!o.screenshot.empty()) {
        if (!s_->modules->Screenshot(o.screenshot)) s_->exitCode = 1;
        s_->runtime->StepFrame();  // the capture happens at the end of a frame
    }
    if (o.dumpScene) DumpScene(stdout);
    if (o.stats) PrintStats(s_->runtime->FrameCpuSeconds(), s_->counts, stdout);
    std::fflush(stdout);
    // The runtime goes before the modules because its render backend was built on the window they
    // own.
    s_->runtime.reset();
    // Must precede the reset below: a windowed run hands its window over here, so the reset no
    // longer destroys it.
    if (s_->processExitsAfterShutdown) s_->modules->BeforeProcessExit();
    s_->modules.reset();
    Prefs::Close();
    Log::SetFile("");
    return s_->exitCode;
}

}  // namespace engine
