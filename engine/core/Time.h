#pragma once
// Frame time. Scaled time is real frame time (capped at 1/3 s) times the time
// scale; physics steps run on fixed slices of it. In a window the clock is real;
// in tests and headless runs it is virtual: every frame lasts one frame of the
// target frame rate (1/60 s unless a game sets another).
#include <cstdint>

namespace engine::Time {
// Seconds of scaled time this frame (the fixed step inside FixedUpdate).
float DeltaTime();
// Seconds of real time this frame, capped like DeltaTime but not scaled.
float UnscaledDeltaTime();
// A smoothed DeltaTime for display.
float SmoothDeltaTime();
// Scaled seconds since the app started (at the start of this frame).
float GameTime();
double GameTimeExact();
// Unscaled seconds since the app started (at the start of this frame).
float UnscaledTime();
// Real seconds since the app started, now.
float RealtimeSinceStartup();
// 1 = normal speed, 0 = frozen. Negative values are treated as 0.
float TimeScale();
void SetTimeScale(float scale);
// Seconds per physics step; 0.02 unless changed.
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
// The most physics steps one frame runs (8 unless changed); scaled time beyond them
// is dropped, so the game slows down instead of jumping ahead.
int MaximumFixedStepsPerFrame();
void SetMaximumFixedStepsPerFrame(int steps);
// The longest frame time counted, 1/3 s.
float MaximumDeltaTime();
// Frames begun since the app started.
int64_t FrameCount();
// True while FixedUpdate and physics callbacks run.
bool InFixedStep();
}  // namespace engine::Time
