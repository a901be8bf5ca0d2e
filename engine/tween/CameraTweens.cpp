/*
 * Animates a camera's orthographic size or field of view through Tween::To, with the camera as the
 * owner.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/render/Camera.h"

namespace engine::CameraTweens {

Tween OrthoSize(Camera& camera, float end, float seconds) {
    Ref<Camera> cam(&camera);
    // Once the Ref no longer finds a camera, the getter falls back to 0 and the setter does
    // nothing.
    return Tween::To(
        &camera, [cam] { return cam ? cam->orthographicSize : 0.0f; },
        [cam](float v) {
            if (cam) cam->orthographicSize = v;
        },
        end, seconds);
}

Tween FieldOfView(Camera& camera, float end, float seconds) {
    Ref<Camera> cam(&camera);
    return Tween::To(
        &camera, [cam] { return cam ? cam->fieldOfView : 0.0f; },
        [cam](float v) {
            if (cam) cam->fieldOfView = v;
        },
        end, seconds);
}

}  // namespace engine::CameraTweens
