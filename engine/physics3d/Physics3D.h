#pragma once
// Everything game code uses from 3D physics, in one include.
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Definitions.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"
#include "engine/physics3d/PhysicsTypes.h"
#include "engine/physics3d/Rigidbody.h"
