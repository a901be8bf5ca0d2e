#pragma once
// The engine's one random generator. Tests and the --seed flag seed it, so a run
// with the same seed and input repeats exactly. Float ranges include both ends;
// integer ranges exclude the upper end. A reversed range (min > max) is tolerated.
#include "engine/core/Math.h"

#include <cstdint>

namespace engine::Random {
void Seed(uint64_t seed);
uint64_t CurrentSeed();
// A float in [min, max] (either order).
float Range(float min, float max);
// An int in [min, max) (or (max, min] when reversed); min when they are equal.
int Range(int min, int max);
// A float in [0, 1].
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Quat Rotation();
// The raw 32-bit stream, for code that needs its own mapping.
uint32_t Next();
}  // namespace engine::Random
