#pragma once
// The 3D buttons of this game are objects with colliders, pressed by a ray from the
// main camera through the pointer.
#include "engine/core/SceneObject.h"

namespace games::spaceorbit {

// The object whose collider the ray through the pointer hits first (triggers too), or
// null (no main camera, nothing hit).
engine::SceneObject* ObjectUnderPointer();

}  // namespace games::spaceorbit
