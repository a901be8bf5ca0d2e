/*
 * Runs the engine inside a test process, with a temporary data folder for each harness. Start
 * builds the runtime and modules for both the constructor and RestartApp, while the folder
 * outlives restarts so stored preferences carry over. Gestures queue input events and then step
 * frames so that the engine handles them before the call returns. They all use touch 0, so a Press
 * needs its Release before another gesture begins.
 */
#include "engine/app/Harness.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/app/Modules.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine::testing {

Harness::Harness(SceneRegistration registerScenes, uint64_t seed, Drawing drawing)
    : registerScenes_(std::move(registerScenes)), seed_(seed), drawing_(drawing) {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, and the counter separates
    // harnesses within one. Clearing the folder first removes leftovers from an earlier process
    // with the same id.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("funfair-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    Log::Clear();
    Start();
}

Harness::~Harness() {
    // The runtime is destroyed before the modules it draws through, and preferences are closed
    // before their folder is deleted. The error_code overload keeps a failed deletion from
    // throwing out of the destructor.
    runtime_.reset();
    modules_.reset();
    Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Harness::Start() {
    // Tests never reach outside the machine: the connectivity probe and the online
    // pages point at a closed loopback port unless a test writes its own settings.
    if (!std::filesystem::exists(dataDir_ / "funfair.ini")) {
        std::ofstream ini(dataDir_ / "funfair.ini");
        ini << "connectivityProbeAddress = http://127.0.0.1:9/\n"
            << "probeTimeoutSeconds = 1\n";
        for (int i = 1; i <= 4; ++i) ini << "onlineGame" << i << "Address = http://127.0.0.1:9/game" << i << "\n";
    }
    Prefs::Open((dataDir_ / "prefs.db").string());
    runtime_ = std::make_unique<Runtime>();
    Application::SetPersistentDataPath(dataDir_.string());
    const bool headless = drawing_ == Drawing::Headless;
    Application::SetHeadless(headless);
    Application::SetPlatform(headless ? Platform::Headless : Platform::Desktop);
    Screen::SetSize(1080, 1920);  // a window reports its own size
    // Seeding on every start makes a restarted app begin with the same random sequence as the
    // first.
    Random::Seed(seed_);
    registerScenes_(runtime_->Scenes());
    AppOptions options;
    options.headless = headless;
    options.offscreen = !headless;
    std::string error;
    // On failure the pointer stays null, which ok() reports; the error text is dropped.
    modules_ = InstallModules(*runtime_, options, error);
}

void Harness::RestartApp() {
    runtime_.reset();
    modules_.reset();
    Prefs::Close();
    Start();
}

InputSystem& Harness::input() { return *runtime_->GetSystem<InputSystem>(); }

bool Harness::Load(const std::string& scene) { return runtime_->LoadSceneNow(scene); }
void Harness::RunFrames(int frames) { runtime_->RunFrames(frames); }
void Harness::RunSeconds(double seconds) { runtime_->RunSeconds(seconds); }

// Both events are queued before any frame runs, so no frame passes between the press and the
// release.
void Harness::Tap(float x, float y) {
    input().PushTouchDown(0, {x, y});
    input().PushTouchUp(0);
    RunFrames(3);
}

void Harness::Hold(float x, float y, double seconds) {
    input().PushTouchDown(0, {x, y});
    RunSeconds(seconds);
    input().PushTouchUp(0);
    RunFrames(2);
}

void Harness::Swipe(Vec2 from, Vec2 to, double seconds) {
    input().PushTouchDown(0, from);
    runtime_->StepFrame();
    // One move per virtual frame: 0.25 seconds at a 0.02 second step gives 12. At least one move
    // is made, so even a zero duration reaches the end point and the division below is by a
    // nonzero count.
    int steps = std::max(1, int(seconds / runtime_->VirtualFrameSeconds()));
    for (int i = 1; i <= steps; ++i) {
        input().PushTouchMove(0, from + (to - from) * (float(i) / steps));
        runtime_->StepFrame();
    }
    input().PushTouchUp(0);
    RunFrames(2);
}

void Harness::Press(float x, float y) {
    input().PushTouchDown(0, {x, y});
    runtime_->StepFrame();
}

void Harness::Release() {
    input().PushTouchUp(0);
    RunFrames(2);
}

void Harness::Back() {
    input().PushBack();
    RunFrames(2);
}

void Harness::PressKey(engine::Key key) {
    input().PushKeyPress(key);
    RunFrames(2);
}

// The frame runs whether or not a button was found, so a failed click also advances the clock.
bool Harness::Click(const std::string& name) {
    bool clicked = modules_->Click(name);
    RunFrames(1);
    return clicked;
}

}  // namespace engine::testing
