/*
 * Registers a small scene whose two objects log what happens to them, one by turning at a steady
 * rate and one by reacting to input.
 */
#include "engine/app/DemoScenes.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Spins its object about Y and logs each full turn.
class Spinner final : public Component {
public:
    float degreesPerSecond = 90;
    void Start() override { StartRoutine(CRCountTurns()); }
    // Scaling by the frame time keeps the speed independent of frame rate: 90 degrees per second
    // over 0.02 seconds turns 1.8 degrees.
    void Update() override { transform().Rotate({0, degreesPerSecond * Time::DeltaTime(), 0}); }

private:
    int turns_ = 0;
    Routine CRCountTurns() {
        for (;;) {
            // Turns are timed, not measured from the rotation: at 90 degrees per second the wait
            // is 4 seconds. The rate is read anew for each turn.
            co_await WaitForSeconds(360 / degreesPerSecond);
            LogMessage("spinner: turn {}", ++turns_);
        }
    }
};

// Counts presses of the pointer and the back key.
class TapCounter final : public Component {
public:
    int taps = 0;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) LogMessage("taps: {}", ++taps);
        if (Input::BackPressed()) Log::Message("back pressed");
    }
};

}  // namespace

void RegisterEngineDemoScenes(SceneCatalogue& catalogue) {
    catalogue.Add("demo-core", 903, [] {
        CreateObject("Spinner")->AddComponent<Spinner>();
        CreateObject("TapCounter")->AddComponent<TapCounter>();
    });
}

}  // namespace engine
