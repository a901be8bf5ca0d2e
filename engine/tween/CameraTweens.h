#pragma once
// Tweens of a camera: its orthographic size and its field of view. The tween lives
// as long as the camera.
#include "engine/tween/Tween.h"

namespace engine {

class Camera;

namespace CameraTweens {
// Orthographic size (half the view's height in world units) to end.
Tween OrthoSize(Camera& camera, float end, float seconds);
// Vertical field of view in degrees to end.
Tween FieldOfView(Camera& camera, float end, float seconds);
}  // namespace CameraTweens

}  // namespace engine
