#pragma once
// Engine modules (input, physics, animation, rendering) hook into the frame through
// a System. Each hook runs at its place in the frame order:
//  1 BeginFrame     input sampled               6 RouteUiEvents  pointer to the UI
//  3 FixedStep      physics step, contacts      8 Render         cameras, UI, present
//  6 Animate        animators, tweens           9 EndFrame       after the frame is drawn
// 10 SceneUnloading before a load
#include <string_view>

namespace engine {

class System {
public:
    virtual ~System() = default;
    // A stable name, for lookups (Runtime::GetSystem).
    virtual std::string_view Name() const = 0;
    // Lower runs first within each hook.
    virtual int Order() const { return 0; }

    virtual void BeginFrame() {}
    // One physics step of dt seconds, with its contact callbacks.
    virtual void FixedStep(float dt) {}
    virtual void Animate() {}
    // After every system's Animate, before LateUpdate: pointer and submit events
    // reach the widgets, with this frame's animation already applied.
    virtual void RouteUiEvents() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // The current scene's objects are about to be destroyed for a load.
    virtual void SceneUnloading() {}
};

}  // namespace engine
