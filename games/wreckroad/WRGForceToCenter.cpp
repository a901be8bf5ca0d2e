/*
 * Moves its object to the centre line once, in Start.
 */
#include "games/wreckroad/WRGForceToCenter.h"

#include "engine/core/Transform.h"

namespace games::wreckroad {

void WRGForceToCenter::Start() { transform().SetPosition({0, 0, transform().position().z}); }

}  // namespace games::wreckroad
