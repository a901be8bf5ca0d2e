#pragma once
// The templates the Rim scene clones: the ring and the notch.
#include "engine/core/Prefab.h"

namespace games::rim {

// Ring thickness and notch size, world units.
inline constexpr float kRingWidth = 0.3f;
inline constexpr float kNotchWidth = 0.5f, kNotchHeight = 0.24f;

// The ring: a line drawer with CircleRim, drawn behind the token and the notches.
engine::Prefab RingTemplate();
// A notch: ObstacleLogic at the centre and its wedge sprite ("Sprite", a trigger).
engine::Prefab NotchTemplate();

}  // namespace games::rim
