#pragma once
// A headless run for tests: the engine with every module on null backends, a virtual
// clock, a seeded random generator and a temporary data folder with its own prefs.
// Drive it with frames, seconds and input gestures at pixel positions (origin at the
// bottom left of a 1080 x 1920 screen), and read state, prefs and log lines.
//
//   engine::testing::Harness game(funfair::RegisterAllScenes);
//   game.Load("flapy");
//   game.Tap(540, 960);
//   game.RunSeconds(2);
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class InputSystem;
class Modules;
}

namespace engine::testing {

class Harness {
public:
    // Headless: null backends. OffscreenGl: the app's windowed modules on SDL's
    // offscreen driver (OpenGL drawing, no display needed), for benchmarks of what a
    // player waits for.
    enum class Drawing { Headless, OffscreenGl };
    explicit Harness(SceneRegistration registerScenes, uint64_t seed = 1, Drawing drawing = Drawing::Headless);
    ~Harness();

    // False when the modules could not be made (no offscreen GL on this machine).
    bool ok() const { return modules_ != nullptr; }

    Runtime& runtime() { return *runtime_; }
    InputSystem& input();
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Loads a scene at once (as the app does at start-up); false if unknown.
    bool Load(const std::string& scene);
    void RunFrames(int frames);
    void RunSeconds(double seconds);

    // Gestures: each returns after the gesture is over (and one more frame has run).
    void Tap(float x, float y);
    void Hold(float x, float y, double seconds);
    void Swipe(Vec2 from, Vec2 to, double seconds);
    void Press(float x, float y);  // down; later Release()
    void Release();
    void Back();
    void PressKey(engine::Key key);
    // Clicks an active button by object name, else by handler name; false if none.
    bool Click(const std::string& name);

    // Simulates quitting and restarting the app: destroys everything, closes and
    // reopens the prefs from the same data folder, and starts a fresh runtime.
    void RestartApp();

private:
    void Start();
    SceneRegistration registerScenes_;
    uint64_t seed_;
    Drawing drawing_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Modules> modules_;
};

}  // namespace engine::testing
