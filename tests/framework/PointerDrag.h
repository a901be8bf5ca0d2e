#pragma once
// A drag of the primary touch from the screen's centre for the scroller tests: down,
// `frames` moves of (stepX, stepY) pixels, one frame each, then the release.
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace framework::testing {

inline void DragPointer(engine::Runtime& rt, engine::InputSystem& input, int frames, float stepX, float stepY = 0) {
    engine::Vec2 at{540, 960};
    input.PushTouchDown(0, at);
    rt.StepFrame();
    for (int i = 0; i < frames; ++i) {
        at += engine::Vec2(stepX, stepY);
        input.PushTouchMove(0, at);
        rt.StepFrame();
    }
    input.PushTouchUp(0);
    rt.StepFrame();
}

}  // namespace framework::testing
