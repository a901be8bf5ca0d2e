#pragma once
// Twist's templates: a platform (a flat cube on one face of the tube, with its fly-in)
// and the game's ad bookkeeping object.
#include "engine/core/Prefab.h"
#include "games/twist/Art.h"

namespace games::twist {

// The platform's cube lies this far below the tube's axis (its top face is the floor
// the ball rolls on).
inline constexpr float kTubeRadius = 3.9f;

engine::Prefab PlatformTemplate(const Shapes& shapes);
engine::Prefab AdsManagerTemplate();

}  // namespace games::twist
