#pragma once
// A headless runtime with the input system, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine::test {

class InputFixture : public ::testing::Test {
protected:
    InputFixture() : input(static_cast<InputSystem&>(rt.AddSystem(std::make_unique<InputSystem>()))) {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~InputFixture() override { Log::SetEcho(true); }

    void Frame() { rt.StepFrame(); }
    // Seconds of run time at the start of the next frame.
    double Now() const { return rt.clock.realTime; }

    Runtime rt;
    InputSystem& input;
};

}  // namespace engine::test
