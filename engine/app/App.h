#pragma once
// The funfair application: sets up the data folder, the log, the preference store,
// the engine's modules and the first scene, then drives frames from outside (init,
// frame, shutdown) until the run's limit, a quit, or the window closes.
#include <functional>
#include <memory>

#include "engine/app/Options.h"
#include "engine/core/Scene.h"

namespace engine {

class Runtime;

// Adds every scene of the build to the catalogue, in build-index order.
using SceneRegistration = std::function<void(SceneCatalogue&)>;

// The exit code of a window run on a machine with no display (the message names the
// headless command to try instead).
inline constexpr int kExitNoDisplay = 3;

class App {
public:
    App(AppOptions options, SceneRegistration registerScenes);
    ~App();

    // Runs the whole program; returns the process exit code.
    int Run();

    // The three steps, for drivers that own the loop (tests, a browser build).
    // Init returns an exit code when the run must stop before the first frame.
    std::optional<int> Init();
    // Runs one frame; false once the run is over.
    bool Frame();
    int Shutdown();

    Runtime& runtime();

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace engine
