/*
 * Reads and adjusts the clock held by the current Runtime; nothing here stores time or advances
 * it.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine::Time {
namespace {
Runtime::Clock& clock() { return Runtime::Current().clock; }
}  // namespace

// Inside a fixed step the step length is returned unscaled: 0.02 stays 0.02 at time scale 0.5.
float DeltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float UnscaledDeltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().unscaledDeltaTime; }
float SmoothDeltaTime() { return clock().smoothDeltaTime; }
// Narrowed from double; past 131072 seconds a float moves only in steps of 1/64 s.
float GameTime() { return float(clock().gameTime); }
double GameTimeExact() { return clock().gameTime; }
float UnscaledTime() { return float(clock().unscaledTime); }
float RealtimeSinceStartup() { return float(clock().realTime); }
float TimeScale() { return clock().timeScale; }
// NaN also becomes 0, because std::max returns its first argument when the comparison fails.
void SetTimeScale(float scale) { clock().timeScale = std::max(0.0f, scale); }
float FixedDeltaTime() { return clock().fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) { clock().fixedDeltaTime = std::max(0.0001f, seconds); }
int MaximumFixedStepsPerFrame() { return Runtime::Current().maxFixedStepsPerFrame; }
void SetMaximumFixedStepsPerFrame(int steps) { Runtime::Current().maxFixedStepsPerFrame = std::max(1, steps); }
float MaximumDeltaTime() { return 1.0f / 3.0f; }
int64_t FrameCount() { return clock().frameCount; }
bool InFixedStep() { return clock().inFixedStep; }
}  // namespace engine::Time
